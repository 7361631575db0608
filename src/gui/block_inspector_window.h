#pragma once

// "Блоки файла…": a plaintext (with R and S) or a cipher file (with R and X, or with R and S through the codebook)
// as a table of its blocks, read from the file as the table is scrolled; "go to block" jumps to a block.

#include "gui/key_edits_source.h"
#include "gui/long_work.h"
#include "gui/ui_services.h"

#include "attacks/block_inspector.h"

#include <QDialog>

#include <optional>

class BlockTableModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;

class BlockInspectorWindow : public QDialog {
    Q_OBJECT

public:
    BlockInspectorWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent = nullptr);

    // Takes R, S and X from the main window again.
    void takeKeyEdits();

private:
    void btnOpenClick();
    void btnGotoClick();

    // How the rows of the chosen file get their other half; nothing when a key text is refused or the user stopped
    // the codebook.
    std::optional<attacks::BlockInspector::BlockMap> blockMap(bool cipherFile, QString& codebookNote);

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    FileDialogState m_openDialog;
    std::optional<LongWork> m_work;
    BlockTableModel* m_model = nullptr;
    QLineEdit* edR = nullptr;
    QLineEdit* edS = nullptr;
    QLineEdit* edX = nullptr;
    QLineEdit* edGoto = nullptr;
    QCheckBox* chkCipher = nullptr;
    QLabel* labelFile = nullptr;
    QTableView* tableBlocks = nullptr;
};
