#pragma once

#include "longnum/int128.h"

#include <cstdint>

namespace testing_support {

// value^exponent mod modulus by plain square-and-multiply on 128-bit products.
inline std::uint64_t plainPowMod(std::uint64_t value, std::uint64_t exponent, std::uint64_t modulus)
{
    std::uint64_t result = 1 % modulus;
    std::uint64_t square = value % modulus;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = static_cast<std::uint64_t>(longnum::UInt128{result} * square % modulus);
        square = static_cast<std::uint64_t>(longnum::UInt128{square} * square % modulus);
    }
    return result;
}

} // namespace testing_support
