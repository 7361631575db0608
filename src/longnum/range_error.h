#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace longnum {

// The one exception for an index or a narrowing out of range; it abandons the whole user action.
class RangeError : public std::runtime_error {
public:
    RangeError() : std::runtime_error("Range check error") {}
};

template <class Narrow>
[[nodiscard]] Narrow checkedNarrow(std::int64_t value)
{
    if (!std::in_range<Narrow>(value))
        throw RangeError();
    return static_cast<Narrow>(value);
}

// Throws RangeError unless value fits Narrow; for counts that are checked but not kept.
template <class Narrow>
void requireFits(std::int64_t value)
{
    static_cast<void>(checkedNarrow<Narrow>(value));
}

} // namespace longnum
