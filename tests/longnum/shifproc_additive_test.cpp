#include "long_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace longnum;
using namespace testing_support;

namespace {

struct SumCase {
    const char* label;
    Long x;
    Long y;
    std::int64_t shift;
    std::string digits;
    bool err;
    Messages messages;
};

TEST(SummaLong, AddsTheShiftedSecondOperandWithoutNormalisingTheLength)
{
    const std::string nines(199, '9');
    const std::vector<SumCase> cases = {
        {"carry into a new position", longOf("999"), longOf("1"), 0, "1000", false, {}},
        {"shift 2", longOf("5"), longOf("3"), 2, "305", false, {}},
        {"shift 1", longOf("12"), longOf("34"), 1, "352", false, {}},
        {"zeros", longOf("0"), longOf("0"), 0, "0", false, {}},
        {"zero shifted past the first operand keeps its places", longOf("123"), longOf("0"), 3, "0123", false, {}},
        {"leading zeros of an operand stay in the length", longOf("007"), longOf("5"), 0, "012", false, {}},
        {"longest carry chain", longOf(nines), longOf("1"), 0, "1" + std::string(199, '0'), false, {}},
        {"empty first operand takes the second", longOf("", 0), longOf("42"), 0, "42", false, {}},
        {"operand of 200 digits is refused",
         longOf(std::string(200, '1')),
         longOf("1"),
         0,
         "1",
         true,
         {"Summa_Long: допустимая длина числа 200 превышена: 200  1"}},
        {"second operand of 200 digits is refused",
         longOf("1"),
         longOf(std::string(200, '1')),
         0,
         "1",
         true,
         {"Summa_Long: допустимая длина числа 200 превышена: 1  200"}},
        {"nothing to add", longOf("", 0), longOf("", 0), 0, "1", true, {"Summa_Long: MaxN <= 0 "}},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        Long z = longOf("5555");
        bool err = !c.err;
        Summa_Long(c.x.digits, c.y.digits, z.digits, c.x.length, c.y.length, c.shift, z.length, err);
        EXPECT_TRUE(leaves(z, err, hooks.messages, {c.digits, c.err, c.messages}));
    }
}

TEST(SummaLong, ResultLengthBeyondTheArrayIsTheRangeError)
{
    const Long x = longOf(std::string(199, '9'));
    Long z;
    bool err = false;
    // MaxN = 200 with a final carry: the carry digit has no room.
    EXPECT_THROW(Summa_Long(x.digits, x.digits, z.digits, 199, 199, 1, z.length, err), RangeError);
    // MaxN above 200.
    EXPECT_THROW(Summa_Long(Long_One, Long_One, z.digits, 1, 1, 200, z.length, err), RangeError);
    // MaxN that does not fit 16 bits unsigned.
    EXPECT_THROW(Summa_Long(Long_One, Long_One, z.digits, -5, -5, 0, z.length, err), RangeError);
    // MaxN = 200 without a carry fits exactly.
    Summa_Long(Long_One, Long_One, z.digits, 1, 1, 199, z.length, err);
    EXPECT_EQ(z.length, 200);
    EXPECT_EQ(digitsOf(z), "1" + std::string(198, '0') + "1");
}

TEST(SummaLong, AcceptsItsOwnResultLengthAsInput)
{
    Long acc = longOf("95");
    Long z;
    bool err = false;
    z.length = acc.length;
    Summa_Long(acc.digits, longOf("7").digits, z.digits, z.length, 1, 0, z.length, err);
    EXPECT_EQ(digitsOf(z), "102");
}

struct DifferenceCase {
    const char* label;
    Long x;
    Long y;
    std::string digits;
    std::int64_t length;
    bool negative;
    bool err;
    Messages messages;
};

TEST(Raznost2Long, SubtractsAndNormalisesOrReportsANegativeDifference)
{
    const std::vector<DifferenceCase> cases = {
        {"borrow", longOf("100"), longOf("1"), "99", 2, false, false, {}},
        {"long borrow", longOf("1000"), longOf("999"), "1", 1, false, false, {}},
        {"plain", longOf("987"), longOf("123"), "864", 3, false, false, {}},
        {"negative", longOf("5"), longOf("7"), "1", 1, true, false, {}},
        {"equal", longOf("5"), longOf("5"), "0", 1, false, false, {}},
        {"equal values of different lengths end with length 0", longOf("00"), longOf("0"), "", 0, false, false, {}},
        {"leading zeros decide by length, the borrow is dropped",
         longOf("007"),
         longOf("8"),
         "999",
         3,
         false,
         false,
         {}},
        {"shorter first operand is negative by length", longOf("9"), longOf("01"), "1", 1, true, false, {}},
        {"length 0", longOf("", 0), longOf("1"), "1", 1, false, true, {"Raznost2_Long: неверная длина числа 0  1"}},
        {"length 200",
         longOf("1"),
         longOf(std::string(200, '1')),
         "1",
         1,
         false,
         true,
         {"Raznost2_Long: неверная длина числа 1  200"}},
        {"negative length",
         longOf("1", -3),
         longOf("1"),
         "1",
         1,
         false,
         true,
         {"Raznost2_Long: неверная длина числа -3  1"}},
    };
    for (const DifferenceCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        Long z = longOf("5555");
        bool negative = !c.negative;
        bool err = !c.err;
        Raznost2_Long(c.x.digits, c.y.digits, z.digits, c.x.length, c.y.length, z.length, negative, err);
        EXPECT_EQ(z.length, c.length);
        EXPECT_EQ(digitsOf(z), c.digits);
        EXPECT_TRUE(cleanAboveLength(z.digits, z.length));
        EXPECT_EQ(negative, c.negative);
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(hooks.messages, c.messages);
    }
}

} // namespace
