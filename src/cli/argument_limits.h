#pragma once

#include "longnum/range_error.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// An argument that is no number or lies beyond what its command accepts: exit 2, the message names the argument.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "<argument>: <limit>", as the command line reports an argument beyond its limit.
std::string limitMessage(std::string_view argument, std::string_view limit);

// Runs step; the arithmetic's range error inside it is reported as the argument and the limit it went beyond.
template <class Step>
decltype(auto) namingRangeError(std::string_view argument, std::string_view limit, Step&& step)
{
    try {
        return step();
    } catch (const longnum::RangeError&) {
        throw std::runtime_error(limitMessage(argument, limit));
    }
}

// A 64-bit integer as the windows' edits read it; throws InputError naming the argument otherwise.
std::int64_t readInt64Argument(std::string_view argument, std::string_view text);

} // namespace cli
