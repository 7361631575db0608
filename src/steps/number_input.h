#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

namespace steps {

// A number read as the calculator dialogs read their edits, with Vvod_Longi_Win: blanks around the digits are
// ignored, an empty text reads as 0, more than 200 digits is the range error. Nothing when the text is refused,
// after the reader's own message.
std::optional<mpz_class> readNumber(std::string_view text);

} // namespace steps
