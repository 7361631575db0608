#include "longnum/binary_words.h"

#include "longnum/word_digits.h"

#include <algorithm>
#include <bit>

namespace longnum::words {

namespace {

// Divides word[0..size) by divisor in place and returns the remainder.
Word divideBySingle(Word* word, std::size_t size, Word divisor)
{
    Word rest = 0;
    for (std::size_t i = size; i-- > 0;)
        word[i] = divideWide(rest, word[i], divisor, rest);
    return rest;
}

// Knuth's algorithm D on a normalised divisor v[0..n), n >= 2, top bit set: u[0..m+n] (u[m+n] the extra top word)
// becomes the remainder in its low n words, the quotient goes to q[0..m].
void divideNormalised(Word* u, std::size_t m, const Word* v, std::size_t n, Word* q)
{
    const Word top = v[n - 1];
    const Word next = v[n - 2];
    const Word reciprocal = reciprocalOf(top);
    for (std::size_t j = m + 1; j-- > 0;) {
        Word qHat = 0;
        Word rHat = 0;
        bool rHatOverflows = false;
        if (u[j + n] >= top) {
            // The estimate would not fit a word: start from the largest word, with its remainder.
            qHat = ~Word{0};
            const UInt128 r = ((UInt128{u[j + n]} << 64) | u[j + n - 1]) - UInt128{qHat} * top;
            rHatOverflows = high(r) != 0;
            rHat = static_cast<Word>(r);
        } else {
            qHat = divideByReciprocal(u[j + n], u[j + n - 1], top, reciprocal, rHat);
        }
        while (!rHatOverflows && UInt128{qHat} * next > ((UInt128{rHat} << 64) | u[j + n - 2])) {
            --qHat;
            const Word before = rHat;
            rHat += top;
            rHatOverflows = rHat < before;
        }
        Word carry = 0;
        Word borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const UInt128 p = UInt128{qHat} * v[i] + carry;
            carry = high(p);
            const auto low = static_cast<Word>(p);
            const Word d = u[i + j] - low;
            const Word nextBorrow = (u[i + j] < low) | (d < borrow);
            u[i + j] = d - borrow;
            borrow = nextBorrow;
        }
        const UInt128 owed = UInt128{carry} + borrow;
        const bool negative = UInt128{u[j + n]} < owed;
        u[j + n] = static_cast<Word>(u[j + n] - owed);
        if (negative) {
            --qHat;
            Word addCarry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const UInt128 s = UInt128{u[i + j]} + v[i] + addCarry;
                u[i + j] = static_cast<Word>(s);
                addCarry = high(s);
            }
            u[j + n] += addCarry;
        }
        q[j] = qHat;
    }
}

// Knuth's division of dividend[0..size), size at least divisor.size, by a non-zero divisor: the quotient's
// size - divisor.size + 1 words go to quotient.
void divideWords(const Word* dividend, std::size_t size, const WordNumber& divisor, Word* quotient,
                 WordNumber& remainder)
{
    const std::size_t n = divisor.size;
    remainder = WordNumber{};
    if (n == 1) {
        std::copy_n(dividend, size, quotient);
        remainder.word[0] = divideBySingle(quotient, size, divisor.word[0]);
        remainder.size = trimmedSize(remainder.word.data(), 1);
        return;
    }
    const int shift = std::countl_zero(divisor.word[n - 1]);
    // Every word that is read is written first.
    std::array<Word, MaxWords> v;
    std::array<Word, 2 * MaxWords + 1> u;
    for (std::size_t i = n; i-- > 0;)
        v[i] = (divisor.word[i] << shift) | (shift != 0 && i > 0 ? divisor.word[i - 1] >> (64 - shift) : 0);
    u[size] = shift != 0 ? dividend[size - 1] >> (64 - shift) : 0;
    for (std::size_t i = size; i-- > 0;)
        u[i] = (dividend[i] << shift) | (shift != 0 && i > 0 ? dividend[i - 1] >> (64 - shift) : 0);
    divideNormalised(u.data(), size - n, v.data(), n, quotient);
    for (std::size_t i = 0; i < n; ++i)
        remainder.word[i] = (u[i] >> shift) | (shift != 0 ? u[i + 1] << (64 - shift) : 0);
    remainder.size = trimmedSize(remainder.word.data(), n);
}

} // namespace

WordNumber fromDigits(std::span<const std::uint8_t> digits)
{
    WordNumber value;
    const auto addScaled = [&value](Word group, Word scale) {
        Word carry = group;
        for (std::size_t i = 0; i < value.size; ++i) {
            const UInt128 s = UInt128{value.word[i]} * scale + carry;
            value.word[i] = static_cast<Word>(s);
            carry = high(s);
        }
        if (carry != 0)
            value.word[value.size++] = carry;
    };
    const std::size_t lead = digits.size() % DigitsPerWord;
    Word scale = 1;
    for (std::size_t t = 0; t < lead; ++t)
        scale *= 10;
    addScaled(digitsValue(digits.data(), lead), scale);
    for (std::size_t position = lead; position < digits.size(); position += DigitsPerWord)
        addScaled(digitsValue(&digits[position], DigitsPerWord), WordDecimalBase);
    return value;
}

std::size_t toDigits(const WordNumber& value, std::span<std::uint8_t> out)
{
    WordNumber rest = value;
    std::uint8_t* position = out.data() + out.size();
    while (rest.size != 0) {
        Word group = 0;
        for (std::size_t i = rest.size; i-- > 0;)
            rest.word[i] = divideByDecimalBase(group, rest.word[i], group);
        rest.size = trimmedSize(rest.word.data(), rest.size);
        position = writeGroup(group, rest.size == 0, position);
    }
    return static_cast<std::size_t>(out.data() + out.size() - position);
}

int compare(const WordNumber& a, const WordNumber& b)
{
    if (a.size != b.size)
        return a.size < b.size ? -1 : 1;
    return compareWords(a.word.data(), b.word.data(), a.size);
}

WordNumber subtract(const WordNumber& a, const WordNumber& b)
{
    WordNumber difference = a;
    subtractWords(difference.word.data(), b.word.data(), a.size);
    difference.size = trimmedSize(difference.word.data(), a.size);
    return difference;
}

void divide(const WordNumber& dividend, const WordNumber& divisor, WordNumber& quotient, WordNumber& remainder)
{
    quotient = WordNumber{};
    if (dividend.size < divisor.size) {
        remainder = dividend;
        return;
    }
    divideWords(dividend.word.data(), dividend.size, divisor, quotient.word.data(), remainder);
    quotient.size = trimmedSize(quotient.word.data(), dividend.size - divisor.size + 1);
}

WordNumber multiplyModulo(const WordNumber& a, const WordNumber& b, const WordNumber& modulus)
{
    // The product may need twice the words of a WordNumber.
    std::array<Word, 2 * MaxWords> t{};
    for (std::size_t i = 0; i < a.size; ++i) {
        Word carry = 0;
        for (std::size_t j = 0; j < b.size; ++j) {
            const UInt128 s = UInt128{a.word[i]} * b.word[j] + t[i + j] + carry;
            t[i + j] = static_cast<Word>(s);
            carry = high(s);
        }
        t[i + b.size] = carry;
    }
    const std::size_t size = trimmedSize(t.data(), a.size + b.size);
    WordNumber remainder;
    if (size < modulus.size) {
        std::copy_n(t.begin(), size, remainder.word.begin());
        remainder.size = size;
        return remainder;
    }
    std::array<Word, 2 * MaxWords> quotient{};
    divideWords(t.data(), size, modulus, quotient.data(), remainder);
    return remainder;
}

} // namespace longnum::words
