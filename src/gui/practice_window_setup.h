#pragma once

// What a practice window does first: its frame, name, caption, font, controls from its table and fixed size; and
// its edits R, S and X, which take the main window's key edits.

#include "cipher/block_key.h"
#include "cipher/key_file.h"
#include "gui/widget_table.h"

#include <QDialog>
#include <QSize>

#include <optional>
#include <span>

class QLineEdit;

void setUpPracticeWindow(QDialog& window, const char* objectName, const char* caption,
                         std::span<const ControlSpec> controls, QSize size);

// The window's edits named edR, edS and edX.
struct KeyEditFields {
    static KeyEditFields of(const QWidget& window);
    void show(const cipher::KeyTexts& keys) const;
    // R with S, or R with X, as the cipher commands read them (cipher::readKey: a refusal shows its message).
    std::optional<cipher::BlockKey> publicKey() const;
    std::optional<cipher::BlockKey> secretKey() const;

    QLineEdit* r = nullptr;
    QLineEdit* s = nullptr;
    QLineEdit* x = nullptr;
};
