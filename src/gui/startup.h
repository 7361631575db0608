#pragma once

// Start-up: the main window, then the equation dialog, the power dialog and the two step-by-step windows, hidden;
// the arithmetic's messages go through the same modal message as the windows' own.

#include "gui/ui_services.h"

#include "longnum/ui_hooks.h"

#include <QStringList>

#include <memory>

class EuclidWindow;
class PowerStepsWindow;
class QWidget;
class StepWindow;
class TForm1;
class Tstepen;
class Turavnen1;

class AppWindows {
public:
    explicit AppWindows(UiServices& services);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    TForm1& Form1() { return *m_form1; }
    Turavnen1& uravnen1() { return *m_uravnen1; }
    Tstepen& stepen() { return *m_stepen; }
    EuclidWindow& euclidSteps() { return *m_euclidSteps; }
    PowerStepsWindow& powerSteps() { return *m_powerSteps; }

    // Shows a step-by-step window modally; with values, its fields take them and it computes first.
    void openSteps(StepWindow& window, const QStringList& values);

    // Shows the main window and runs the message loop until it is closed.
    int run();

private:
    void addStepsToPracticeMenu();
    QWidget* messageParent() const;

    UiServices& m_services;
    longnum::ScopedUiHooks m_hooks;
    std::unique_ptr<EuclidWindow> m_euclidSteps;
    std::unique_ptr<PowerStepsWindow> m_powerSteps;
    std::unique_ptr<Turavnen1> m_uravnen1;
    std::unique_ptr<Tstepen> m_stepen;
    // Made first and destroyed first: it filters the dialogs' events and keeps pointers to them, so no dialog may
    // be half destroyed while it still looks at them.
    std::unique_ptr<TForm1> m_form1;
};
