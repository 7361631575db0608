#pragma once

// What the practice windows that work in the background share. Each is set up from its control tables; its key edits,
// if it has any, take the main window's; its long work runs in the background with the bar "ProgressBar1"; while one
// runs, the buttons that start a work take no clicks; "btnStop" stops it, and the report then says "Прервано";
// "btnClose" closes the window.

#include "gui/key_edits_source.h"
#include "gui/practice_window_setup.h"
#include "gui/ui_services.h"

#include <QDialog>
#include <QPointer>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class BackgroundWork;
class QPushButton;

class PracticeWorkWindow : public QDialog {
    Q_OBJECT

public:
    ~PracticeWorkWindow() override;

    // Takes the main window's key edits again; a window without key edits has none to take.
    void takeKeyEdits();
    // Runs the window's events until the work under way, if any, has ended.
    void waitForWork();

protected:
    struct Work {
        std::span<const char* const> runButtons; // the buttons that start a work
        const char* reportName;                  // the memo or label that says "Прервано"
    };

    // Without keyEdits the window has no key edits.
    PracticeWorkWindow(UiServices& services, KeyEditsSource keyEdits, const PracticeWindowLook& look,
                       std::initializer_list<std::span<const ControlSpec>> tables, const Work& work, QWidget* parent);

    UiServices& services() const { return m_services; }
    BackgroundWork& work() const { return *m_work; }
    const KeyEditFields& keys() const { return m_keys; }
    // The main window's key edits as they are now.
    cipher::KeyTexts mainWindowKeys() const { return m_keyEdits(); }

private:
    void setRunning(bool running);

    UiServices& m_services;
    KeyEditsSource m_keyEdits;
    KeyEditFields m_keys;
    QWidget* m_report = nullptr;
    std::vector<QPushButton*> m_runButtons;
    // The run button that had the focus: disabled while its work runs, it gets the focus back after.
    QPointer<QPushButton> m_focusedRunButton;
    std::unique_ptr<BackgroundWork> m_work;
};
