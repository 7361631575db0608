#include "gui/widget_table.h"

#include "gui/qt_text.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

const char* const autoSizeProperty = "rsadeskAutoSize";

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

QIcon pictureFor(ButtonPicture picture)
{
    const auto standard = [](QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); };
    switch (picture) {
    case ButtonPicture::Abort:
        return standard(QStyle::SP_BrowserStop);
    case ButtonPicture::Compute:
        return standard(QStyle::SP_DialogApplyButton);
    case ButtonPicture::Exit:
        return standard(QStyle::SP_DialogCloseButton);
    case ButtonPicture::Clear:
        return standard(QStyle::SP_DialogResetButton);
    case ButtonPicture::None:
        break;
    }
    return {};
}

QWidget* createControl(const ControlSpec& row, QWidget* parent)
{
    const QString text = qtText(row.text ? row.text : "");
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit:
    case ControlKind::PasswordEdit:
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(text, parent);
        if (row.kind == ControlKind::PasswordEdit) {
            edit->setEchoMode(QLineEdit::Password);
            // The styles' own password character is a dot; the window shows asterisks.
            edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        }
        edit->setReadOnly(row.kind == ControlKind::ReadOnlyEdit);
        edit->setCursorPosition(0);
        return edit;
    }
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(text, parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true);
        return memo;
    }
    case ControlKind::Button:
    case ControlKind::PictureButton: {
        auto* button = new QPushButton(text, parent);
        button->setIcon(pictureFor(row.picture));
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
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

QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont monoFont(int pixelSize)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Courier New"),
        {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")});
}

void buildControls(QWidget& window, std::span<const ControlSpec> table)
{
    for (const ControlSpec& row : table) {
        QWidget* parent = row.container ? control<QGroupBox>(window, row.container) : &window;
        QWidget* widget = createControl(row, parent);
        widget->setObjectName(QString::fromLatin1(row.objectName));
        widget->setFont(fontFor(row.font));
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
