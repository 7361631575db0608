#pragma once

// Start-up: the main window, then the equation dialog and the power dialog, hidden, and the practice windows'
// menu; the arithmetic's messages go through the same modal message as the windows' own. The two dialogs are made
// together, in that order, when one of them is first needed: nothing of them is seen before, and the main window
// paints the sooner.

#include "gui/ui_services.h"

#include "longnum/ui_hooks.h"

#include <memory>

class PracticeWindows;
class QApplication;
class QWidget;
class TForm1;
class Tstepen;
class Turavnen1;

// What --help and --version need: Qt's translations and the program's name and version.
void nameApplication(QApplication& application);
// What the windows need before the first is made: the style, the icon, the fonts.
void prepareWindows();

class AppWindows {
public:
    explicit AppWindows(UiServices& services);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    TForm1& Form1() { return *m_form1; }
    Turavnen1& uravnen1();
    Tstepen& stepen();
    PracticeWindows& practice() { return *m_practice; }

    // Shows the main window and runs the message loop until it is closed.
    int run();

private:
    QWidget* messageParent() const;
    void makeDialogs();

    UiServices& m_services;
    longnum::ScopedUiHooks m_hooks;
    std::unique_ptr<Turavnen1> m_uravnen1;
    std::unique_ptr<Tstepen> m_stepen;
    // Its windows are the main window's children; it outlives them.
    std::unique_ptr<PracticeWindows> m_practice;
    // Made first and destroyed first: it filters the dialogs' events and keeps pointers to them, so no dialog may
    // be half destroyed while it still looks at them.
    std::unique_ptr<TForm1> m_form1;
};
