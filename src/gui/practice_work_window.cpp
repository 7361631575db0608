#include "gui/practice_work_window.h"

#include "gui/background_work.h"
#include "gui/handler_guard.h"
#include "gui/qt_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

PracticeWorkWindow::PracticeWorkWindow(UiServices& services, KeyEditsSource keyEdits, const PracticeWindowLook& look,
                                       std::initializer_list<std::span<const ControlSpec>> tables, const Work& work,
                                       QWidget* parent)
    : QDialog(parent, practiceWindowFrame(look.sizing)), m_services(services), m_keyEdits(std::move(keyEdits))
{
    setUpPracticeWindow(*this, look, tables);
    m_report = control<QWidget>(*this, work.reportName);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_report))
        memo->setReadOnly(true);
    for (const char* name : work.runButtons)
        m_runButtons.push_back(control<QPushButton>(*this, name));

    m_work = std::make_unique<BackgroundWork>(m_services, *this, control<QProgressBar>(*this, "ProgressBar1"));
    connect(m_work.get(), &BackgroundWork::started, this, [this] { setRunning(true); });
    connect(m_work.get(), &BackgroundWork::finished, this, [this] { setRunning(false); });
    connect(m_work.get(), &BackgroundWork::stopped, this, [this] {
        const QString stopped = qtText(practice_window_texts::Stopped);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(m_report))
            memo->setPlainText(stopped);
        else if (auto* label = qobject_cast<QLabel*>(m_report))
            label->setText(stopped);
    });
    connectClicks(*this, m_services, {{"btnStop", [this] { m_work->stop(); }}});
    connect(control<QPushButton>(*this, "btnClose"), &QPushButton::clicked, this, &QDialog::close);

    if (m_keyEdits) {
        m_keys = KeyEditFields::of(*this);
        takeKeyEdits();
    }
}

// The work's results are dropped once the window goes: it touches nothing of the window but through them.
PracticeWorkWindow::~PracticeWorkWindow() = default;

void PracticeWorkWindow::takeKeyEdits()
{
    if (m_keyEdits)
        m_keys.show(m_keyEdits());
}

void PracticeWorkWindow::waitForWork() { m_work->waitForFinished(); }

void PracticeWorkWindow::setRunning(bool running)
{
    if (running) {
        const auto focused = std::find(m_runButtons.begin(), m_runButtons.end(), focusWidget());
        m_focusedRunButton = focused == m_runButtons.end() ? nullptr : *focused;
    }
    for (QPushButton* button : m_runButtons)
        button->setEnabled(!running);
    if (!running && m_focusedRunButton)
        m_focusedRunButton->setFocus();
}
