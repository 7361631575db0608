#include "longnum/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace longnum;

namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

struct ParseCase {
    std::string text;
    std::int64_t value;   // when accepted
    std::size_t errorPos; // 0 when accepted
    bool outOfRange = false;
};

TEST(IntText, ParsesDecimalAndHexadecimalWithinTheSigned64BitRange)
{
    const std::vector<ParseCase> cases = {
        {"0", 0, 0},
        {"12345", 12345, 0},
        {"   42", 42, 0},
        {"+7", 7, 0},
        {"-7", -7, 0},
        {"007", 7, 0},
        {"$1F", 31, 0},
        {"$ff", 255, 0},
        {"x10", 16, 0},
        {"X10", 16, 0},
        {"0x1f", 31, 0},
        {"0XAb", 171, 0},
        {"-$10", -16, 0},
        {"  +0x7fffffffffffffff", Max, 0},
        {"9223372036854775807", Max, 0},
        {"-9223372036854775808", Min, 0},
        {"-0x8000000000000000", Min, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const Int64Parse parsed = parseInt64Text(c.text);
        EXPECT_EQ(parsed.errorPos, 0U);
        EXPECT_EQ(parsed.value, c.value);
        EXPECT_EQ(textToInt64(c.text), c.value);
    }
}

TEST(IntText, RefusesAndGivesThePositionWhereReadingStopped)
{
    const std::vector<ParseCase> cases = {
        {"", 0, 1},
        {"   ", 0, 4}, // blanks only: the length plus 1
        {"-", 0, 2},   // ends too early
        {"$", 0, 2},
        {"0x", 0, 3},
        {"12a4", 0, 3},
        {"12 ", 0, 3}, // nothing may follow
        {"- 5", 0, 2},
        {"1 000", 0, 2},
        {"\t5", 0, 1}, // only blanks may lead
        {"3.5", 0, 2},
        {"$1G", 0, 3},
        {"12x", 0, 3},                        // a prefix only at the start
        {"9223372036854775808", 0, 19, true}, // one past the largest value
        {"-9223372036854775809", 0, 20, true},
        {"$8000000000000000", 0, 17, true}, // hexadecimal keeps the signed range
        {"99999999999999999999999", 0, 19, true},
        {"99999999999999999999999a", 0, 19}, // too large, but no number either
        {"$FFFFFFFFFFFFFFFFFG", 0, 17},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const Int64Parse parsed = parseInt64Text(c.text);
        EXPECT_EQ(parsed.errorPos, c.errorPos);
        EXPECT_EQ(parsed.outOfRange, c.outOfRange);
        EXPECT_THROW(textToInt64(c.text), ConversionError);
    }
}

TEST(IntText, ConversionErrorNamesTheText)
{
    try {
        textToInt64("12a");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "«12a» не является целым числом");
    }
}

TEST(IntText, WritesPlainDecimal)
{
    EXPECT_EQ(int64ToText(0), "0");
    EXPECT_EQ(int64ToText(-42), "-42");
    EXPECT_EQ(int64ToText(Max), "9223372036854775807");
    EXPECT_EQ(int64ToText(Min), "-9223372036854775808");
    for (const std::int64_t value : {std::int64_t{1}, std::int64_t{-1}, std::int64_t{4294967295}, Min, Max})
        EXPECT_EQ(textToInt64(int64ToText(value)), value);
}

} // namespace
