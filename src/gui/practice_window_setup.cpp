#include "gui/practice_window_setup.h"

#include "gui/qt_text.h"

#include <QLineEdit>

void setUpPracticeWindow(QDialog& window, const char* objectName, const char* caption,
                         std::span<const ControlSpec> controls, QSize size)
{
    window.setObjectName(QString::fromLatin1(objectName));
    window.setWindowTitle(qtText(caption));
    window.setFont(windowFont());
    buildControls(window, controls);
    window.setFixedSize(size);
}

KeyEditFields KeyEditFields::of(const QWidget& window)
{
    return {control<QLineEdit>(window, "edR"), control<QLineEdit>(window, "edS"), control<QLineEdit>(window, "edX")};
}

void KeyEditFields::show(const cipher::KeyTexts& keys) const
{
    r->setText(qtText(keys.r));
    s->setText(qtText(keys.s));
    x->setText(qtText(keys.x));
}

std::optional<cipher::BlockKey> KeyEditFields::publicKey() const
{
    return cipher::readEncryptKey(coreText(r->text()), coreText(s->text()));
}

std::optional<cipher::BlockKey> KeyEditFields::secretKey() const
{
    return cipher::readDecryptKey(coreText(r->text()), coreText(x->text()));
}
