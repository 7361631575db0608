// The answer key, byte for byte: a change of the derivation cannot pass unnoticed.

#include "support/task_test_support.h"

#include "support/scratch_files.h"
#include "tasks/task_items.h"
#include "tasks/variant.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GoldenStudents;
using testing_support::GoldenWord;

std::string golden(const char* name)
{
    return testing_support::readText(std::string(RSADESK_TASKS_GOLDEN_DIR) + "/" + name);
}

} // namespace

TEST(AnswerKey, GoldenWithTheProgram)
{
    const std::string csv = tasks::answersCsv(tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {}));
    EXPECT_EQ(csv, golden("answers_tool.csv"));
    EXPECT_EQ(tasks::answersCsv(tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {})), csv);
}

TEST(AnswerKey, GoldenByHand)
{
    EXPECT_EQ(tasks::answersCsv(tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Hand, {})),
              golden("answers_hand.csv"));
}

TEST(AnswerKey, NamesAndFormsOfTheValues)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, {"Иванов Иван"}, tasks::Level::Tool, {});
    const auto items = tasks::taskItems(set, set.variants.front());
    ASSERT_EQ(items.size(), 6u);
    const auto names = [](const std::vector<tasks::NamedValue>& values) {
        std::string joined;
        for (const tasks::NamedValue& value : values)
            joined += value.name + ' ';
        return joined;
    };
    EXPECT_EQ(names(items[0].given) + "/ " + names(items[0].answer), "P Q S / R phi X ");
    EXPECT_EQ(names(items[1].given) + "/ " + names(items[1].answer), "A M / X ");
    EXPECT_EQ(names(items[2].given) + "/ " + names(items[2].answer), "X N M / Y ");
    EXPECT_EQ(names(items[3].given) + "/ " + names(items[3].answer), "R S m bytes / c ");
    EXPECT_EQ(names(items[4].given) + "/ " + names(items[4].answer), "R X c / m bytes ");
    EXPECT_EQ(names(items[5].given) + "/ " + names(items[5].answer), "R S file / P Q X text ");
    EXPECT_EQ(items[5].given[2].value, "files/" + set.variants.front().code + ".rsa");
    EXPECT_EQ(tasks::blockBytes(0x434241), "414243"); // "ABC": the first byte is the least significant
}
