#include "gui/ura1.h"

#include "gui/field_context_menu.h"
#include "gui/grouped_number_field.h"
#include "gui/handler_guard.h"
#include "gui/long_edit.h"
#include "gui/qt_text.h"
#include "gui/ura1_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "longnum/digit_groups.h"
#include "longnum/ui_hooks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = ura1_texts;

constexpr int clientWidth = 585;
constexpr int clientHeight = 110;
constexpr int editLeft = 32;
constexpr int editRightMargin = 4; // the edits keep it when the window is maximised
constexpr int statusPixelSize = 16;
constexpr std::size_t resultGroup = 3;

constexpr std::array controls{
    ControlSpec{"Edit1", Kind::Edit, editLeft, 8, 549, 24, texts::FieldInitial, nullptr, Font::Mono13},
    ControlSpec{"Edit2", Kind::Edit, editLeft, 32, 549, 24, texts::FieldInitial, nullptr, Font::Mono13},
    ControlSpec{"BitBtn1", Kind::PictureButton, 368, 83, 105, 25, texts::Compute, nullptr, Font::Window,
                ButtonPicture::Compute},
    ControlSpec{"BitBtn2", Kind::PictureButton, 476, 83, 105, 25, texts::Exit, nullptr, Font::Window,
                ButtonPicture::Exit},
    ControlSpec{"Edit3", Kind::ReadOnlyEdit, editLeft, 56, 549, 24, texts::FieldInitial, nullptr, Font::Mono13},
    ControlSpec{"Label1", Kind::Label, 8, 8, 0, 0, texts::LabelA},
    ControlSpec{"Label2", Kind::Label, 8, 32, 0, 0, texts::LabelM},
    ControlSpec{"Label3", Kind::Label, 8, 64, 0, 0, texts::LabelX},
    ControlSpec{"Label4", Kind::Label, 32, 83, 0, 0, texts::StatusInitial},
};

} // namespace

Turavnen1::Turavnen1(UiServices& services, QWidget* parent)
    : CalculatorDialog(parent, windowFrameFlags(TitleBarButtons::MinimiseMaximiseClose)), m_services(services)
{
    setObjectName(QStringLiteral("uravnen1"));
    setWindowTitle(qtText(texts::Caption));
    setFont(windowFont());
    buildControls(*this, controls);
    Edit1 = control<QLineEdit>(*this, "Edit1");
    Edit2 = control<QLineEdit>(*this, "Edit2");
    Edit3 = control<QLineEdit>(*this, "Edit3");
    m_solutionField = new GroupedNumberField(Edit3);
    // After the edits exist: resizeEvent stretches them. Not a fixed size, for the same reason as the main window.
    setMinimumSize(clientWidth, clientHeight);
    resize(clientWidth, clientHeight);
    Label4 = control<QLabel>(*this, "Label4");
    QFont status = windowFont();
    status.setPixelSize(statusPixelSize);
    status.setBold(true);
    Label4->setFont(status);
    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(red);
    setCaption(Label4, qtText(texts::StatusInitial));

    auto* compute = control<QPushButton>(*this, "BitBtn1");
    compute->setDefault(true);
    connectGuarded(compute, &QPushButton::clicked, this, m_services, [this]() { BitBtn1Click(); });
    connect(control<QPushButton>(*this, "BitBtn2"), &QPushButton::clicked, this, &QDialog::accept);
    QAction* showSteps = makeShowStepsAction(*this);
    connect(showSteps, &QAction::triggered, this, [this]() { emit stepsRequested({Edit1->text(), Edit2->text()}); });
    m_solutionField->addMenuAction(showSteps);
    Edit1->setFocus();
}

void Turavnen1::resizeEvent(QResizeEvent* event)
{
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->resize(width() - editLeft - editRightMargin, edit->height());
    QDialog::resizeEvent(event);
}

void Turavnen1::ShowVerdict(std::string_view text)
{
    setCaption(Label4, qtText(text));
    Label4->repaint();
}

void Turavnen1::BitBtn1Click()
{
    longnum::TLongDigits A, M, X;
    std::int64_t nA = 0, nM = 0, nX = 0;
    if (!readLongNumber(*Edit1, A, nA) || !readLongNumber(*Edit2, M, nM)) {
        m_services.message(this, qtText(texts::Failed));
        return;
    }
    ShowVerdict(texts::Waiting);
    bool noSolution = false;
    {
        const longnum::ScopedUiHooks verdictLine(
            {longnum::currentUiHooks().showMessage, [this](std::string_view verdict) { ShowVerdict(verdict); }});
        longnum::Reshenie(A, M, X, nA, nM, nX, noSolution);
    }
    std::string digits;
    bool Err = false;
    longnum::Pokaz(X, nX, digits, Err);
    if (Err) {
        m_services.message(this, qtText(texts::Failed));
        return;
    }
    Edit3->setText(noSolution ? qtText(texts::NotCoprime) : qtText(groupDigits(digits, resultGroup)));
    Edit3->setCursorPosition(0);
}
