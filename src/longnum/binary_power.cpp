#include "longnum/binary_power.h"

#include "longnum/word_digits.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace longnum::words {

namespace {

template <std::size_t N>
using Residue = std::array<Word, N>;

// t[0..2N) = a·b.
template <std::size_t N>
void product(const Residue<N>& a, const Residue<N>& b, Word* t)
{
    std::fill_n(t, 2 * N, Word{0});
    for (std::size_t i = 0; i < N; ++i) {
        Word carry = 0;
        for (std::size_t j = 0; j < N; ++j) {
            const UInt128 s = UInt128{a[i]} * b[j] + t[i + j] + carry;
            t[i + j] = static_cast<Word>(s);
            carry = high(s);
        }
        t[i + N] = carry;
    }
}

// t[0..2N) = a·a: each cross product once, doubled, then the squares of the words.
template <std::size_t N>
void square(const Residue<N>& a, Word* t)
{
    std::fill_n(t, 2 * N, Word{0});
    for (std::size_t i = 0; i + 1 < N; ++i) {
        Word carry = 0;
        for (std::size_t j = i + 1; j < N; ++j) {
            const UInt128 s = UInt128{a[i]} * a[j] + t[i + j] + carry;
            t[i + j] = static_cast<Word>(s);
            carry = high(s);
        }
        t[i + N] = carry;
    }
    Word shifted = 0;
    for (std::size_t k = 0; k < 2 * N; ++k) {
        const Word next = t[k] >> 63;
        t[k] = (t[k] << 1) | shifted;
        shifted = next;
    }
    Word carry = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const UInt128 lowSum = UInt128{a[i]} * a[i] + t[2 * i] + carry;
        t[2 * i] = static_cast<Word>(lowSum);
        const UInt128 highSum = UInt128{t[2 * i + 1]} + high(lowSum);
        t[2 * i + 1] = static_cast<Word>(highSum);
        carry = high(highSum);
    }
}

template <std::size_t N>
Residue<N> residueOf(const WordNumber& value)
{
    Residue<N> residue{};
    std::copy_n(value.word.begin(), std::min(value.size, N), residue.begin());
    return residue;
}

template <std::size_t N>
WordNumber numberOf(const Residue<N>& residue)
{
    WordNumber value;
    std::copy_n(residue.begin(), N, value.word.begin());
    value.size = trimmedSize(value.word.data(), N);
    return value;
}

// The remainder of 2^(64·power) modulo a modulus.
WordNumber radixPowerRemainder(const WordNumber& modulus, std::size_t power)
{
    WordNumber radixPower;
    radixPower.word[power] = 1;
    radixPower.size = power + 1;
    WordNumber quotient;
    WordNumber remainder;
    divide(radixPower, modulus, quotient, remainder);
    return remainder;
}

// Montgomery multiplication with radix 2^(64·N) for an odd modulus of N words; residues stay below the modulus.
template <std::size_t N>
class MontgomeryRing {
public:
    explicit MontgomeryRing(const WordNumber& modulus)
        : m_modulus(residueOf<N>(modulus)), m_radixSquared(residueOf<N>(radixPowerRemainder(modulus, 2 * N)))
    {
        Word inverse = m_modulus[0]; // correct to 3 bits; Newton's step doubles them
        for (int step = 0; step < 6; ++step)
            inverse *= 2 - m_modulus[0] * inverse;
        m_negativeInverse = 0 - inverse;
    }

    Residue<N> enter(const Residue<N>& value) const { return multiply(value, m_radixSquared); }
    Residue<N> leave(const Residue<N>& value) const
    {
        Word t[2 * N] = {};
        std::copy_n(value.begin(), N, t);
        return reduce(t);
    }
    Residue<N> multiply(const Residue<N>& a, const Residue<N>& b) const
    {
        Word t[2 * N];
        product<N>(a, b, t);
        return reduce(t);
    }
    Residue<N> squared(const Residue<N>& a) const
    {
        Word t[2 * N];
        square<N>(a, t);
        return reduce(t);
    }

private:
    // t·2^(-64·N) mod modulus for t below modulus · 2^(64·N).
    Residue<N> reduce(Word* t) const
    {
        Word carryOut = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const Word m = t[i] * m_negativeInverse;
            Word carry = 0;
            for (std::size_t j = 0; j < N; ++j) {
                const UInt128 s = UInt128{m} * m_modulus[j] + t[i + j] + carry;
                t[i + j] = static_cast<Word>(s);
                carry = high(s);
            }
            const UInt128 s = UInt128{t[i + N]} + carry + carryOut;
            t[i + N] = static_cast<Word>(s);
            carryOut = high(s);
        }
        Residue<N> result;
        std::copy_n(t + N, N, result.begin());
        if (carryOut != 0 || compareWords(result.data(), m_modulus.data(), N) >= 0)
            subtractWords(result.data(), m_modulus.data(), N);
        return result;
    }

    Residue<N> m_modulus;
    Residue<N> m_radixSquared;
    Word m_negativeInverse;
};

