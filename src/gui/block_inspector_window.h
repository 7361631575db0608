#pragma once

// "Блоки файла…": a plaintext (with R and S) or a cipher file (with R and X, or with R and S through the codebook)
// as a table of its blocks, read from the file as the table is scrolled; "go to block" jumps to a block. The file
// is opened, and the codebook built, on a thread of their own; the window can be made larger, and the table grows.

#include "gui/practice_work_window.h"

#include "attacks/block_inspector.h"

#include <memory>

class BlockTableModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;

class BlockInspectorWindow : public PracticeWorkWindow {
    Q_OBJECT

public:
    BlockInspectorWindow(UiServices& services, KeyEditsSource keyEdits, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnOpenClick();
    void btnGotoClick();
    void showFile(const QString& name, std::unique_ptr<attacks::BlockInspector> inspector);
    cipher::KeyTexts keyTexts() const;

    FileDialogState m_openDialog;
    BlockTableModel* m_model = nullptr;
    QLineEdit* edGoto = nullptr;
    QCheckBox* chkCipher = nullptr;
    QLabel* labelFile = nullptr;
    QTableView* tableBlocks = nullptr;
};
