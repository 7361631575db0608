#pragma once

// What a practice window does first: its name, caption, font, controls from its tables and size; and its key edits
// edR, edS and edX, which take the main window's key edits and read as the main window reads its own.

#include "cipher/block_key.h"
#include "cipher/key_file.h"
#include "gui/practice_window_texts.h"
#include "gui/ui_services.h"
#include "gui/widget_table.h"

#include <QDialog>
#include <QSize>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

class QLineEdit;

enum class WindowSizing {
    Fixed, // its size and no other
    Grows, // its size at first and at least; the title bar offers to maximise it
};

struct PracticeWindowLook {
    const char* objectName;
    const char* caption;
    QSize size;
    WindowSizing sizing = WindowSizing::Fixed;
};

// The frame of a window of that sizing: the flags for its QDialog constructor.
Qt::WindowFlags practiceWindowFrame(WindowSizing sizing);

// Builds the tables in their order, which is also the tab order.
void setUpPracticeWindow(QDialog& window, const PracticeWindowLook& look,
                         std::initializer_list<std::span<const ControlSpec>> tables);

// Two lines of introduction along the top of a window, and the public key's edits edR and edS under them.
constexpr std::array<ControlSpec, 5> introductionAndPublicKey(const char* introName, const char* introduction)
{
    return {{
        {introName, ControlKind::Label, 8, 8, 0, 0, introduction},
        {"Label1", ControlKind::Label, 8, 50, 0, 0, practice_window_texts::LabelR},
        {"edR", ControlKind::Edit, 40, 46, 150, 24, "", nullptr, ControlFont::Mono13},
        {"Label2", ControlKind::Label, 200, 50, 0, 0, practice_window_texts::LabelS},
        {"edS", ControlKind::Edit, 232, 46, 150, 24, "", nullptr, ControlFont::Mono13},
    }};
}

// The window's edits edR and edS, and edX where it has one.
struct KeyEditFields {
    static KeyEditFields of(const QWidget& window);
    void show(const cipher::KeyTexts& keys) const;
    // R with S, or R with X (in a window with edX), as the main window's commands read them (cipher::readKey: a
    // refusal shows its message).
    std::optional<cipher::BlockKey> publicKey() const;
    std::optional<cipher::BlockKey> secretKey() const;
    // R alone, checked as those commands check it.
    std::optional<std::uint64_t> modulus() const;

    QLineEdit* r = nullptr;
    QLineEdit* s = nullptr;
    QLineEdit* x = nullptr; // none in a window that needs no secret key
};

// A whole number from 0 to modulus − 1 in the edit; nothing once the user has been told, with the edit's name ("m1").
std::optional<std::uint64_t> readNumberBelowModulus(UiServices& services, const QLineEdit& edit, const char* name,
                                                    std::uint64_t modulus);
