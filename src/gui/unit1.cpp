#include "gui/unit1.h"

#include "gui/handler_guard.h"
#include "gui/help_text.h"
#include "gui/menu_keys.h"
#include "gui/minimised_modal.h"
#include "gui/qt_text.h"
#include "gui/unit1_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = unit1_texts;

constexpr int clientWidth = 562;
constexpr int clientHeight = 327;
constexpr int activeEditHeight = 18;

// Containers come before their contents; within a container the focusable controls are in tab order.
constexpr std::array controls{
    ControlSpec{"GroupBox1", Kind::GroupBox, 4, 4, 357, 185, texts::GroupPrimes},
    ControlSpec{"Button1", Kind::Button, 48, 68, 301, 21, texts::SearchRange, "GroupBox1"},
    ControlSpec{"edMin", Kind::Edit, 36, 24, 133, 24, texts::DefaultMin, "GroupBox1", Font::Mono13},
    ControlSpec{"Memo1", Kind::Memo, 192, 92, 157, 85, "", "GroupBox1", Font::Mono13},
    ControlSpec{"btnFullTest", Kind::Button, 48, 132, 141, 21, texts::FullTest, "GroupBox1"},
    ControlSpec{"btnTest2", Kind::Button, 48, 157, 141, 21, texts::FastTest, "GroupBox1"},
    ControlSpec{"BitBtn1", Kind::PictureButton, 8, 68, 37, 109, texts::AbortDesign, "GroupBox1", Font::Window,
                ButtonPicture::Abort},
    ControlSpec{"Label1", Kind::Label, 8, 26, 0, 0, texts::MinLabel, "GroupBox1"},
    ControlSpec{"Label2", Kind::Label, 175, 24, 0, 0, texts::MaxLabel, "GroupBox1"},
    ControlSpec{"Label4", Kind::Label, 8, 48, 0, 0, texts::MaxHint, "GroupBox1"},
    ControlSpec{"Shape1", Kind::Shape, 52, 96, 137, 3, "", "GroupBox1"},
    // edMax and edCislo lie over GroupBox1 but belong to the window.
    ControlSpec{"edMax", Kind::Edit, 212, 28, 141, 24, texts::DefaultMax, nullptr, Font::Mono13},
    ControlSpec{"edCislo", Kind::Edit, 52, 108, 141, 24, texts::DefaultNumber, nullptr, Font::Mono13},
    ControlSpec{"btnSolve", Kind::Button, 364, 124, 197, 33, texts::Solve},
    ControlSpec{"btnStep", Kind::Button, 364, 164, 197, 33, texts::Power},
    ControlSpec{"GroupBox2", Kind::GroupBox, 364, 204, 197, 121, texts::GroupKeys},
    ControlSpec{"edR", Kind::Edit, 105, 16, 80, 21, "", "GroupBox2"},
    ControlSpec{"edS", Kind::Edit, 105, 41, 80, 21, "", "GroupBox2"},
    ControlSpec{"edX", Kind::PasswordEdit, 105, 67, 80, 21, "", "GroupBox2"},
    ControlSpec{"btnRead", Kind::Button, 104, 88, 81, 20, texts::Read, "GroupBox2"},
    ControlSpec{"btnWrite", Kind::Button, 8, 88, 85, 20, texts::Write, "GroupBox2"},
    ControlSpec{"Label6", Kind::Label, 8, 18, 0, 0, texts::LabelR, "GroupBox2"},
    ControlSpec{"Label7", Kind::Label, 8, 43, 0, 0, texts::LabelS, "GroupBox2"},
    ControlSpec{"Label8", Kind::Label, 8, 69, 0, 0, texts::LabelX, "GroupBox2"},
    ControlSpec{"btnSaveShifr", Kind::Button, 364, 8, 197, 33, texts::Encrypt},
    ControlSpec{"ProgressBar1", Kind::ProgressBar, 364, 48, 197, 29, ""},
    ControlSpec{"btnDecode", Kind::Button, 364, 84, 197, 33, texts::Decrypt},
    ControlSpec{"Memo2", Kind::Memo, 4, 192, 357, 133, "", nullptr, Font::Mono12},
};

} // namespace

