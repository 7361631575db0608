#include "gui/practice_window_setup.h"

#include "gui/long_edit.h"
#include "gui/qt_text.h"
#include "gui/window_frame.h"

#include "longnum/int_text.h"

#include <QLineEdit>

Qt::WindowFlags practiceWindowFrame(WindowSizing sizing)
{
    return windowFrameFlags(sizing == WindowSizing::Fixed ? TitleBarButtons::Close
                                                          : TitleBarButtons::MinimiseMaximiseClose);
}

void setUpPracticeWindow(QDialog& window, const PracticeWindowLook& look,
                         std::initializer_list<std::span<const ControlSpec>> tables)
{
    window.setObjectName(QString::fromLatin1(look.objectName));
    window.setWindowTitle(qtText(look.caption));
    window.setFont(windowFont());
    for (const std::span<const ControlSpec> table : tables)
        buildControls(window, table);
    if (look.sizing == WindowSizing::Fixed) {
        window.setFixedSize(look.size);
    } else {
        window.setMinimumSize(look.size);
        window.resize(look.size);
    }
}

KeyEditFields KeyEditFields::of(const QWidget& window)
{
    return {control<QLineEdit>(window, "edR"), control<QLineEdit>(window, "edS"),
            window.findChild<QLineEdit*>(QStringLiteral("edX"))};
}

void KeyEditFields::show(const cipher::KeyTexts& keys) const
{
    r->setText(qtText(keys.r));
    s->setText(qtText(keys.s));
    if (x)
        x->setText(qtText(keys.x));
}

std::optional<cipher::BlockKey> KeyEditFields::publicKey() const
{
    return cipher::readEncryptKey(editBytes(*r), editBytes(*s));
}

std::optional<cipher::BlockKey> KeyEditFields::secretKey() const
{
    return cipher::readDecryptKey(editBytes(*r), editBytes(*x));
}

std::optional<std::uint64_t> KeyEditFields::modulus() const { return cipher::readModulus(editBytes(*r)); }

std::optional<std::uint64_t> readNumberBelowModulus(UiServices& services, const QLineEdit& edit, const char* name,
                                                    std::uint64_t modulus)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(editBytes(edit));
    if (parsed.errorPos == 0 && parsed.value >= 0 && static_cast<std::uint64_t>(parsed.value) < modulus)
        return static_cast<std::uint64_t>(parsed.value);
    services.message(edit.window(),
                     qtText(practice_window_texts::NumberBelowModulus).arg(QString::fromLatin1(name)).arg(modulus - 1));
    return std::nullopt;
}
