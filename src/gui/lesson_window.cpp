#include "gui/lesson_window.h"

#include "gui/background_work.h"
#include "gui/handler_guard.h"
#include "gui/lesson_window_texts.h"
#include "gui/qt_text.h"
#include "gui/window_frame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace {

ControlSpec introduction(const char* text) { return {"labelIntro", ControlKind::Label, 8, 8, 0, 0, text}; }

constexpr std::array keyControls{
    ControlSpec{"Label1", ControlKind::Label, 8, 50, 0, 0, lesson_window_texts::LabelR},
    ControlSpec{"edR", ControlKind::Edit, 40, 46, 150, 24, "", nullptr, ControlFont::Mono13},
    ControlSpec{"Label2", ControlKind::Label, 200, 50, 0, 0, lesson_window_texts::LabelS},
    ControlSpec{"edS", ControlKind::Edit, 232, 46, 150, 24, "", nullptr, ControlFont::Mono13},
};

} // namespace

LessonWindow::LessonWindow(UiServices& services, KeyEditsSource keyEdits, const Look& look, const char* reportName,
                           QWidget* parent)
    : QDialog(parent, windowFrameFlags(TitleBarButtons::Close)),
      m_services(services), m_keyEdits(std::move(keyEdits))
{
    setObjectName(QString::fromLatin1(look.objectName));
    setWindowTitle(qtText(look.caption));
    setFont(windowFont());
    const ControlSpec intro = introduction(look.introduction);
    buildControls(*this, std::span(&intro, 1));
    buildControls(*this, keyControls);
    buildControls(*this, look.controls);
    setFixedSize(look.size);
    m_edR = control<QLineEdit>(*this, "edR");
    m_edS = control<QLineEdit>(*this, "edS");
    m_report = control<QPlainTextEdit>(*this, reportName);
    m_report->setReadOnly(true);
    m_work = std::make_unique<BackgroundWork>(m_services, *this, control<QProgressBar>(*this, "ProgressBar1"));
    connectClicks(*this, m_services, {{"btnStop", [this] { stop(); }}});
    connect(control<QPushButton>(*this, "btnClose"), &QPushButton::clicked, this, &QDialog::close);
    takeKeyEdits();
}

// The work's results are dropped once the window goes: it touches nothing of the window but through them.
LessonWindow::~LessonWindow() = default;

void LessonWindow::takeKeyEdits()
{
    const cipher::KeyTexts keys = m_keyEdits();
    m_edR->setText(qtText(keys.r));
    m_edS->setText(qtText(keys.s));
}

void LessonWindow::waitForWork() { m_work->waitForFinished(); }

std::optional<cipher::BlockKey> LessonWindow::publicKey() const
{
    return cipher::readEncryptKey(coreText(m_edR->text()), coreText(m_edS->text()));
}

void LessonWindow::stop()
{
    if (!m_work->isRunning())
        return;
    m_work->stop();
    m_report->setPlainText(qtText(lesson_window_texts::Stopped));
}
