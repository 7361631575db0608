#pragma once

// "Блоки файла…": a plaintext (with R and S) or a cipher file (with R and X, or with R and S through the codebook)
// as a table of its blocks, read from the file as the table is scrolled; "go to block" jumps to a block. The file
// is opened, and the codebook built, on a thread of their own; the window can be made larger, and the table grows.

#include "gui/background_work.h"
#include "gui/key_edits_source.h"
#include "gui/ui_services.h"

#include "attacks/block_inspector.h"

#include <QDialog>

#include <memory>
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnOpenClick();
    void btnGotoClick();
    void showFile(const QString& name, std::unique_ptr<attacks::BlockInspector> inspector);
    cipher::KeyTexts keyTexts() const;

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    FileDialogState m_openDialog;
    BlockTableModel* m_model = nullptr;
    QLineEdit* edR = nullptr;
    QLineEdit* edS = nullptr;
    QLineEdit* edX = nullptr;
    QLineEdit* edGoto = nullptr;
    QCheckBox* chkCipher = nullptr;
    QLabel* labelFile = nullptr;
    QTableView* tableBlocks = nullptr;
    std::optional<BackgroundWork> m_work; // last: stopped and waited for first
};
