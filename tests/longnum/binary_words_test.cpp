#include "longnum/binary_power.h"
#include "longnum/binary_words.h"

#include "support/test_environment.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using longnum::words::WordNumber;

WordNumber wordsOf(const mpz_class& value)
{
    std::vector<std::uint8_t> digits;
    for (const char digit : value.get_str(10))
        digits.push_back(static_cast<std::uint8_t>(digit - '0'));
    return longnum::words::fromDigits(digits);
}

std::string textOf(const WordNumber& value)
{
    std::array<std::uint8_t, 240> digits{};
    const std::size_t length = longnum::words::toDigits(value, digits);
    std::string text;
    for (std::size_t i = digits.size() - length; i < digits.size(); ++i)
        text += static_cast<char>('0' + digits[i]);
    return text.empty() ? "0" : text;
}

class WordOracle : public ::testing::Test {
protected:
    // Random digits, or a value next to a power of 2^64 (carries and borrows through whole words), or one whose
    // words are all ones.
    mpz_class number(std::size_t maxDigits)
    {
        switch (m_random() % 5) {
        case 0:
            return (mpz_class(1) << static_cast<unsigned>(64 * (1 + m_random() % 5))) - 1 + m_random() % 3;
        case 1:
            return (mpz_class(1) << static_cast<unsigned>(1 + m_random() % (maxDigits * 3))) - 1;
        default: {
            std::string text;
            for (std::size_t i = 1 + m_random() % maxDigits; i > 0; --i)
                text += static_cast<char>('0' + m_random() % 10);
            return mpz_class(text, 10);
        }
        }
    }

    // An exponent of exactly `bits` binary digits (1 to 128): the top one, the others random.
    mpz_class exponentOf(unsigned bits)
    {
        const std::uint64_t high = m_random();
        const std::uint64_t low = m_random();
        const mpz_class random = (mpz_class(high) << 64) + low;
        return (mpz_class(1) << (bits - 1)) + (random >> (129 - bits));
    }

    std::uint64_t m_seed = testing_support::testSeed(64);
    std::mt19937_64 m_random{m_seed};
};

TEST_F(WordOracle, DigitsDivisionAndPowerAgreeWithGmp)
{
    const int rounds = testing_support::soakRequested() ? 2000000 : 20000;
    for (int round = 0; round < rounds; ++round) {
        const mpz_class a = number(200);
        const mpz_class b = number(99);
        ASSERT_EQ(textOf(wordsOf(a)), a.get_str()) << "seed " << m_seed;
        if (b == 0)
            continue;
        WordNumber quotient;
        WordNumber remainder;
        longnum::words::divide(wordsOf(a), wordsOf(b), quotient, remainder);
        ASSERT_EQ(textOf(quotient), mpz_class(a / b).get_str()) << a << " / " << b << ", seed " << m_seed;
        ASSERT_EQ(textOf(remainder), mpz_class(a % b).get_str()) << a << " / " << b << ", seed " << m_seed;
        if (b == 1 || mpz_sizeinbase(a.get_mpz_t(), 10) > 99)
            continue;
        const auto exponentBits = static_cast<unsigned>(1 + m_random() % 99);
        const mpz_class exponent = exponentOf(exponentBits);
        mpz_class expected;
        mpz_powm(expected.get_mpz_t(), a.get_mpz_t(), exponent.get_mpz_t(), b.get_mpz_t());
        const mpz_class low = exponent & ((mpz_class(1) << 64) - 1);
        const mpz_class top = exponent >> 64;
        const longnum::UInt128 wide = (longnum::UInt128{top.get_ui()} << 64) | static_cast<std::uint64_t>(low.get_ui());
        ASSERT_EQ(textOf(longnum::words::powerModulo(wordsOf(a), wide, wordsOf(b))), expected.get_str())
            << a << " ^ " << exponent << " mod " << b << ", seed " << m_seed;
    }
}

} // namespace
