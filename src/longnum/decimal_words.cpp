#include "longnum/decimal_words.h"

#include "longnum/word_digits.h"

#include <algorithm>

namespace longnum::decimal_words {

namespace {

using words::high;
using words::trimmedSize;

constexpr Word Base = words::WordDecimalBase;
constexpr auto GroupWidth = static_cast<std::ptrdiff_t>(words::DigitsPerWord);

// group[0..size) /= divisor for a non-zero divisor below the base; returns the remainder.
Word divideBySmall(Word* group, std::size_t size, Word divisor)
{
    Word rest = 0;
    for (std::size_t i = size; i-- > 0;) {
        const UInt128 value = UInt128{rest} * Base + group[i];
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
        const UInt128 rest = UInt128{u[n]} * Base + u[n - 1] - UInt128{qHat} * top;
        rHatBeyondBase = rest >= Base;
        rHat = static_cast<Word>(rest);
    } else {
        const UInt128 numerator = UInt128{u[n]} * Base + u[n - 1];
        qHat = words::divideWide(high(numerator), static_cast<Word>(numerator), top, rHat);
    }
    while (!rHatBeyondBase && UInt128{qHat} * next > UInt128{rHat} * Base + u[n - 2]) {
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
    std::array<Word, MaxGroups> quotient;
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
        Word productHigh = high(UInt128{qHat} * vSplit[i]);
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

// Writes the nineteen digits of a group into the slot of out that ends at slotEnd (an offset from its start); the
// digits that fall outside out, leading zeros above it or zeros read in below the value, are dropped.
void writeGroupClipped(Word group, std::ptrdiff_t slotEnd, std::span<std::uint8_t> out)
{
    const std::ptrdiff_t slot = slotEnd - GroupWidth;
    const auto size = static_cast<std::ptrdiff_t>(out.size());
    if (slot >= 0 && slotEnd <= size) {
        words::writeNineteenDigits(group, out.data() + slot);
        return;
    }
    std::array<std::uint8_t, words::DigitsPerWord> digits;
    words::writeNineteenDigits(group, digits.data());
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(slot, 0);
    const std::ptrdiff_t last = std::min(slotEnd, size);
    std::copy(digits.begin() + (first - slot), digits.begin() + (last - slot), out.begin() + first);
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
    std::size_t length = 0;
    if (value.size > 0) {
        auto slotEnd = static_cast<std::ptrdiff_t>(out.size() + zerosBelow);
        for (std::size_t i = 0; i < value.size; ++i, slotEnd -= GroupWidth)
            writeGroupClipped(value.group[i], slotEnd, out);
        length = (value.size - 1) * words::DigitsPerWord + words::significantDigitsOf(value.group[value.size - 1])
                 - zerosBelow;
    }
    std::fill_n(out.begin(), out.size() - length, std::uint8_t{0});
    return length;
}

void divideInPlace(DecimalNumber& value, const DecimalNumber& divisor, DecimalNumber& quotient)
{
    const std::size_t n = divisor.size;
    if (value.size < n) {
        quotient.size = 0;
        return;
    }
    const std::size_t m = value.size - n;
    Word* u = value.group.data();
    if (n == 1) {
        std::copy_n(u, value.size, quotient.group.begin());
        u[0] = divideBySmall(quotient.group.data(), value.size, divisor.group[0]);
        quotient.size = trimmedSize(quotient.group.data(), value.size);
        value.size = trimmedSize(u, 1);
        return;
    }
    u[value.size] = 0;
    const Word* v = divisor.group.data();
    const std::array<Word, MaxGroups> vSplit = splitQuotients(v, n);
    for (std::size_t j = m + 1; j-- > 0;) {
        Word qHat = estimateQuotient(u + j, n, v[n - 1], v[n - 2]);
        if (qHat != 0 && !subtractMultiple(u + j, v, vSplit.data(), n, qHat))
            --qHat;
        quotient.group[j] = qHat;
    }
    quotient.size = trimmedSize(quotient.group.data(), m + 1);
    value.size = trimmedSize(u, n);
}

} // namespace longnum::decimal_words