TForm1::TForm1(UiServices& services, QWidget* parent)
    : QMainWindow(parent, windowFrameFlags(TitleBarButtons::MinimiseMaximiseClose, Qt::Window)), m_services(services)
{
    OpenDialog1.kind = FileDialogState::Kind::Open;
    OpenDialog1.title = qtText(texts::OpenDialogInitialTitle);
    SaveDialog1.kind = FileDialogState::Kind::Save;
    m_keyFileDialog.kind = FileDialogState::Kind::Open;
    buildWindow();
    connectHandlers();
    followMinimisedModalWindows(*this);
    enableMenuKeys(*this);
    FormCreate();
}

void TForm1::setDialogs(DialogSource equationDialog, DialogSource powerDialog)
{
    m_equationDialog = std::move(equationDialog);
    m_powerDialog = std::move(powerDialog);
}

void TForm1::releaseBlockBuffers() { m_blocks.release(); }

void TForm1::buildWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qtText(texts::Caption));
    setFont(windowFont());
    // Not a fixed size: window managers offer the maximise button only to a window that may grow. The controls keep
    // their places in a larger window; the menu bar sits above them.
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->setMinimumSize(clientWidth, clientHeight);
    setCentralWidget(clientArea);
    buildControls(*clientArea, controls);
    buildMenus();
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(clientWidth, clientHeight + menuHeight);
    resize(clientWidth, clientHeight + menuHeight);
    clientArea->resize(clientWidth, clientHeight);
    // Placed before FormCreate, so that its message is centred over the window and not over the screen's corner.
    centreOnScreen(*this);
    edMin = control<QLineEdit>(*this, "edMin");
    edMax = control<QLineEdit>(*this, "edMax");
    edCislo = control<QLineEdit>(*this, "edCislo");
    Memo1 = control<QPlainTextEdit>(*this, "Memo1");
    Memo2 = control<QPlainTextEdit>(*this, "Memo2");
    BitBtn1 = control<QPushButton>(*this, "BitBtn1");
    edR = control<QLineEdit>(*this, "edR");
    edS = control<QLineEdit>(*this, "edS");
    edX = control<QLineEdit>(*this, "edX");
    GroupBox2 = control<QGroupBox>(*this, "GroupBox2");
    ProgressBar1 = control<QProgressBar>(*this, "ProgressBar1");
}

void TForm1::connectHandlers()
{
    connectClicks(*this, m_services,
                  {
                      {"Button1", [this] { Button1Click(); }},
                      {"btnFullTest", [this] { btnFullTestClick(); }},
                      {"btnTest2", [this] { btnTest2Click(); }},
                      {"BitBtn1", [this] { BitBtn1Click(); }},
                      {"btnSaveShifr", [this] { btnSaveShifrClick(); }},
                      {"btnDecode", [this] { btnDecodeClick(); }},
                      {"btnWrite", [this] { btnWriteClick(); }},
                      {"btnRead", [this] { btnReadClick(); }},
                      {"btnSolve", [this] { btnSolveClick(); }},
                      {"btnStep", [this] { btnStepClick(); }},
                  });
}

void TForm1::FormCreate()
{
    BitBtn1->setText(QString());
    runGuarded(m_services, this, [this]() {
        const std::optional<QStringList> help = loadHelpFrom(helpFolders(), qtText(texts::HelpFileName));
        if (help)
            Memo2->setPlainText(help->join(u'\n'));
        else
            message(qtText(texts::HelpMissing));
    });
}

void TForm1::FormActivate()
{
    for (QLineEdit* edit : {edMin, edMax, edCislo})
        edit->resize(edit->width(), activeEditHeight);
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        centreOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A running search or check would otherwise go on with no window to show it.
    AbortFlag = true;
    event->accept();
}

void TForm1::btnSolveClick() { showModal(m_equationDialog()); }

void TForm1::btnStepClick() { showModal(m_powerDialog()); }

void TForm1::showModal(QDialog& dialog)
{
    m_services.runModal(dialog);
    // The dialogs have no parent window, so not every window manager hands the focus back by itself.
    activateWindow();
}

void TForm1::message(const QString& text) { m_services.message(this, text); }

void TForm1::appendMemo1(const QString& line) { Memo1->appendPlainText(line); }
