#pragma once

// How the command line reads its whole-number arguments: one reader, one exception, one phrasing
// ("<argument>: «x» не является целым числом", "<argument>: больше …", "<argument>: меньше …").

#include "longnum/range_error.h"
#include "steps/number_input.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// An argument that is no number or lies beyond what its command accepts: exit 2, the message names the argument.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs step; the arithmetic's range error inside it is reported as the argument and the limit it went beyond.
template <class Step>
decltype(auto) namingRangeError(std::string_view argument, std::string_view limit, Step&& step)
{
    try {
        return step();
    } catch (const longnum::RangeError&) {
        throw InputError(steps::namedRefusal(argument, limit));
    }
}

// A whole number from min to max, written as the windows' edits take integers (blanks before it, a sign, decimal
// digits or hexadecimal ones after "$", "x" or "0x"). Throws InputError naming the argument otherwise.
std::int64_t readIntegerArgument(std::string_view argument, std::string_view text,
                                 std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                                 std::int64_t max = std::numeric_limits<std::int64_t>::max());

// A long number from 0 up, as decimal digits the calculator dialogs read (blanks around them; an empty text is 0;
// at most 200 digits) or as any whole number readIntegerArgument takes. Gives the text to read as a long number:
// the text itself, or the decimal digits of its value. Throws InputError naming the argument otherwise.
std::string readLongArgument(std::string_view argument, std::string_view text);

} // namespace cli
