#pragma once

// Internal to the long arithmetic: numbers as groups of nineteen decimal digits in 64-bit words (base 10^19, least
// significant group first) for Dividik. Digits go in and out without a change of base, one group per word.

#include "longnum/binary_words.h"

#include <array>
#include <cstddef>
#include <span>

namespace longnum::decimal_words {

using words::Word;

// 200 decimal digits need 11 groups.
inline constexpr std::size_t MaxGroups = 11;

// size counts groups up to the highest non-zero one (0 for zero).
struct DecimalNumber {
    std::array<Word, MaxGroups> group{};
    std::size_t size = 0;
};

// digits: most significant first, each 0..9, at most 200 of them.
DecimalNumber fromDigits(std::span<const std::uint8_t> digits);

// Writes the value right-aligned so that its units digit is the last byte of out, and returns its number of
// significant digits. out must hold them; bytes above them are left as they are.
std::size_t toDigits(const DecimalNumber& value, std::span<std::uint8_t> out);

// Knuth's division in base 10^19; divisor is not zero.
void divide(const DecimalNumber& dividend, const DecimalNumber& divisor, DecimalNumber& quotient,
            DecimalNumber& remainder);

} // namespace longnum::decimal_words
