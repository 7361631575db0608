#include "long_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace longnum;
using namespace testing_support;

namespace {

TEST(LongConstants, OneAndZeroHaveOnlyTheirUnitsDigit)
{
    EXPECT_EQ(digitsOf(Long_One, 200), std::string(199, '0') + "1");
    EXPECT_EQ(digitsOf(Long_Zero, 200), std::string(200, '0'));
}

TEST(DigitAccessor, IndexesOneToTwoHundredAndRefusesTheRest)
{
    TLongDigits digits;
    digits[1] = 4;
    digits[200] = 7;
    EXPECT_EQ(digits.digits.front(), 4);
    EXPECT_EQ(digits.digits.back(), 7);
    EXPECT_THROW(digits[0], RangeError);
    EXPECT_THROW(digits[201], RangeError);
    const TLongDigits& constant = digits;
    EXPECT_THROW(static_cast<void>(constant[-1]), RangeError);
    try {
        digits[0] = 1;
    } catch (const RangeError& error) {
        EXPECT_STREQ(error.what(), "Range check error");
    }
}

TEST(CheckedNarrow, KeepsEveryValueTheNarrowTypeHoldsAndRefusesTheRest)
{
    EXPECT_EQ(checkedNarrow<std::uint8_t>(255), 255);
    EXPECT_EQ(checkedNarrow<std::uint16_t>(0), 0);
    EXPECT_EQ(checkedNarrow<std::int8_t>(-128), -128);
    EXPECT_EQ(checkedNarrow<std::int16_t>(-1), -1);
    EXPECT_THROW(static_cast<void>(checkedNarrow<std::uint8_t>(256)), RangeError);
    EXPECT_THROW(static_cast<void>(checkedNarrow<std::uint16_t>(-1)), RangeError);
    EXPECT_THROW(static_cast<void>(checkedNarrow<std::int8_t>(128)), RangeError);
    EXPECT_THROW(static_cast<void>(checkedNarrow<std::int8_t>(-129)), RangeError);
}

TEST(RequireFits, PassesWhatTheNarrowTypeHoldsAndRefusesTheRest)
{
    EXPECT_NO_THROW(requireFits<std::uint8_t>(0));
    EXPECT_NO_THROW(requireFits<std::uint8_t>(255));
    EXPECT_NO_THROW(requireFits<std::uint16_t>(65535));
    EXPECT_THROW(requireFits<std::uint8_t>(256), RangeError);
    EXPECT_THROW(requireFits<std::uint16_t>(-1), RangeError);
    EXPECT_THROW(requireFits<std::uint16_t>(65536), RangeError);
}

TEST(RequireIndex, PassesOneTo200AndRefusesTheRest)
{
    EXPECT_NO_THROW(TLongDigits::requireIndex(1));
    EXPECT_NO_THROW(TLongDigits::requireIndex(MaxLong));
    EXPECT_THROW(TLongDigits::requireIndex(0), RangeError);
    EXPECT_THROW(TLongDigits::requireIndex(MaxLong + 1), RangeError);
    EXPECT_THROW(TLongDigits::requireIndex(-1), RangeError);
}

TEST(ObnulLong, ClearsEveryDigitAndSetsLengthOne)
{
    Long x = longOf("98765");
    bool err = true;
    Obnul_Long(x.digits, x.length, err);
    EXPECT_EQ(x.digits, Long_Zero);
    EXPECT_EQ(x.length, 1);
    EXPECT_FALSE(err);
}

struct CopyCase {
    const char* label;
    Long source;
    std::int64_t length;
    std::string digits;
    std::int64_t resultLength;
    bool err;
    Messages messages;
};

TEST(KopiaLong, CopiesOnlyTheLowPositionsOfTheGivenLength)
{
    const std::string full(200, '7');
    const std::vector<CopyCase> cases = {
        {"plain", longOf("123"), 3, "123", 3, false, {}},
        {"shorter length drops the high digit", longOf("123"), 2, "23", 2, false, {}},
        {"all 200 digits", longOf(full), 200, full, 200, false, {}},
        {"length 0 gives the empty number", longOf("5"), 0, "", 0, false, {}},
        {"length 201 is refused", longOf("5"), 201, "1", 1, true, {"Ошибка: порядок числа >200"}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        Long y = longOf("999");
        bool err = !c.err;
        Kopia_Long(y.digits, c.source.digits, y.length, c.length, err);
        EXPECT_EQ(y.length, c.resultLength);
        EXPECT_EQ(digitsOf(y), c.digits);
        EXPECT_TRUE(cleanAboveLength(y.digits, y.length));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(hooks.messages, c.messages);
    }
}

struct CompareCase {
    Long x;
    Long y;
    std::int64_t expected;
};

TEST(SravnLong, DecidesByLengthFirstThenByDigits)
{
    const std::vector<CompareCase> cases = {
        {longOf("12"), longOf("9"), 1},        {longOf("9"), longOf("12"), -1},
        {longOf("45"), longOf("46"), -1},      {longOf("46"), longOf("46"), 0},
        {longOf("007"), longOf("8"), 1}, // lengths decide: 007 counts three positions
        {longOf("", 0), longOf("", 0), 0},     {longOf(std::string(200, '9')), longOf(std::string(200, '9')), 0},
        {longOf("5", 250), longOf("5", 3), 1}, // unequal lengths are never checked
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(digitsOf(c.x.digits, std::min<std::int64_t>(c.x.length, 200)) + " vs "
                     + digitsOf(c.y.digits, std::min<std::int64_t>(c.y.length, 200)));
        bool err = true;
        EXPECT_EQ(Sravn_Long(c.x.digits, c.y.digits, c.x.length, c.y.length, err), c.expected);
        EXPECT_FALSE(err);
    }
}

TEST(SravnLong, EqualLengthsOutsideTheArrayAreTheRangeError)
{
    bool err = false;
    EXPECT_THROW(Sravn_Long(Long_One, Long_One, 201, 201, err), RangeError);
    EXPECT_THROW(Sravn_Long(Long_One, Long_One, -1, -1, err), RangeError);
}

TEST(NolLong, OnlyTheLengthOneZeroIsZero)
{
    EXPECT_TRUE(Nol_Long(Long_Zero, 1));
    EXPECT_FALSE(Nol_Long(Long_Zero, 2)); // 00
    EXPECT_FALSE(Nol_Long(Long_Zero, 0));
    EXPECT_FALSE(Nol_Long(longOf("5").digits, 1));
    EXPECT_TRUE(Nol_Long(longOf("50").digits, 1)); // only the units digit is looked at
}

struct ReadCase {
    std::string text;
    std::string digits;
    std::int64_t length;
    bool err;
    Messages messages;
};

TEST(VvodLongiWin, ReadsDecimalDigitsAndRefusesAnythingElseAtItsPosition)
{
    const std::vector<ReadCase> cases = {
        {"12345", "12345", 5, false, {}},
        {"", "0", 1, false, {}},
        {"   ", "0", 1, false, {}},
        {" 0042 ", "0042", 4, false, {}},
        {"\t\r\n7\n", "7", 1, false, {}},
        {std::string(200, '3'), std::string(200, '3'), 200, false, {}},
        {"12a4", "1", 1, true, {"Ошибка в 3-й позиции числа"}},
        {"-7", "1", 1, true, {"Ошибка в 1-й позиции числа"}},
        {"1 000", "1", 1, true, {"Ошибка в 2-й позиции числа"}},
        {"  3.5", "1", 1, true, {"Ошибка в 2-й позиции числа"}},
        {"12\xd0\x99", "1", 1, true, {"Ошибка в 3-й позиции числа"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        RecordingHooks hooks;
        Long x = longOf("987654321");
        bool err = !c.err;
        Vvod_Longi_Win(c.text, x.digits, x.length, err);
        EXPECT_EQ(digitsOf(x), c.digits);
        EXPECT_EQ(x.length, c.length);
        EXPECT_TRUE(cleanAboveLength(x.digits, x.length));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(hooks.messages, c.messages);
    }
}

TEST(VvodLongiWin, MoreThanTwoHundredDigitsIsTheRangeError)
{
    Long x = longOf("5");
    bool err = false;
    EXPECT_THROW(Vvod_Longi_Win(std::string(201, '1'), x.digits, x.length, err), RangeError);
    EXPECT_EQ(x.length, 1);
    EXPECT_FALSE(err);
}

struct ShowCase {
    Long x;
    std::string text;
    bool err;
    Messages messages;
};

TEST(Pokaz, WritesEveryDigitInsideTheLength)
{
    const std::vector<ShowCase> cases = {
        {longOf("12345"), "12345", false, {}},
        {longOf("001"), "001", false, {}},
        {longOf("", 0), "", false, {}},
        {longOf(std::string(200, '8')), std::string(200, '8'), false, {}},
        {longOf("5", 201), "111", true, {"Ошибка - Pokaz: nX > MaxLong, nX = 201"}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingHooks hooks;
        std::string text = "old";
        bool err = !c.err;
        Pokaz(c.x.digits, c.x.length, text, err);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(hooks.messages, c.messages);
    }
    std::string text;
    bool err = false;
    EXPECT_THROW(Pokaz(Long_One, -1, text, err), RangeError);
}

struct ConvertCase {
    std::int64_t value;
    std::string digits;
    bool err;
    Messages messages;
};

TEST(Preobr, ConvertsOneToTwoTo32MinusOneWithExactDigitCounts)
{
    const std::vector<ConvertCase> cases = {
        {1, "1", false, {}},
        {9, "9", false, {}},
        {10, "10", false, {}},
        {999, "999", false, {}},
        {1000, "1000", false, {}},
        {999999999, "999999999", false, {}},
        {1000000000, "1000000000", false, {}},
        {4294967295, "4294967295", false, {}},
        {0, "1", true, {"Preobr: XX = 0 "}},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.value);
        RecordingHooks hooks;
        Long y = longOf("77777777777");
        bool err = !c.err;
        Preobr(c.value, y.digits, y.length, err);
        EXPECT_TRUE(leaves(y, err, hooks.messages, {c.digits, c.err, c.messages}));
    }
    for (const std::int64_t outside : {std::int64_t{4294967296}, std::int64_t{-1}}) {
        Long y;
        bool err = false;
        EXPECT_THROW(Preobr(outside, y.digits, y.length, err), RangeError) << outside;
    }
}

TEST(Preobr, EveryPowerOfTenAndItsPredecessorGetsItsExactLength)
{
    std::int64_t power = 10;
    for (std::int64_t digits = 2; digits <= 9; ++digits, power *= 10) {
        Long y;
        bool err = false;
        Preobr(power, y.digits, y.length, err);
        EXPECT_EQ(y.length, digits);
        EXPECT_EQ(digitsOf(y), std::to_string(power));
        Preobr(power - 1, y.digits, y.length, err);
        EXPECT_EQ(y.length, digits - 1);
        EXPECT_EQ(digitsOf(y), std::to_string(power - 1));
    }
}

} // namespace
