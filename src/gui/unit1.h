#pragma once

// The main window: the prime search and checks, the file cipher's commands and key triple, and the buttons
// that open the two calculator dialogs. Its menu bar sits above the client area, which holds every control.

#include "cipher/block_files.h"
#include "cipher/block_key.h"
#include "cipher/key_file.h"
#include "gui/ui_services.h"

#include <QMainWindow>
#include <QRect>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QDialog;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Runs FormCreate: the help text is loaded (or its absence reported) before the window is shown.
    explicit TForm1(UiServices& services, QWidget* parent = nullptr);

    // The equation and the power dialog, which are made after the main window (at their first use); the main window
    // opens them.
    using DialogSource = std::function<QDialog&()>;
    void setDialogs(DialogSource equationDialog, DialogSource powerDialog);

    // The end of the program: the output buffer first, then the input buffer.
    void releaseBlockBuffers();

    // "Практикум": the practice windows' items (gui/practice_windows.h).
    QMenu* practiceMenu() const { return m_practiceMenu; }

    // The key triple as typed in edR, edS, edX, and the number in edCislo: what the practice windows take.
    cipher::KeyTexts keyEdits() const;
    void setKeyEdits(const cipher::KeyTexts& keys);
    QString checkedNumberText() const;
    // Where edR, edS, edX and their buttons are on the screen, for windows that open beside this one.
    QRect keyEditsArea() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void connectHandlers();

    // The menu bar and its commands (unit1_menu.cpp).
    void buildMenus();
    void savePrimeList();

    void showAbout();

    void FormCreate();
    void FormActivate();

    void Button1Click();
    void btnFullTestClick();
    void btnTest2Click();
    void BitBtn1Click();
    void btnSolveClick();
    void btnStepClick();

    // Defined with the file cipher (unit1_files.cpp).
    void btnSaveShifrClick();
    void btnDecodeClick();
    void btnWriteClick();
    void btnReadClick();

    bool IsPrime(std::int64_t N, bool& Aborted) const;

    // The file cipher's private operations (unit1_files.cpp). A loader or a block loop that fails throws, and
    // the command ends there.
    void LoadPlainFile(bool& Cancelled);
    void LoadCipherFile(bool& Cancelled);
    void EncryptBlocks(const cipher::BlockKey& key);
    void DecryptBlocks(const cipher::BlockKey& key);
    std::optional<std::filesystem::path> chooseTarget(std::string_view title);
    void endFileCommand();
    cipher::ProgressFn paintedProgress();

    void showModal(QDialog& dialog); // the dialog's result is of no interest
    void message(const QString& text);
    void appendMemo1(const QString& line);

    UiServices& m_services;
    DialogSource m_equationDialog;
    DialogSource m_powerDialog;
    bool m_shownBefore = false;

    // Read by the running primality loops; set by the abort button.
    bool AbortFlag = false;

    // The file cipher's buffers: they hold data only from a command's load to its end.
    cipher::BlockBuffers m_blocks;
    FileDialogState OpenDialog1;
    FileDialogState SaveDialog1;
    // The key file's own dialog: its title and its last name are never those of a cipher command.
    FileDialogState m_keyFileDialog;
    FileDialogState m_primeListDialog;
    QMenu* m_practiceMenu = nullptr;

    QLineEdit* edMin = nullptr;
    QLineEdit* edMax = nullptr;
    QLineEdit* edCislo = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLineEdit* edR = nullptr;
    QLineEdit* edS = nullptr;
    QLineEdit* edX = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};
