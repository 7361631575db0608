#pragma once

// Internal to the long arithmetic: nineteen decimal digits in a 64-bit word and back, and the divisions of two words
// by one that both word engines use.

#include "longnum/binary_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace longnum::words {

inline constexpr std::size_t DigitsPerWord = 19;

// The value of eight digits (0..9 each, most significant first), combined in pairs, fours and eights inside one
// word on a little-endian machine; elsewhere one by one.
inline Word eightDigits(const std::uint8_t* digits)
{
    if constexpr (std::endian::native == std::endian::little) {
        Word chunk = 0;
        std::memcpy(&chunk, digits, sizeof chunk);
        chunk = chunk * 10 + (chunk >> 8);
        return (((chunk & 0x000000FF000000FF) * (100 + (1000000ULL << 32)))
                + (((chunk >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))))
               >> 32;
    }
    Word value = 0;
    for (std::size_t t = 0; t < 8; ++t)
        value = value * 10 + digits[t];
    return value;
}

// The value of count digits, at most nineteen.
inline Word digitsValue(const std::uint8_t* digits, std::size_t count)
{
    if (count == DigitsPerWord) {
        const Word top = digits[0] * 100U + digits[1] * 10U + digits[2];
        return (top * 100'000'000 + eightDigits(digits + 3)) * 100'000'000 + eightDigits(digits + 11);
    }
    Word value = 0;
    std::size_t t = 0;
    for (; t + 8 <= count; t += 8)
        value = value * 100'000'000 + eightDigits(digits + t);
    for (; t < count; ++t)
        value = value * 10 + digits[t];
    return value;
}

inline constexpr Word WordDecimalBase = 10'000'000'000'000'000'000ULL;

inline Word high(Wide value) { return static_cast<Word>(value >> 64); }

// The count of words up to the highest non-zero one among word[0..size).
inline std::size_t trimmedSize(const Word* word, std::size_t size)
{
    while (size > 0 && word[size - 1] == 0)
        --size;
    return size;
}

// (high·2^64 + low) / divisor for high below divisor, with the remainder.
inline Word divideWide(Word highPart, Word low, Word divisor, Word& remainder)
{
#if defined(__x86_64__)
    Word quotient = 0;
    __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(highPart), "rm"(divisor));
    return quotient;
#else
    const Wide dividend = (Wide{highPart} << 64) | low;
    remainder = static_cast<Word>(dividend % divisor);
    return static_cast<Word>(dividend / divisor);
#endif
}


// floor((2^128 - 1) / divisor) - 2^64 for a divisor with its top bit set: with it a division by that divisor takes two
// products in place of the processor's slow division (Möller and Granlund, "Improved division by invariant integers").
inline Word reciprocalOf(Word divisor)
{
    Word rest = 0;
    return divideWide(~divisor, ~Word{0}, divisor, rest);
}

// (highPart·2^64 + low) / divisor for highPart below divisor, divisor with its top bit set, with the remainder.
inline Word divideByReciprocal(Word highPart, Word low, Word divisor, Word reciprocal, Word& remainder)
{
    const Wide estimate = Wide{reciprocal} * highPart + ((Wide{highPart + 1} << 64) | low);
    Word quotient = high(estimate);
    Word rest = low - quotient * divisor;
    if (rest > static_cast<Word>(estimate)) {
        --quotient;
        rest += divisor;
    }
    if (rest >= divisor) {
        ++quotient;
        rest -= divisor;
    }
    remainder = rest;
    return quotient;
}

// 10^19 lies above 2^63.
inline constexpr Word DecimalBaseReciprocal = static_cast<Word>(~Wide{0} / WordDecimalBase);

inline Word divideByDecimalBase(Word highPart, Word low, Word& remainder)
{
    return divideByReciprocal(highPart, low, WordDecimalBase, DecimalBaseReciprocal, remainder);
}

// Writes the eight digits of a value below 10^8, most significant first: its halves of four digits, then their
// pairs, then the digits, each split in every lane of one word at once on a little-endian machine.
inline void writeEightDigits(std::uint32_t value, std::uint8_t* out)
{
    if constexpr (std::endian::native == std::endian::little) {
        const Word halves = value / 10'000 | Word{value % 10'000} << 32;
        const Word hundreds = ((halves * 5'243) >> 19) & 0x0000007F'0000007FULL; // v / 100 for v below 10^4
        const Word pairs = hundreds | (halves - 100 * hundreds) << 16;
        const Word tens = ((pairs * 103) >> 10) & 0x000F000F'000F000FULL; // v / 10 for v below 100
        const Word digits = tens | (pairs - 10 * tens) << 8;
        std::memcpy(out, &digits, sizeof digits);
        return;
    }
    for (std::size_t t = 8; t-- > 0; value /= 10)
        out[t] = static_cast<std::uint8_t>(value % 10);
}

// Writes the nineteen digits of a value below 10^19, leading zeros included.
inline void writeNineteenDigits(Word value, std::uint8_t* out)
{
    constexpr Word Scale8 = 100'000'000;
    const Word low16 = value % (Scale8 * Scale8);
    const auto top = static_cast<std::uint32_t>(value / (Scale8 * Scale8));
    out[0] = static_cast<std::uint8_t>(top / 100);
    out[1] = static_cast<std::uint8_t>(top / 10 % 10);
    out[2] = static_cast<std::uint8_t>(top % 10);
    writeEightDigits(static_cast<std::uint32_t>(low16 / Scale8), out + 3);
    writeEightDigits(static_cast<std::uint32_t>(low16 % Scale8), out + 11);
}

// Writes a group of nineteen digits below position, the top group of a value without its leading zeros, so that the
// bytes above the value stay as they are; returns the new position.
inline std::uint8_t* writeGroup(Word group, bool top, std::uint8_t* position)
{
    if (!top) {
        position -= DigitsPerWord;
        writeNineteenDigits(group, position);
        return position;
    }
    std::array<std::uint8_t, DigitsPerWord> digits{};
    writeNineteenDigits(group, digits.data());
    const auto first = std::find_if(digits.begin(), digits.end(), [](std::uint8_t d) { return d != 0; });
    position -= digits.end() - first;
    std::copy(first, digits.end(), position);
    return position;
}

} // namespace longnum::words
