#pragma once

// Internal to the long arithmetic: numbers as 64-bit words (least significant first) with their comparison,
// difference and division, for the modular power (binary_power.h) and the congruence solver. Conversion from and to
// the one-digit-per-byte form is exact.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace longnum::words {

using Word = std::uint64_t;

// A modular power takes a modulus and a base of up to 99 digits: 6 words.
inline constexpr std::size_t MaxModulusWords = 6;
// 200 decimal digits need 11 words; the square of a modulus's radix, 2^(128·6), needs 13.
inline constexpr std::size_t MaxWords = 2 * MaxModulusWords + 1;

// size counts words up to the highest non-zero one (0 for zero).
struct WordNumber {
    std::array<Word, MaxWords> word{};
    std::size_t size = 0;
};

// -1, 0 or 1 as a[0..n) is below, equal to or above b[0..n).
inline int compareWords(const Word* a, const Word* b, std::size_t n)
{
    for (std::size_t i = n; i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

// a[0..n) -= b[0..n); returns the borrow out of the top.
inline Word subtractWords(Word* a, const Word* b, std::size_t n)
{
    Word borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Word d = a[i] - b[i];
        const Word nextBorrow = (a[i] < b[i]) | (d < borrow);
        a[i] = d - borrow;
        borrow = nextBorrow;
    }
    return borrow;
}

// digits: most significant first, each 0..9, at most 200 of them.
WordNumber fromDigits(std::span<const std::uint8_t> digits);

// Writes the value right-aligned so that its units digit is the last byte of out, and returns its number of
// significant digits. out must hold them; bytes above them are left as they are.
std::size_t toDigits(const WordNumber& value, std::span<std::uint8_t> out);

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const WordNumber& a, const WordNumber& b);

// a - b for a not below b.
WordNumber subtract(const WordNumber& a, const WordNumber& b);

// divisor is not zero.
void divide(const WordNumber& dividend, const WordNumber& divisor, WordNumber& quotient, WordNumber& remainder);

// (a · b) mod modulus for a below a non-zero modulus and any b: the product may need twice the words of a
// WordNumber, so it is reduced where it is formed.
WordNumber multiplyModulo(const WordNumber& a, const WordNumber& b, const WordNumber& modulus);

} // namespace longnum::words
