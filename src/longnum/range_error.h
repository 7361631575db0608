#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace longnum {

// The one exception for an index or a narrowing out of range; it abandons the whole user action.
class RangeError : public std::runtime_error {
public:
    RangeError() : std::runtime_error("Range check error") {}
};

template <class Narrow>
Narrow checkedNarrow(std::int64_t value)
{
    if (value < static_cast<std::int64_t>(std::numeric_limits<Narrow>::min())
        || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<Narrow>::max()))
        throw RangeError();
    return static_cast<Narrow>(value);
}

} // namespace longnum
