#pragma once

// Internal to the long arithmetic: numbers as groups of nineteen decimal digits in 64-bit words (base 10^19, least
// significant group first) for Dividik. Digits go in and out without a change of base, one group per word.

#include "longnum/binary_words.h"

#include <array>
#include <cstddef>
#include <span>

namespace longnum::decimal_words {

using words::Word;

// 200 decimal digits followed by up to eighteen zeros need 12 groups.
inline constexpr std::size_t MaxGroups = 12;

// size counts groups up to the highest non-zero one (0 for zero). The groups above it are left unset: at these
// lengths clearing them would cost a good part of a division.
struct DecimalNumber {
    // One group more than a value takes: the division's working top.
    std::array<Word, MaxGroups + 1> group;
    std::size_t size = 0;
};

// The zeros to write after a number of length significant digits so that its top group is full.
std::size_t zerosToFillTop(std::size_t length);

// The value of digits followed by zerosBelow zeros (fewer than nineteen); digits: most significant first, each 0..9,
// at most 200 of them.
DecimalNumber fromDigits(std::span<const std::uint8_t> digits, std::size_t zerosBelow = 0);

// Writes value / 10^zerosBelow (value is a multiple of it) right-aligned so that its units digit is the last byte of
// out, with zeros above it, and returns its number of significant digits. out must hold them.
std::size_t toDigits(const DecimalNumber& value, std::span<std::uint8_t> out, std::size_t zerosBelow = 0);

// Knuth's division in base 10^19: value becomes the remainder of value / divisor, quotient the quotient. divisor is
// not zero. A divisor whose top group is full (see zerosToFillTop) needs no normalising product and few corrections
// of the trial quotient.
void divideInPlace(DecimalNumber& value, const DecimalNumber& divisor, DecimalNumber& quotient);

} // namespace longnum::decimal_words
