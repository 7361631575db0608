// What the sheets say: the tasks with their givens and room for the answers, the answer key with the tables behind
// the answers by hand and the key check with the program.

#include "support/task_test_support.h"

#include "steps/euclid_steps.h"
#include "tasks/sheets.h"
#include "tasks/variant.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tasks::LineStyle;
using testing_support::GoldenStudents;
using testing_support::GoldenWord;

std::vector<std::string> linesOf(const tasks::Sheet& sheet, LineStyle style)
{
    std::vector<std::string> lines;
    for (const tasks::SheetPart& part : sheet.parts)
        if (const auto* line = std::get_if<tasks::SheetLine>(&part); line && line->style == style)
            lines.push_back(line->text);
    return lines;
}

std::vector<tasks::SheetTable> tablesOf(const tasks::Sheet& sheet)
{
    std::vector<tasks::SheetTable> tables;
    for (const tasks::SheetPart& part : sheet.parts)
        if (const auto* table = std::get_if<tasks::SheetTable>(&part))
            tables.push_back(*table);
    return tables;
}

bool hasLine(const std::vector<std::string>& lines, std::string_view text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

} // namespace

TEST(Sheets, TheTaskSheetGivesTheTasksAndRoomForTheAnswers)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Hand, {});
    const tasks::Variant& variant = set.variants.front();
    const tasks::Sheet sheet = tasks::taskSheet(set, variant);
    EXPECT_EQ(linesOf(sheet, LineStyle::Title), std::vector<std::string>{"Учебный RSA: задания"});
    EXPECT_EQ(linesOf(sheet, LineStyle::Info),
              (std::vector<std::string>{"Студент: Иванов Иван", "Вариант " + variant.code + " · уровень «Вручную»"}));
    EXPECT_EQ(
        linesOf(sheet, LineStyle::Heading),
        (std::vector<std::string>{"Задание 1. Ключ RSA", "Задание 2. Обратный элемент", "Задание 3. Степень по модулю",
                                  "Задание 4. Шифрование блока", "Задание 5. Расшифровка блока"}));
    EXPECT_EQ(linesOf(sheet, LineStyle::AnswerRoom),
              (std::vector<std::string>{"R =", "φ =", "X =", "X =", "Y =", "c =", "m ="}));
    const std::vector<std::string> numbers = linesOf(sheet, LineStyle::Numbers);
    EXPECT_TRUE(hasLine(numbers, "P = " + std::to_string(variant.key.p) + "    Q = " + std::to_string(variant.key.q)
                                     + "    S = " + std::to_string(variant.key.s)));
    EXPECT_TRUE(tablesOf(sheet).empty());
    EXPECT_TRUE(linesOf(sheet, LineStyle::Answer).empty());
}

TEST(Sheets, LongNumbersStandAloneInGroupsOfThree)
{
    const tasks::TaskSet set =
        tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {tasks::Kind::Inverse});
    const tasks::Variant& variant = set.variants.front();
    const std::vector<std::string> numbers = linesOf(tasks::taskSheet(set, variant), LineStyle::Numbers);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1], "M = " + steps::numberText(variant.inverse.m, 3, steps::Digits::Grouped));
}

TEST(Sheets, TheAnswerSheetByHandShowsTheSteps)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Hand, {});
    const tasks::Variant& variant = set.variants.front();
    const tasks::Sheet sheet = tasks::answerSheet(set, variant);
    const std::vector<tasks::SheetTable> tables = tablesOf(sheet);
    ASSERT_EQ(tables.size(), 5u);
    const steps::EuclidSteps keySteps(variant.key.s, variant.key.phi);
    EXPECT_EQ(tables[0].titles, (std::vector<std::string>{"Шаг", "Частное q", "Остаток r", "Коэффициент x"}));
    EXPECT_EQ(tables[0].rows.size(), keySteps.rowCount());
    EXPECT_EQ(tables[4].titles.size(), 4u); // square and multiply
    EXPECT_TRUE(hasLine(linesOf(sheet, LineStyle::Answer),
                        "R = " + steps::numberText(variant.key.r, 3, steps::Digits::Grouped)
                            + "    φ = " + steps::numberText(variant.key.phi, 3, steps::Digits::Grouped)
                            + "    X = " + steps::numberText(variant.key.x, 3, steps::Digits::Grouped)));
    EXPECT_TRUE(hasLine(linesOf(sheet, LineStyle::Numbers), "X^N mod M = " + std::to_string(variant.decrypt.m)));
}

TEST(Sheets, TheAnswerSheetWithTheProgramShowsTheKeyCheckAndTheText)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {});
    const tasks::Variant& variant = set.variants.front();
    const tasks::Sheet sheet = tasks::answerSheet(set, variant);
    EXPECT_TRUE(tablesOf(sheet).empty());
    const std::vector<std::string> notes = linesOf(sheet, LineStyle::Note);
    EXPECT_TRUE(hasLine(notes, "Проверка: S·X mod φ = 1"));
    EXPECT_TRUE(hasLine(notes, "P = " + std::to_string(variant.key.p) + " — простое"));
    EXPECT_TRUE(hasLine(linesOf(sheet, LineStyle::Answer), "текст = «" + variant.breaking->text + "»"));
    const std::vector<std::string> numbers = linesOf(sheet, LineStyle::Numbers);
    EXPECT_TRUE(numbers.back().ends_with("    файл = " + variant.breaking->fileName)) << numbers.back();
}
