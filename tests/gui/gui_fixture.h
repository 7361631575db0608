#pragma once

// The three windows as start-up creates them, with the scripted services, in a working directory of their own.

#include "fake_ui_services.h"

#include "gui/startup.h"
#include "gui/stepen21.h"
#include "gui/unit1.h"
#include "gui/ura1.h"

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// Makes a fresh temporary folder the working directory, and puts the previous one back.
class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory();
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

    QString path() const { return m_dir.path(); }
    // The path of a file in it.
    QString filePath(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// The bytes of a file the test expects to exist; a missing one ends the test program.
QByteArray fileBytes(const QString& path);

struct GuiFixture {
    // helpBytes: the Helpik.txt to start with; none: no help file.
    explicit GuiFixture(std::optional<QByteArray> helpBytes = QByteArray("help\n"));

    TForm1& form1() { return windows->Form1(); }
    Turavnen1& equation() { return windows->uravnen1(); }
    Tstepen& power() { return windows->stepen(); }

    ScopedWorkingDirectory workingDirectory;
    FakeUiServices services;
    std::unique_ptr<AppWindows> windows;
};

template <class Control>
Control* find(const QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromLatin1(name));
}

// What a user does: clicks a button, replaces an edit's text by typing.
void click(const QWidget& window, const char* button);
void type(const QWidget& window, const char* edit, const QString& text);

QString editText(const QWidget& window, const char* edit);
QString labelText(const QWidget& window, const char* label);
QStringList memoLines(const QWidget& window, const char* memo);

// The named controls that Tab goes to, from `first` on, at most `count` of them; not the parts of Qt's own controls.
QStringList tabOrder(const QWidget& window, const char* first, qsizetype count);

// Opens the dialog from its button on the main window through a real exec(); runs `user` while it is shown, which
// must close it, and notes what was visible and focused. Checks belong after the call, so that a failed check cannot
// leave the dialog open.
struct Showing {
    bool visible = false;
    QWidget* focused = nullptr;
};
Showing showForReal(GuiFixture& fixture, const char* openButton, QDialog& dialog, const std::function<void()>& user);

// What reaches the clipboard by each road out of a field that shows a grouped number, and its context menu.
struct CopiedTexts {
    QStringList menuItems; // the context menu's texts, without '&' and shortcuts; separators as "-"
    QString wholeFromMenu; // "Копировать без пробелов" with nothing selected
    QString selectAllCopy; // the menu's select-all, then its copy
    QString controlC;      // the whole text selected, then Ctrl+C
};
CopiedTexts copyEveryWay(QWidget& field);

// Saves a picture of the window in the build folder, for review.
void render(QWidget& window, const QString& fileName);
