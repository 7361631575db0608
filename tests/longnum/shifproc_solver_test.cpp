#include "long_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace longnum;
using namespace testing_support;

namespace {

const std::string Solved = "Решено ПРАВИЛЬНО";
const std::string NoSolution = "Уравнение не имеет решения";
const std::string DivisionByZero = "Dividik: деление на ноль";

struct SolverCase {
    const char* label;
    std::string a;
    std::string m;
    std::string x; // digits inside the length
    bool err;
    Messages messages;
};

TEST(Reshenie, SolvesTheCongruenceAndChecksTheAnswer)
{
    const std::vector<SolverCase> cases = {
        {"two steps", "3", "7", "5", false, {}},
        {"three steps", "5", "7", "3", false, {}},
        {"A = 10, M = 21", "10", "21", "19", false, {}},
        {"one step", "1", "5", "1", false, {}},
        {"A above M", "7", "3", "1", false, {}},
        {"A above M, even steps", "8", "3", "2", false, {}},
        {"first quotient 0", "100", "3", "1", false, {}},
        {"key example", "17", "120", "113", false, {}},
        {"not coprime: the candidate is computed, the check fails", "4", "6", "5", true, {}},
        {"M = 1 never checks", "1", "1", "1", true, {}},
        {"typed leading zeros work as values", "007", "008", "7", false, {}},
        {"A = 0", "0", "7", "1", true, {DivisionByZero}},
        {"M = 0", "3", "0", "1", true, {DivisionByZero}},
        {"M = 0 with typed zeros", "3", "00", "1", true, {DivisionByZero}},
        {"A of 150 digits reduces before the check", "1" + std::string(149, '0'), "7", "3", false, {}},
        {"A of 200 digits above a small M", "1" + std::string(199, '0'), "7", "5", false, {}},
        {"A a multiple of M", "12", "3", "3", true, {}},
        {"the check needs more than 200 digits",
         "1" + std::string(98, '0') + "1",
         std::string(100, '9') + "7",
         "67961165048543689320388349514563106796116504854368932038834951456310679611650485436893203883495145630",
         false,
         {}},
        {"A and M of 200 digits, A = M - 1",
         std::string(199, '9') + "8",
         std::string(200, '9'),
         std::string(199, '9') + "8",
         false,
         {}},
    };
    for (const SolverCase& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHooks hooks;
        const Long a = longOf(c.a);
        const Long m = longOf(c.m);
        Long x = longOf("4444");
        bool err = !c.err;
        Reshenie(a.digits, m.digits, x.digits, a.length, m.length, x.length, err);
        if (!c.x.empty()) {
            EXPECT_EQ(digitsOf(x), c.x);
            EXPECT_EQ(x.length, static_cast<std::int64_t>(c.x.size()));
        }
        EXPECT_TRUE(cleanAboveLength(x.digits, x.length));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(hooks.messages, c.messages);
        EXPECT_EQ(hooks.verdicts, Messages{c.err ? NoSolution : Solved});
    }
}

} // namespace
