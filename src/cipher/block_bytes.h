#pragma once

// A block's value from its bytes and back, least significant byte first.

#include <cstddef>
#include <cstdint>

namespace cipher {

inline std::uint32_t readBlockValue(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < size; ++byte)
        value |= std::uint32_t{bytes[byte]} << (8 * byte);
    return value;
}

inline void writeBlockValue(std::uint8_t* bytes, std::size_t size, std::uint32_t value)
{
    for (std::size_t byte = 0; byte < size; ++byte)
        bytes[byte] = static_cast<std::uint8_t>(value >> (8 * byte));
}

} // namespace cipher
