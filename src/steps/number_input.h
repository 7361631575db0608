#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace steps {

// A number read as the calculator dialogs read their edits, with Vvod_Longi_Win: blanks around the digits are
// ignored, an empty text reads as 0, more than 200 digits is the range error. Nothing when the text is refused,
// after the reader's own message.
std::optional<mpz_class> readNumber(std::string_view text);

// The input that a step table's field of that name holds, read as readNumber reads it. A text it refuses throws
// InputError naming the field: "<name>: <the reader's message>", or "<name>: больше 200 цифр".
mpz_class readNamedNumber(std::string_view name, std::string_view text);

// "<name>: <reason>", as a step table names the input it refuses and the command line the argument.
std::string namedRefusal(std::string_view name, std::string_view reason);

} // namespace steps
