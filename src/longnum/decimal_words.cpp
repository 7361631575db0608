#include "longnum/decimal_words.h"

#include "longnum/word_digits.h"

#include <algorithm>

namespace longnum::decimal_words {

namespace {

using words::high;
using words::trimmedSize;
using words::Wide;

constexpr Word Base = words::WordDecimalBase;

// group[0..size) /= divisor for a non-zero divisor below the base; returns the remainder.
Word divideBySmall(Word* group, std::size_t size, Word divisor)
{
    Word rest = 0;
    for (std::size_t i = size; i-- > 0;) {
        const Wide value = Wide{rest} * Base + group[i];
        group[i] = words::divideWide(high(value), static_cast<Word>(value), divisor, rest);
    }
    return rest;
}

// The estimate of Knuth's step for the top groups u[n], u[n-1], u[n-2] and the divisor's v[n-1], v[n-2]: at most
// one above the true quotient digit.
Word estimateQuotient(const Word* u, std::size_t n, Word top, Word next)
{
    Word qHat = Base - 1;
    Word rHat = 0;
    bool rHatBeyondBase = false;
    if (u[n] >= top) {
        const Wide rest = Wide{u[n]} * Base + u[n - 1] - Wide{qHat} * top;
        rHatBeyondBase = rest >= Base;
        rHat = static_cast<Word>(rest);
    } else {
        const Wide numerator = Wide{u[n]} * Base + u[n - 1];
        qHat = words::divideWide(high(numerator), static_cast<Word>(numerator), top, rHat);
    }
    while (!rHatBeyondBase && Wide{qHat} * next > Wide{rHat} * Base + u[n - 2]) {
        --qHat;
        rHatBeyondBase = rHat >= Base - top;
        rHat += rHatBeyondBase ? 0 : top;
    }
    return qHat;
}

// floor(group · 2^64 / Base) for each group below the base: with it a product by any factor below the base splits
// into base digits by two multiplications and one correction (Shoup's precomputed quotient).
std::array<Word, MaxGroups> splitQuotients(const Word* group, std::size_t size)
{
    std::array<Word, MaxGroups> quotient{};
    for (std::size_t i = 0; i < size; ++i) {
        Word rest = 0;
        quotient[i] = words::divideByDecimalBase(group[i], 0, rest);
    }
    return quotient;
}

// u[0..n] -= qHat·v[0..n); false when that went below zero (then v has been added back once and the caller lowers
// qHat by one). vSplit holds splitQuotients of v.
bool subtractMultiple(Word* u, const Word* v, const Word* vSplit, std::size_t n, Word qHat)
{
    // owed (at most the base) takes the product's high digit and both borrows of a place into the next: one short
    // chain from place to place in place of a carry and a borrow.
    Word owed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // qHat below the base keeps the first remainder below twice the base and within a word.
        Word productHigh = high(Wide{qHat} * vSplit[i]);
        Word low = qHat * v[i] - productHigh * Base;
        if (low >= Base) {
            low -= Base;
            ++productHigh;
        }
        const Word lowBorrow = u[i] < low ? 1 : 0;
        const Word difference = u[i] - low + (lowBorrow != 0 ? Base : 0);
        const Word owedBorrow = difference < owed ? 1 : 0;
        u[i] = difference - owed + (owedBorrow != 0 ? Base : 0);
        owed = productHigh + lowBorrow + owedBorrow;
    }
    if (u[n] >= owed) {
        u[n] -= owed;
        return true;
    }
    Word addCarry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Word room = Base - v[i] - addCarry;
        const Word sum = u[i] >= room ? u[i] - room : u[i] + v[i] + addCarry;
        addCarry = u[i] >= room ? 1 : 0;
        u[i] = sum;
    }
    // The carry out of the add-back cancels the negative top.
    u[n] = u[n] + addCarry - owed;
    return false;
}

// Writes the value right-aligned in out, which holds zeros: where there is room the top group is written whole, its
// leading zeros onto zeros.
std::size_t writeDigits(const DecimalNumber& value, std::span<std::uint8_t> out)
{
    if (value.size == 0)
        return 0;
    std::uint8_t* position = out.data() + out.size();
    for (std::size_t i = 0; i + 1 < value.size; ++i) {
        position -= words::DigitsPerWord;
        words::writeNineteenDigits(value.group[i], position);
    }
    const Word top = value.group[value.size - 1];
    const auto below = static_cast<std::size_t>(out.data() + out.size() - position);
    if (position - out.data() >= static_cast<std::ptrdiff_t>(words::DigitsPerWord))
        words::writeNineteenDigits(top, position - words::DigitsPerWord);
    else
        words::writeGroup(top, true, position);
    return below + words::significantDigitsOf(top);
}

} // namespace

std::size_t zerosToFillTop(std::size_t length)
{
    return (words::DigitsPerWord - length % words::DigitsPerWord) % words::DigitsPerWord;
}

DecimalNumber fromDigits(std::span<const std::uint8_t> digits, std::size_t zerosBelow)
{
    DecimalNumber value;
    std::size_t k = 0;
    std::size_t room = words::DigitsPerWord - zerosBelow;
    Word scale = words::PowersOfTen[zerosBelow];
    for (std::size_t end = digits.size(); end > 0; ++k) {
        const std::size_t length = std::min(end, room);
        end -= length;
        value.group[k] = words::digitsValue(digits.data() + end, length) * scale;
        room = words::DigitsPerWord;
        scale = 1;
    }
    value.size = trimmedSize(value.group.data(), k);
    return value;
}

std::size_t toDigits(const DecimalNumber& value, std::span<std::uint8_t> out, std::size_t zerosBelow)
{
    if (zerosBelow == 0)
        return writeDigits(value, out);
    // The value's trailing zeros are written into a scratch row and left there.
    std::array<std::uint8_t, MaxGroups * words::DigitsPerWord> row{};
    const std::size_t written = writeDigits(value, row);
    if (written == 0)
        return 0;
    const std::size_t length = written - zerosBelow;
    std::copy_n(row.end() - written, length, out.end() - length);
    return length;
}

void divide(const DecimalNumber& dividend, const DecimalNumber& divisor, DecimalNumber& quotient,
            DecimalNumber& remainder)
{
    const std::size_t n = divisor.size;
    quotient = DecimalNumber{};
    if (dividend.size < n) {
        remainder = dividend;
        return;
    }
    const std::size_t m = dividend.size - n;
    remainder = DecimalNumber{};
    if (n == 1) {
        quotient = dividend;
        remainder.group[0] = divideBySmall(quotient.group.data(), dividend.size, divisor.group[0]);
        remainder.size = trimmedSize(remainder.group.data(), 1);
        quotient.size = trimmedSize(quotient.group.data(), dividend.size);
        return;
    }
    std::array<Word, MaxGroups + 1> u{};
    std::copy_n(dividend.group.begin(), dividend.size, u.begin());
    const Word* v = divisor.group.data();
    const std::array<Word, MaxGroups> vSplit = splitQuotients(v, n);
    for (std::size_t j = m + 1; j-- > 0;) {
        Word qHat = estimateQuotient(u.data() + j, n, v[n - 1], v[n - 2]);
        if (qHat != 0 && !subtractMultiple(u.data() + j, v, vSplit.data(), n, qHat))
            --qHat;
        quotient.group[j] = qHat;
    }
    quotient.size = trimmedSize(quotient.group.data(), m + 1);
    std::copy_n(u.begin(), n, remainder.group.begin());
    remainder.size = trimmedSize(remainder.group.data(), n);
}

} // namespace longnum::decimal_words