// a·b mod 2^(64·words), a and b of at least that many words.
void lowProduct(const Word* a, const Word* b, Word* out, std::size_t words)
{
    std::fill_n(out, words, Word{0});
    for (std::size_t i = 0; i < words; ++i) {
        Word carry = 0;
        for (std::size_t j = 0; i + j < words; ++j) {
            const UInt128 s = UInt128{a[i]} * b[j] + out[i + j] + carry;
            out[i + j] = static_cast<Word>(s);
            carry = high(s);
        }
    }
}

// Products modulo 2^bits on N words, for the even factor of a modulus.
template <std::size_t N>
class PowerOfTwoRing {
public:
    explicit PowerOfTwoRing(std::size_t bits) : m_topMask(bits % 64 == 0 ? ~Word{0} : (Word{1} << (bits % 64)) - 1) {}

    Residue<N> enter(const Residue<N>& value) const { return masked(value); }
    Residue<N> leave(const Residue<N>& value) const { return value; }
    Residue<N> multiply(const Residue<N>& a, const Residue<N>& b) const
    {
        Residue<N> t;
        lowProduct(a.data(), b.data(), t.data(), N);
        return masked(t);
    }
    Residue<N> squared(const Residue<N>& a) const { return multiply(a, a); }

private:
    Residue<N> masked(Residue<N> value) const
    {
        value[N - 1] &= m_topMask;
        return value;
    }

    Word m_topMask;
};

int windowWidth(int bits)
{
    if (bits > 64)
        return 5;
    if (bits > 24)
        return 4;
    return bits > 6 ? 3 : 1;
}

// Left-to-right sliding window over the exponent's bits, with the odd powers of the base in a table.
template <class Ring, std::size_t N>
Residue<N> slidingWindowPower(const Ring& ring, const Residue<N>& base, UInt128 exponent)
{
    const auto isSet = [exponent](int bit) { return ((exponent >> bit) & 1U) != 0; };
    const int bits =
        128
        - (high(exponent) != 0 ? std::countl_zero(high(exponent)) : 64 + std::countl_zero(static_cast<Word>(exponent)));
    const int width = windowWidth(bits);
    std::array<Residue<N>, 16> oddPowers;
    oddPowers[0] = ring.enter(base);
    const Residue<N> baseSquared = ring.squared(oddPowers[0]);
    for (std::size_t k = 1; k < (std::size_t{1} << (width - 1)); ++k)
        oddPowers[k] = ring.multiply(oddPowers[k - 1], baseSquared);
    Residue<N> result{};
    bool started = false;
    for (int bit = bits - 1; bit >= 0;) {
        if (!isSet(bit)) {
            result = ring.squared(result);
            --bit;
            continue;
        }
        int low = std::max(bit - width + 1, 0);
        while (!isSet(low))
            ++low;
        const auto window = static_cast<std::size_t>((exponent >> low) & ((UInt128{1} << (bit - low + 1)) - 1));
        if (started) {
            for (int k = low; k <= bit; ++k)
                result = ring.squared(result);
            result = ring.multiply(result, oddPowers[window >> 1]);
        } else {
            result = oddPowers[window >> 1];
            started = true;
        }
        bit = low - 1;
    }
    return ring.leave(result);
}

// Calls work with the word count as a constant from 1 to MaxModulusWords.
template <class Work>
WordNumber withWordCount(std::size_t words, const Work& work)
{
    switch (words) {
    case 1:
        return work(std::integral_constant<std::size_t, 1>{});
    case 2:
        return work(std::integral_constant<std::size_t, 2>{});
    case 3:
        return work(std::integral_constant<std::size_t, 3>{});
    case 4:
        return work(std::integral_constant<std::size_t, 4>{});
    case 5:
        return work(std::integral_constant<std::size_t, 5>{});
    default:
        return work(std::integral_constant<std::size_t, MaxModulusWords>{});
    }
}

// base^exponent mod an odd modulus above 1.
WordNumber oddModulusPower(const WordNumber& base, UInt128 exponent, const WordNumber& modulus)
{
    WordNumber reduced = base;
    if (base.size >= modulus.size) {
        WordNumber quotient;
        divide(base, modulus, quotient, reduced);
    }
    return withWordCount(modulus.size, [&](auto words) {
        constexpr std::size_t N = decltype(words)::value;
        return numberOf<N>(slidingWindowPower(MontgomeryRing<N>(modulus), residueOf<N>(reduced), exponent));
    });
}

