#include "long_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace longnum;
using namespace testing_support;

namespace {

struct DivisionCase {
    const char* label;
    Long a;
    Long b;
    std::string quotient;  // digits inside the length
    std::string remainder; // digits inside the length
    bool err;
    Messages messages;
};

TEST(Dividik, GivesQuotientAndRemainder)
{
    const std::string nines198(198, '9');
    const std::string nines200(200, '9');
    const std::vector<DivisionCase> cases = {
        {"worked example", longOf("100"), longOf("7"), "14", "2", false, {}},
        {"dividend below divisor", longOf("123"), longOf("124"), "0", "123", false, {}},
        {"zero dividend", longOf("0"), longOf("5"), "0", "0", false, {}},
        {"equal", longOf("57"), longOf("57"), "1", "0", false, {}},
        {"inner quotient digits of 0", longOf("7000"), longOf("7"), "1000", "0", false, {}},
        {"exact multiple of a power of ten", longOf("12300"), longOf("123"), "100", "0", false, {}},
        {"divisor 1", longOf(nines198), longOf("1"), nines198, "0", false, {}},
        {"dividend of 200 digits", longOf(nines200), longOf("1"), nines200, "0", false, {}},
        {"200 digits by 199",
         longOf(nines200),
         longOf("1" + std::string(197, '0') + "1"),
         "99",
         std::string(196, '9') + "00",
         false,
         {}},
        {"quotient group estimated one too high (add-back)",
         longOf("999999999000000001000000000500000000"),
         longOf("999999999000000001000000001"),
         "999999999",
         "999999999000000000500000001",
         false,
         {}},
        {"same group count, quotient of a whole group",
         longOf("999999999999999999"),
         longOf("1000000000"),
         "999999999",
         "999999999",
         false,
         {}},
        {"same group count, exact quotient from an estimate just below it",
         longOf("999999998999999998"),
         longOf("1000000001"),
         "999999998",
         "0",
         false,
         {}},
        {"typed leading zeros divide as the value", longOf("0100"), longOf("007"), "14", "2", false, {}},
        {"typed leading zeros in a small dividend", longOf("007"), longOf("8"), "0", "7", false, {}},
        {"zero dividend of length 2 by a longer divisor comes back as it is",
         longOf("00"),
         longOf("100"),
         "0",
         "00",
         false,
         {}},
        {"empty dividend comes back empty", longOf("", 0), longOf("5"), "0", "", false, {}},
        {"zero dividend longer than the divisor gives plain zeros", longOf("000"), longOf("7"), "0", "0", false, {}},
        {"zero dividend against a divisor with typed zeros", longOf("00"), longOf("007"), "0", "0", false, {}},
        {"division by zero", longOf("5"), longOf("0"), "1", "1", true, {"Dividik: деление на ноль"}},
        {"division by a zero with typed zeros",
         longOf("12345"),
         longOf("000"),
         "1",
         "1",
         true,
         {"Dividik: деление на ноль"}},
        {"division by the empty number", longOf("5"), longOf("", 0), "1", "1", true, {"Dividik: деление на ноль"}},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        Long q = longOf("4444");
        Long r = longOf("5555");
        bool err = !c.err;
        Dividik(c.a.digits, c.b.digits, q.digits, r.digits, c.a.length, c.b.length, q.length, r.length, err);
        EXPECT_EQ(digitsOf(q), c.quotient);
        EXPECT_EQ(q.length, static_cast<std::int64_t>(c.quotient.size()));
        EXPECT_EQ(digitsOf(r), c.remainder);
        EXPECT_EQ(r.length, static_cast<std::int64_t>(c.remainder.size()));
        EXPECT_TRUE(cleanAboveLength(q.digits, q.length));
        EXPECT_TRUE(cleanAboveLength(r.digits, r.length));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(hooks.messages, c.messages);
    }
}

TEST(Dividik, LengthsOutsideTheArrayAreTheRangeError)
{
    Long q;
    Long r;
    bool err = false;
    EXPECT_THROW(Dividik(Long_One, Long_One, q.digits, r.digits, 201, 1, q.length, r.length, err), RangeError);
    EXPECT_THROW(Dividik(Long_One, Long_One, q.digits, r.digits, 1, -1, q.length, r.length, err), RangeError);
}

} // namespace
