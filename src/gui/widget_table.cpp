#include "gui/widget_table.h"

#include "gui/button_pictures.h"
#include "gui/qt_text.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace {

const char* const autoSizeProperty = "rsadeskAutoSize";
constexpr QLatin1StringView designSans("MS Sans Serif");
constexpr QLatin1StringView designMono("Courier New");

// Full hinting: crisp on the screen, like the design's bitmap fonts, and the quickest glyphs to draw at a first paint.
QFont designFont(QLatin1StringView family, QFont::StyleHint hint, int pixelSize)
{
    QFont font(QFont::substitute(family));
    font.setStyleHint(hint);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(pixelSize);
    return font;
}

QFont fontFor(ControlFont font)
{
    switch (font) {
    case ControlFont::Mono13:
        return monoFont(13);
    case ControlFont::Mono12:
        return monoFont(12);
    case ControlFont::Window:
        break;
    }
    return windowFont();
}

// A group box with the frame of a classic one: its top line runs through the middle of the caption and breaks for
// it, so that the frame stays above the first row of controls, which sit close under the caption. The frame is drawn
// here, not by the style (Fusion's is an image, and it starts below the whole caption); the caption is the style's.
class ClassicGroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect caption = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        const QRectF frame = QRectF(rect()).adjusted(0.5, caption.center().y() + 0.5, -0.5, -0.5);
        painter.save();
        painter.setClipRegion(QRegion(rect()).subtracted(caption.adjusted(-2, 0, 2, 0)));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Window).darker(frameDarkness));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, frameRadius, frameRadius);
        painter.restore();
        option.subControls = QStyle::SC_GroupBoxLabel;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }

private:
    static constexpr int frameDarkness = 140; // as dark as the edits' outlines
    static constexpr qreal frameRadius = 2;
};

// A control in the window's font inherits it; any other gets its font before its text, so that the text is laid out
// once, in its own font (the layouts are a good part of a window's making).
template <class Control>
Control* withFont(Control* control, const ControlSpec& row)
{
    if (row.font != ControlFont::Window)
        control->setFont(fontFor(row.font));
    return control;
}

QWidget* createControl(const ControlSpec& row, QWidget* parent)
{
    const QString text = qtText(row.text ? row.text : "");
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = withFont(new QLabel(parent), row);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(text);
        return label;
    }
    case ControlKind::Edit:
    case ControlKind::PasswordEdit:
    case ControlKind::ReadOnlyEdit: {
        auto* edit = withFont(new QLineEdit(parent), row);
        if (row.kind == ControlKind::PasswordEdit) {
            edit->setEchoMode(QLineEdit::Password);
            // The styles' own password character is a dot; the window shows asterisks.
            edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        }
        edit->setReadOnly(row.kind == ControlKind::ReadOnlyEdit);
        edit->setText(text);
        edit->setCursorPosition(0);
        return edit;
    }
    case ControlKind::Memo: {
        auto* memo = withFont(new QPlainTextEdit(parent), row);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true);
        memo->setPlainText(text);
        return memo;
    }
    case ControlKind::Button:
    case ControlKind::PictureButton: {
        auto* button = withFont(new QPushButton(parent), row);
        button->setIcon(buttonPicture(row.picture));
        button->setText(text);
        return button;
    }
    case ControlKind::GroupBox: {
        auto* box = withFont(new ClassicGroupBox(parent), row);
        box->setTitle(text);
        return box;
    }
    case ControlKind::Shape: {
        auto* shape = new QFrame(parent);
        shape->setStyleSheet(QStringLiteral("QFrame { background-color: #00ff00; border: 1px solid black; }"));
        return shape;
    }
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    }
    return nullptr;
}

} // namespace

QFont windowFont() { return designFont(designSans, QFont::SansSerif, 11); }

QFont monoFont(int pixelSize)
{
    QFont font = designFont(designMono, QFont::TypeWriter, pixelSize);
    font.setFixedPitch(true);
    return font;
}

// A font asked for by a family the machine lacks sends every font load to fontconfig for its fallbacks, which costs
// the window a good part of its start-up; so each design font is mapped to the one stand-in that is installed, and
// the windows ask for that family by name.
void installFontSubstitutes()
{
    const std::pair<QLatin1StringView, QStringList> standIns[] = {
        {designSans, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")}},
        {designMono,
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")}},
    };
    // Installed families by their exact names: fontconfig's aliases would call "Courier New" installed too.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    for (const auto& [designFamily, families] : standIns) {
        const QString design = designFamily;
        QFont::removeSubstitutions(design);
        if (isInstalled(design))
            continue;
        if (const auto standIn = std::find_if(families.begin(), families.end(), isInstalled); standIn != families.end())
            QFont::insertSubstitution(design, *standIn);
    }
}

void buildControls(QWidget& window, std::span<const ControlSpec> table)
{
    for (const ControlSpec& row : table) {
        QWidget* parent = row.container ? control<QGroupBox>(window, row.container) : &window;
        QWidget* widget = createControl(row, parent);
        widget->setObjectName(QString::fromLatin1(row.objectName));
        widget->move(row.x, row.y);
        if (row.width > 0) {
            widget->resize(row.width, row.height);
        } else {
            widget->setProperty(autoSizeProperty, true);
            widget->adjustSize();
        }
    }
}

void applyTabOrder(const QWidget& window, std::initializer_list<const char*> objectNames)
{
    QWidget* previous = nullptr;
    for (const char* name : objectNames) {
        QWidget* next = control<QWidget>(window, name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label->property(autoSizeProperty).toBool())
        label->adjustSize();
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // The client area's geometry, not a move of the frame: before the first showing the frame is not yet known,
    // so a move would place a later showing by another corner than the first.
    const QRect available = screen->availableGeometry();
    window.setGeometry(QRect(available.center() - window.rect().center(), window.size()));
}
