#pragma once

// Everything modal that the windows need, behind one interface passed to their constructors, so that tests
// can script the answers and record what the user would have seen.

#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// What a file dialog object keeps between showings.
struct FileDialogState {
    enum class Kind {
        Open, // the chosen file need not exist; no question before a file is replaced
        Save, // asks before an existing file is replaced, with "Нет" as the answer Enter gives
        // an existing folder, or a new one made in the dialog
        Folder,
    };
    Kind kind = Kind::Open;
    QString title;
    QString directory = QStringLiteral(".");
    QString lastFileName;
    QStringList nameFilters; // "Таблицы CSV (*.csv)", …; none: every file
    QString defaultSuffix;   // what the dialog adds to a name typed without one

    // A save dialog that offers the files of one kind (file_dialog_texts) and every file, and gives a name typed
    // without a suffix this one ("csv").
    static FileDialogState saveAs(const char* title, const char* filter, const char* suffix);
};

class UiServices {
public:
    virtual ~UiServices() = default;

    virtual void message(QWidget* parent, const QString& text) = 0;
    virtual void errorReport(QWidget* parent, const QString& text) = 0;
    // A yes-or-no question about replacing or losing something: Enter answers "Нет".
    virtual bool confirm(QWidget* parent, const QString& question) = 0;
    // The chosen file, or nothing when the user cancelled; a chosen file is remembered in the state.
    virtual std::optional<QString> openFileName(QWidget* parent, FileDialogState& dialog) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, FileDialogState& dialog) = 0;
    virtual int runModal(QDialog& dialog) = 0;
    // The system's print dialog for the printer; true when the user chose to print.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual void processEvents() = 0;
    // Paints what waits to be painted, in every window, and takes no input: a command that calls it runs on
    // to its end without a click or a key starting anything else meanwhile.
    virtual void processPaintEvents() = 0;
};

// The name the user chose in a save dialog, with the dialog's suffix when it has none; nothing when the user cancelled,
// or would not replace an existing file of the name with the suffix (the dialog asked about the name without it).
std::optional<QString> chooseSaveTarget(UiServices& services, QWidget* parent, FileDialogState& dialog);

// The real thing: message boxes, file dialogs, exec() and the event loop.
class QtUiServices final : public UiServices {
public:
    void message(QWidget* parent, const QString& text) override;
    void errorReport(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& question) override;
    std::optional<QString> openFileName(QWidget* parent, FileDialogState& dialog) override;
    std::optional<QString> saveFileName(QWidget* parent, FileDialogState& dialog) override;
    int runModal(QDialog& dialog) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void processEvents() override;
    void processPaintEvents() override;
};
