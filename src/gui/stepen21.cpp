#include "gui/stepen21.h"

#include "gui/field_context_menu.h"
#include "gui/grouped_number_field.h"
#include "gui/handler_guard.h"
#include "gui/long_edit.h"
#include "gui/qt_text.h"
#include "gui/stepen21_texts.h"
#include "gui/widget_table.h"
#include "gui/window_frame.h"

#include "longnum/digit_groups.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

using Kind = ControlKind;
using Font = ControlFont;
namespace texts = stepen21_texts;

constexpr int clientWidth = 681;
constexpr int clientHeight = 162;
constexpr std::size_t resultGroup = 10;

// The labels size themselves to their captions: the stand-in fonts are a pixel or two wider than the originals.
constexpr std::array controls{
    ControlSpec{"Label4", Kind::Label, 8, 4, 0, 0, texts::LabelX},
    ControlSpec{"Edit1", Kind::Edit, 36, 0, 641, 24, texts::FieldInitial, nullptr, Font::Mono13},
    ControlSpec{"Label3", Kind::Label, 8, 28, 0, 0, texts::LabelN},
    ControlSpec{"Edit2", Kind::Edit, 36, 24, 641, 24, texts::FieldInitial, nullptr, Font::Mono13},
    ControlSpec{"Label2", Kind::Label, 8, 52, 0, 0, texts::LabelM},
    ControlSpec{"Edit3", Kind::Edit, 36, 48, 641, 24, texts::FieldInitial, nullptr, Font::Mono13},
    ControlSpec{"Label1", Kind::Label, 304, 76, 0, 0, texts::ResultLabel},
    ControlSpec{"Label5", Kind::Label, 36, 92, 645, 41, texts::ResultInitial, nullptr, Font::Mono13},
    ControlSpec{"BitBtn3", Kind::PictureButton, 336, 136, 137, 25, texts::Clear, nullptr, Font::Window,
                ButtonPicture::Clear},
    ControlSpec{"BitBtn1", Kind::PictureButton, 480, 136, 97, 25, texts::Compute, nullptr, Font::Window,
                ButtonPicture::Compute},
    ControlSpec{"BitBtn2", Kind::PictureButton, 584, 136, 97, 25, texts::Exit, nullptr, Font::Window,
                ButtonPicture::Exit},
};

} // namespace

Tstepen::Tstepen(UiServices& services, QWidget* parent)
    : CalculatorDialog(parent, windowFrameFlags(TitleBarButtons::Close)), m_services(services)
{
    setObjectName(QStringLiteral("stepen"));
    setWindowTitle(qtText(texts::Caption));
    setFont(windowFont());
    setFixedSize(clientWidth, clientHeight);
    buildControls(*this, controls);
    applyTabOrder(*this, {"Edit2", "Edit3", "BitBtn1", "BitBtn2", "Edit1", "BitBtn3"});

    Edit1 = control<QLineEdit>(*this, "Edit1");
    Edit2 = control<QLineEdit>(*this, "Edit2");
    Edit3 = control<QLineEdit>(*this, "Edit3");
    Label5 = control<QLabel>(*this, "Label5");
    Label5->setWordWrap(true);
    Label5->setAutoFillBackground(true);
    QPalette silver = Label5->palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Label5->setPalette(silver);
    m_resultField = new GroupedNumberField(Label5);

    auto* compute = control<QPushButton>(*this, "BitBtn1");
    compute->setDefault(true);
    connectGuarded(compute, &QPushButton::clicked, this, m_services, [this]() { BitBtn1Click(); });
    connectGuarded(control<QPushButton>(*this, "BitBtn3"), &QPushButton::clicked, this, m_services,
                   [this]() { BitBtn3Click(); });
    connect(control<QPushButton>(*this, "BitBtn2"), &QPushButton::clicked, this, &QDialog::accept);
    QAction* showSteps = makeShowStepsAction(*this);
    connect(showSteps, &QAction::triggered, this, [this]() {
        emit stepsRequested({Edit1->text(), Edit2->text(), Edit3->text()});
    });
    m_resultField->addMenuAction(showSteps);
    Edit1->setFocus();
}

void Tstepen::BitBtn1Click()
{
    // A text of blanks only is not empty here; it reads as zero.
    for (const QLineEdit* edit : {Edit1, Edit2, Edit3}) {
        if (edit->text().isEmpty()) {
            m_services.message(this, qtText(texts::EmptyNumber));
            fail();
            return;
        }
    }
    longnum::TLongDigits X, N, M, Z;
    std::int64_t nX = 0, nN = 0, nM = 0, nZ = 0;
    if (!readLongNumber(*Edit1, X, nX) || !readLongNumber(*Edit3, M, nM) || !readLongNumber(*Edit2, N, nN)) {
        fail();
        return;
    }
    bool Err = false;
    longnum::Stepen_Mod(X, N, M, Z, nX, nN, nM, nZ, Err);
    std::string result;
    if (!Err)
        longnum::Pokaz(Z, nZ, result, Err);
    if (Err) {
        fail();
        return;
    }
    Label5->setText(qtText(groupDigits(result, resultGroup)));
}

void Tstepen::BitBtn3Click()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
}

void Tstepen::fail() { m_services.message(this, qtText(texts::Failed)); }
