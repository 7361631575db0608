#pragma once

// Internal to the long arithmetic: nineteen decimal digits in a 64-bit word and back, and the divisions of two words
// by one that both word engines use.

#include "longnum/binary_words.h"
#include "longnum/int128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

inline Word sixteenDigitsPortable(const std::uint8_t* digits)
{
    return eightDigits(digits) * 100'000'000 + eightDigits(digits + 8);
}

#if defined(__SSE2__)
// The same in vector lanes: digit pairs, then fours, then eights, each by one multiply-and-add of neighbouring lanes.
inline Word sixteenDigitsSse2(const std::uint8_t* digits)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digits));
    const __m128i zero = _mm_setzero_si128();
    const __m128i tenAndOne = _mm_set1_epi32(0x0001'000A);
    const __m128i pairs = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), tenAndOne),
                                          _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), tenAndOne));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x0001'0064));
    const __m128i eights = _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_set1_epi32(0x0001'2710));
    const auto high = static_cast<std::uint32_t>(_mm_cvtsi128_si32(eights));
    const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(eights, 4)));
    return Word{high} * 100'000'000 + low;
}
#endif

// The value of sixteen digits, most significant first.
inline Word sixteenDigits(const std::uint8_t* digits)
{
#if defined(__SSE2__)
    return sixteenDigitsSse2(digits);
#else
    return sixteenDigitsPortable(digits);
#endif
}

// The value of count digits, at most nineteen.
inline Word digitsValue(const std::uint8_t* digits, std::size_t count)
{
    if (count == DigitsPerWord) {
        const Word top = digits[0] * 100U + digits[1] * 10U + digits[2];
        return top * 10'000'000'000'000'000 + sixteenDigits(digits + 3);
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

inline Word high(UInt128 value) { return static_cast<Word>(value >> 64); }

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
    const UInt128 dividend = (UInt128{highPart} << 64) | low;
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
    const UInt128 estimate = UInt128{reciprocal} * highPart + ((UInt128{highPart + 1} << 64) | low);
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
inline constexpr Word DecimalBaseReciprocal = static_cast<Word>(~UInt128{0} / WordDecimalBase);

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

inline void writeSixteenDigitsPortable(Word value, std::uint8_t* out)
{
    writeEightDigits(static_cast<std::uint32_t>(value / 100'000'000), out);
    writeEightDigits(static_cast<std::uint32_t>(value % 100'000'000), out + 8);
}

#if defined(__SSE2__)
// The same in vector lanes: both halves split into fours, pairs and digits at once.
inline void writeSixteenDigitsSse2(Word value, std::uint8_t* out)
{
    const __m128i eights =
        _mm_set_epi64x(static_cast<long long>(value % 100'000'000), static_cast<long long>(value / 100'000'000));
    // v / 10^4 for v below 10^8 is (v · 3518437209) >> 45.
    const __m128i highFours =
        _mm_srli_epi64(_mm_mul_epu32(eights, _mm_set1_epi32(static_cast<int>(3'518'437'209U))), 45);
    const __m128i lowFours = _mm_sub_epi32(eights, _mm_mul_epu32(highFours, _mm_set1_epi32(10'000)));
    const __m128i fours = _mm_or_si128(highFours, _mm_slli_epi64(lowFours, 32));
    const __m128i highPairs = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5'243)), 3); // v / 100
    const __m128i lowPairs = _mm_sub_epi16(fours, _mm_mullo_epi16(highPairs, _mm_set1_epi16(100)));
    const __m128i pairs = _mm_or_si128(highPairs, _mm_slli_epi32(lowPairs, 16));
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6'554)); // v / 10 for v below 100
    const __m128i units = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(tens, _mm_slli_epi16(units, 8)));
}
#endif

// Writes the sixteen digits of a value below 10^16, leading zeros included.
inline void writeSixteenDigits(Word value, std::uint8_t* out)
{
#if defined(__SSE2__)
    writeSixteenDigitsSse2(value, out);
#else
    writeSixteenDigitsPortable(value, out);
#endif
}

// The three digits of each value below 1000 in the first three bytes of four, as memory holds them.
inline constexpr std::array<std::array<std::uint8_t, 4>, 1000> ThreeDigits = [] {
    std::array<std::array<std::uint8_t, 4>, 1000> digits{};
    for (std::size_t value = 0; value < digits.size(); ++value)
        digits[value] = {static_cast<std::uint8_t>(value / 100), static_cast<std::uint8_t>(value / 10 % 10),
                         static_cast<std::uint8_t>(value % 10), 0};
    return digits;
}();

// Writes the nineteen digits of a value below 10^19, leading zeros included: the top three as four bytes, whose last
// the next sixteen overwrite.
inline void writeNineteenDigits(Word value, std::uint8_t* out)
{
    constexpr Word Scale16 = 10'000'000'000'000'000;
    std::memcpy(out, ThreeDigits[value / Scale16].data(), 4);
    writeSixteenDigits(value % Scale16, out + 3);
}

inline constexpr std::array<Word, DigitsPerWord + 1> PowersOfTen = [] {
    std::array<Word, DigitsPerWord + 1> power{};
    power[0] = 1;
    for (std::size_t t = 1; t < power.size(); ++t)
        power[t] = power[t - 1] * 10;
    return power;
}();

// The number of significant digits of a non-zero value: 1233 / 4096 lies just above log10(2).
inline std::size_t significantDigitsOf(Word value)
{
    const auto estimate = static_cast<std::size_t>(std::bit_width(value)) * 1233 >> 12;
    return estimate + 1 - (value < PowersOfTen[estimate] ? 1 : 0);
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
