#pragma once

// The windows are fixed-size and absolutely placed: each builds its controls from one table, so that every
// position, size and initial text sits in one reviewable place.

#include <QFont>
#include <QWidget>

#include <initializer_list>
#include <span>

class QLabel;

enum class ControlKind {
    Label, // sizes itself to its caption when the table gives no size
    Edit,
    PasswordEdit, // shows every character as '*'
    ReadOnlyEdit, // text can be selected and copied, not typed
    Memo,         // multi-line, vertical scroll bar
    Button,
    PictureButton, // a button with a picture beside its caption
    GroupBox,
    Shape, // a filled rectangle
    ProgressBar,
};

enum class ControlFont {
    Window, // the window's default font
    Mono13, // "Courier New", 13 px
    Mono12, // "Courier New", 12 px
};

enum class ButtonPicture { None, Abort, Compute, Exit, Clear };

struct ControlSpec {
    const char* objectName;
    ControlKind kind;
    int x;
    int y;
    int width; // 0: a label that sizes itself
    int height;
    const char* text;                // UTF-8
    const char* container = nullptr; // objectName of the group box that holds it; none: the window
    ControlFont font = ControlFont::Window;
    ButtonPicture picture = ButtonPicture::None;
};

// The design fonts; installFontSubstitutes maps each to a family the machine has, which these then ask for.
QFont windowFont();            // "MS Sans Serif", 11 px
QFont monoFont(int pixelSize); // "Courier New"
void installFontSubstitutes();

// Creates the controls in table order, which is also their tab order within each container.
void buildControls(QWidget& window, std::span<const ControlSpec> table);

// Tab order among the named controls, first to last.
void applyTabOrder(const QWidget& window, std::initializer_list<const char*> objectNames);

// Sets a label's caption; a label that sizes itself follows its new caption.
void setCaption(QLabel* label, const QString& text);

// Puts the window in the middle of the screen it is on.
void centreOnScreen(QWidget& window);

// A child control by object name; it must exist.
template <class Control>
Control* control(const QWidget& window, const char* objectName)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("missing control %s", objectName);
    return found;
}
