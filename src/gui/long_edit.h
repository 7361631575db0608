#pragma once

#include "longnum/shifproc.h"

#include <cstdint>
#include <string>

class QLineEdit;

// An edit's text for the arithmetic: one byte per character, so that the positions in its messages count
// characters. A character outside Latin-1 becomes '?', which the reader refuses at its position.
std::string editBytes(const QLineEdit& edit);

// Vvod_Longi_Win on an edit's text; false (after the reader's own message) when the text is not a number.
bool readLongNumber(const QLineEdit& edit, longnum::TLongDigits& X, std::int64_t& nX);
