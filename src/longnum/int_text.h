#pragma once

// Text <-> signed 64-bit integer, as the edits of the windows use them: optional leading blanks, an optional
// sign, then decimal digits or hexadecimal digits after "$", "x" or "0x" (either case), and nothing more.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace longnum {

struct Int64Parse {
    std::int64_t value = 0;
    // 0 when the whole text is a number; otherwise the 1-based position where reading stopped
    // (1 for an empty text, the length plus 1 when the text ends too early).
    std::size_t errorPos = 0;
    // The text is a number, but beyond the 64-bit range (errorPos is not 0 then).
    bool outOfRange = false;
};

Int64Parse parseInt64Text(std::string_view text);

// A text that is not a number; shown by the general error report.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "«text» не является целым числом".
std::string notAnIntegerMessage(std::string_view text);

// Throws ConversionError (notAnIntegerMessage) for a text that parseInt64Text refuses.
std::int64_t textToInt64(std::string_view text);

std::string int64ToText(std::int64_t value);

} // namespace longnum
