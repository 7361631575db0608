// Numbers for the step tables are read as the calculator dialogs read their edits.

#include "support/recording_hooks.h"

#include "longnum/range_error.h"
#include "steps/number_input.h"
#include "steps/step_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using steps::readNumber;

namespace {

TEST(NumberInput, ReadsAsTheDialogsRead)
{
    struct Case {
        std::string text;
        std::optional<std::string> value;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"17", "17", {}},
        {"  120 ", "120", {}},
        {"007", "7", {}},
        {"", "0", {}},
        {"   ", "0", {}},
        {std::string(200, '9'), std::string(200, '9'), {}},
        {"12a", std::nullopt, {"Ошибка в 3-й позиции числа"}},
        {"-5", std::nullopt, {"Ошибка в 1-й позиции числа"}},
        {"1 0", std::nullopt, {"Ошибка в 2-й позиции числа"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::RecordingHooks hooks;
        const std::optional<mpz_class> number = readNumber(c.text);
        ASSERT_EQ(number.has_value(), c.value.has_value());
        if (number) {
            EXPECT_EQ(number->get_str(), *c.value);
        }
        EXPECT_EQ(hooks.messages, c.messages);
    }
}

TEST(NumberInput, MoreThanTwoHundredDigitsIsTheRangeError)
{
    EXPECT_THROW(readNumber(std::string(201, '1')), longnum::RangeError);
}

// A field of a step window: the same reading, and a refusal that names the field in place of the reader's message.
TEST(NumberInput, ANamedFieldIsNamedInItsRefusal)
{
    struct Case {
        std::string name;
        std::string text;
        std::optional<std::string> value;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"M", " 120 ", "120", ""},
        {"A", "", "0", ""},
        {"N", std::string(200, '9'), std::string(200, '9'), ""},
        {"A", "12a", std::nullopt, "A: Ошибка в 3-й позиции числа"},
        {"M", "-5", std::nullopt, "M: Ошибка в 1-й позиции числа"},
        {"N", std::string(201, '1'), std::nullopt, "N: больше 200 цифр"},
        {"X", "  " + std::string(201, '0') + " ", std::nullopt, "X: больше 200 цифр"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::RecordingHooks hooks;
        try {
            const mpz_class number = steps::readNamedNumber(c.name, c.text);
            ASSERT_TRUE(c.value);
            EXPECT_EQ(number.get_str(), *c.value);
        } catch (const steps::InputError& refused) {
            EXPECT_FALSE(c.value);
            EXPECT_EQ(refused.what(), c.refusal);
        }
        EXPECT_TRUE(hooks.messages.empty());
    }
}

} // namespace
