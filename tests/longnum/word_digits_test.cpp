#include "longnum/word_digits.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

using longnum::words::Word;

std::array<std::uint8_t, 16> digitsOf(Word value)
{
    std::array<std::uint8_t, 16> digits{};
    for (std::size_t t = digits.size(); t-- > 0; value /= 10)
        digits[t] = static_cast<std::uint8_t>(value % 10);
    return digits;
}

// Values below 10^16 where the lanes meet: all nines, single digits, round numbers, and random ones.
std::vector<Word> sixteenDigitValues()
{
    std::vector<Word> values{0,
                             1,
                             9,
                             10,
                             99'999'999,
                             100'000'000,
                             9'999'999'999'999'999,
                             1'000'000'000'000'000,
                             9'999'000'099'990'000,
                             1'234'567'890'123'456};
    std::mt19937_64 random(16);
    for (int i = 0; i < 20'000; ++i)
        values.push_back(random() % 10'000'000'000'000'000);
    return values;
}

TEST(WordDigits, SignificantDigitsAroundEachPowerOfTen)
{
    Word power = 1;
    for (std::size_t digits = 1; digits <= longnum::words::DigitsPerWord; ++digits, power *= 10) {
        EXPECT_EQ(longnum::words::significantDigitsOf(power), digits) << power;
        EXPECT_EQ(longnum::words::significantDigitsOf(power * 10 - 1), digits) << power;
        if (power > 1) {
            EXPECT_EQ(longnum::words::significantDigitsOf(power - 1), digits - 1) << power;
        }
    }
    EXPECT_EQ(longnum::words::significantDigitsOf(~Word{0}), 20U);
}

#if defined(__SSE2__)
TEST(WordDigits, VectorPathsAgreeWithThePortableOnes)
{
    for (const Word value : sixteenDigitValues()) {
        const auto digits = digitsOf(value);
        EXPECT_EQ(longnum::words::sixteenDigitsSse2(digits.data()), value);
        EXPECT_EQ(longnum::words::sixteenDigitsPortable(digits.data()), value);
        std::array<std::uint8_t, 16> vector{};
        std::array<std::uint8_t, 16> portable{};
        longnum::words::writeSixteenDigitsSse2(value, vector.data());
        longnum::words::writeSixteenDigitsPortable(value, portable.data());
        EXPECT_EQ(vector, digits) << value;
        EXPECT_EQ(portable, digits) << value;
    }
}
#endif

} // namespace