std::size_t wordsForBits(std::size_t bits) { return (bits + 63) / 64; }

// base^exponent mod 2^bits.
WordNumber powerOfTwoPower(const WordNumber& base, UInt128 exponent, std::size_t bits)
{
    return withWordCount(wordsForBits(bits), [&](auto words) {
        constexpr std::size_t N = decltype(words)::value;
        return numberOf<N>(slidingWindowPower(PowerOfTwoRing<N>(bits), residueOf<N>(base), exponent));
    });
}

// odd^-1 mod 2^(64·words) by Newton's iteration, which doubles the correct bits each step.
std::array<Word, MaxModulusWords> inverseModRadix(const WordNumber& odd, std::size_t words)
{
    std::array<Word, MaxModulusWords> inverse{};
    inverse[0] = odd.word[0]; // correct to 3 bits
    for (std::size_t correctBits = 3; correctBits < 64 * words; correctBits *= 2) {
        std::array<Word, MaxModulusWords> product{};
        lowProduct(odd.word.data(), inverse.data(), product.data(), words);
        // 2 - odd·inverse
        Word borrow = 0;
        for (std::size_t i = 0; i < words; ++i) {
            const Word two = i == 0 ? 2 : 0;
            const Word d = two - product[i] - borrow;
            borrow = (two < product[i]) | (two - product[i] < borrow);
            product[i] = d;
        }
        std::array<Word, MaxModulusWords> next{};
        lowProduct(inverse.data(), product.data(), next.data(), words);
        inverse = next;
    }
    return inverse;
}

// For an even modulus 2^k·m with m odd: the power modulo m and modulo 2^k joined by the Chinese remainder theorem,
// r = r_m + m·((r_2 - r_m)·m^-1 mod 2^k), which lies below the modulus.
WordNumber evenModulusPower(const WordNumber& base, UInt128 exponent, const WordNumber& modulus)
{
    std::size_t zeroWords = 0;
    while (modulus.word[zeroWords] == 0)
        ++zeroWords;
    const auto zeroBits = static_cast<unsigned>(std::countr_zero(modulus.word[zeroWords]));
    const std::size_t bits = 64 * zeroWords + zeroBits;
    WordNumber odd;
    for (std::size_t i = zeroWords; i < modulus.size; ++i)
        odd.word[i - zeroWords] =
            (modulus.word[i] >> zeroBits)
            | (zeroBits != 0 && i + 1 < modulus.size ? modulus.word[i + 1] << (64 - zeroBits) : 0);
    odd.size = trimmedSize(odd.word.data(), modulus.size - zeroWords);
    const WordNumber lowPower = powerOfTwoPower(base, exponent, bits);
    if (odd.size == 1 && odd.word[0] == 1)
        return lowPower;
    const WordNumber oddPower = oddModulusPower(base, exponent, odd);
    const std::size_t words = wordsForBits(bits);
    std::array<Word, MaxModulusWords> difference{};
    Word borrow = 0;
    for (std::size_t i = 0; i < words; ++i) {
        const Word d = lowPower.word[i] - oddPower.word[i];
        const Word nextBorrow = (lowPower.word[i] < oddPower.word[i]) | (d < borrow);
        difference[i] = d - borrow;
        borrow = nextBorrow;
    }
    std::array<Word, MaxModulusWords> factor{};
    lowProduct(difference.data(), inverseModRadix(odd, words).data(), factor.data(), words);
    if (bits % 64 != 0)
        factor[words - 1] &= (Word{1} << (bits % 64)) - 1;
    WordNumber result = oddPower;
    for (std::size_t i = 0; i < words; ++i) {
        Word carry = 0;
        for (std::size_t j = 0; j < odd.size; ++j) {
            const UInt128 s = UInt128{factor[i]} * odd.word[j] + result.word[i + j] + carry;
            result.word[i + j] = static_cast<Word>(s);
            carry = high(s);
        }
        for (std::size_t k = i + odd.size; carry != 0 && k < MaxWords; ++k) {
            const UInt128 s = UInt128{result.word[k]} + carry;
            result.word[k] = static_cast<Word>(s);
            carry = high(s);
        }
    }
    result.size = trimmedSize(result.word.data(), modulus.size);
    return result;
}

} // namespace

WordNumber powerModulo(const WordNumber& base, UInt128 exponent, const WordNumber& modulus)
{
    return modulus.word[0] % 2 == 1 ? oddModulusPower(base, exponent, modulus)
                                    : evenModulusPower(base, exponent, modulus);
}

} // namespace longnum::words
