// Marking: the answer key handed in gives full marks; a changed cell, a missing row, an unknown student or task are
// each reported exactly; answers are compared as numbers, bytes and texts.

#include "support/task_test_support.h"

#include "files/csv_writer.h"
#include "tasks/csv_records.h"
#include "tasks/marking.h"
#include "tasks/task_items.h"
#include "tasks/variant.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GoldenStudents;
using testing_support::GoldenWord;
using Lines = std::vector<std::string>;

const tasks::TaskSet& toolSet()
{
    static const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {});
    return set;
}

std::vector<int> totals(const tasks::Marking& marking)
{
    std::vector<int> result;
    for (const tasks::StudentMarks& student : marking.students)
        result.push_back(student.total());
    return result;
}

// The answer key as a class would hand it in, with one record changed by `edit` (return false to drop it).
std::string handedIn(const std::function<bool(std::vector<std::string>&)>& edit = {})
{
    std::string csv;
    for (tasks::CsvRecord& record : tasks::readCsv(tasks::answersCsv(toolSet())))
        if (!edit || record.line == 1 || edit(record.fields))
            csv += files::csvRecord(record.fields);
    return csv;
}

tasks::TaskItem taskOf(tasks::Kind kind, tasks::Level level = tasks::Level::Tool)
{
    const tasks::TaskSet set = tasks::makeTaskSet(GoldenWord, {GoldenStudents.front()}, level, {kind});
    return tasks::taskItems(set, set.variants.front()).front();
}

} // namespace

TEST(Marking, TheAnswerKeyGivesFullMarks)
{
    const tasks::Marking marking = tasks::markAnswers(toolSet(), tasks::answersCsv(toolSet()));
    EXPECT_EQ(totals(marking), (std::vector{6, 6, 6}));
    EXPECT_EQ(marking.notes, Lines{});
    const std::string marks = tasks::marksCsv(marking);
    EXPECT_TRUE(marks.starts_with("student,task,result\r\nИванов Иван,1,1\r\nИванов Иван,2,1\r\n")) << marks;
    EXPECT_NE(marks.find("Иванов Иван,6,1\r\nИванов Иван,total,6\r\nПетрова Анна,1,1\r\n"), std::string::npos);
    EXPECT_TRUE(marks.ends_with("Сидоров Пётр,total,6\r\n"));
}

TEST(Marking, AChangedCellAMissingRowAndAnUnknownStudent)
{
    const std::string answers = handedIn([](std::vector<std::string>& fields) {
                                    if (fields[0] == "Петрова Анна" && fields[1] == "2")
                                        fields[4] = "X=1";
                                    if (fields[0] == "Сидоров Пётр" && fields[1] == "5")
                                        return false;
                                    return true;
                                })
                                + files::csvRecord({"Кузнецов", "1", "key", "", "R=1"});
    const tasks::Marking marking = tasks::markAnswers(toolSet(), answers);
    EXPECT_EQ(totals(marking), (std::vector{6, 5, 5}));
    EXPECT_FALSE(marking.students[1].tasks[1].right);
    EXPECT_TRUE(marking.students[1].tasks[1].answered);
    EXPECT_FALSE(marking.students[2].tasks[4].answered);
    EXPECT_EQ(marking.notes,
              (Lines{"Строка 19: студента «Кузнецов» нет в списке", "«Сидоров Пётр»: нет ответа на задание 5"}));
}

TEST(Marking, UnknownTasksRepeatsAndKindsThatDisagree)
{
    const std::string answers = "student,answer,task,kind,comment\n"
                                "Иванов Иван,1,7,,\n"
                                "Иванов Иван,1,,,\n"
                                "Иванов Иван,X=1,inverse,,\n"
                                "Иванов Иван,X=2,2,,\n"
                                "Иванов Иван,Y=3,3,inverse,\n"
                                ",,,,\n";
    const tasks::Marking marking = tasks::markAnswers(toolSet(), answers);
    EXPECT_EQ(marking.notes, (Lines{
                                 "Строка 2: задания «7» в варианте нет",
                                 "Строка 3: задания «» в варианте нет",
                                 "Строка 5: второй ответ на задание 2; засчитан первый",
                                 "Строка 6: задание 3 в варианте — power, а в строке — inverse",
                                 "«Иванов Иван»: нет ответа на задание 1",
                                 "«Иванов Иван»: нет ответа на задание 4",
                                 "«Иванов Иван»: нет ответа на задание 5",
                                 "«Иванов Иван»: нет ответа на задание 6",
                                 "«Петрова Анна»: ни одного ответа",
                                 "«Сидоров Пётр»: ни одного ответа",
                             }));
    EXPECT_EQ(totals(marking), (std::vector{0, 0, 0}));
}

TEST(Marking, AFileWithoutItsColumnsIsRefused)
{
    EXPECT_THROW(tasks::markAnswers(toolSet(), ""), tasks::TaskError);
    try {
        tasks::markAnswers(toolSet(), "student,task,result\r\n");
        FAIL();
    } catch (const tasks::TaskError& error) {
        EXPECT_STREQ(error.what(), "В первой строке файла ответов нет столбца «answer» (нужны student, task, answer)");
    }
}

struct Answered {
    tasks::Kind kind;
    std::function<std::string(const tasks::TaskItem&)> cell;
    bool right;
    const char* why;
};

TEST(Marking, ValuesAreComparedAsNumbersBytesAndTexts)
{
    using tasks::Kind;
    const auto value = [](const tasks::TaskItem& task, std::size_t i) { return task.answer.at(i).value; };
    const auto grouped = [](std::string digits) {
        for (std::size_t at = digits.size(); at > 3; at -= 3)
            digits.insert(at - 3, " ");
        return digits;
    };
    const std::vector<Answered> cases{
        {Kind::Key, [&](auto& t) { return tasks::joinedValues(t.answer); }, true, "the key's own cell"},
        {Kind::Key, [&](auto& t) { return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2); }, true, "no names"},
        {Kind::Key, [&](auto& t) { return value(t, 0) + ", " + value(t, 1) + ", " + value(t, 2); }, true, "commas"},
        {Kind::Key, [&](auto& t) { return "x = " + value(t, 2) + "; φ=" + value(t, 1) + "; r=" + value(t, 0); }, true,
         "names in any order and case"},
        {Kind::Key, [&](auto& t) { return value(t, 0) + "; " + value(t, 1); }, false, "X missing"},
        {Kind::Key, [&](auto& t) { return tasks::joinedValues(t.answer) + "; 5"; }, false, "a value too many"},
        {Kind::Key, [&](auto& t) { return "R=" + value(t, 0) + "; R=" + value(t, 0) + "; X=" + value(t, 2); }, false,
         "a name twice"},
        {Kind::Inverse, [&](auto& t) { return "00" + grouped(value(t, 0)) + " mod 123"; }, true,
         "groups, leading zeros, mod M"},
        {Kind::Inverse, [&](auto& t) { return "X = " + value(t, 0) + " (mod M)"; }, true, "(mod M)"},
        {Kind::Inverse, [&](auto& t) { return "-" + value(t, 0); }, false, "a sign"},
        {Kind::Inverse, [&](auto& t) { return value(t, 0) + "1"; }, false, "another number"},
        {Kind::Power, [&](auto& t) { return "\xC2\xA0" + grouped(value(t, 0)) + " "; }, true, "no-break blanks"},
        {Kind::Power, [&](auto& t) { return "X^N mod M = " + value(t, 0); }, true, "named as the task names it"},
        {Kind::Decrypt, [&](auto& t) { return value(t, 0) + "; " + grouped(value(t, 1)); }, true, "bytes with a blank"},
        {Kind::Decrypt,
         [&](auto& t) {
             std::string upper = value(t, 1);
             for (char& c : upper)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return "m=" + value(t, 0) + "; bytes=" + upper;
         },
         true, "upper-case bytes"},
        {Kind::Decrypt, [&](auto& t) { return "m=" + value(t, 0) + "; bytes=000000"; }, false, "wrong bytes"},
        {Kind::Break, [&](auto& t) { return tasks::joinedValues(t.answer); }, true, "the key's own cell"},
        {Kind::Break,
         [&](auto& t) {
             return value(t, 1) + "; " + value(t, 0) + "; " + value(t, 2) + ";   МАЛЬЧИК читает книгу о МОРЕ. ";
         },
         true, "Q before P, the text in other case with blanks"},
        {Kind::Break,
         [&](auto& t) {
             return "текст = " + value(t, 3) + "; P=" + value(t, 0) + "; Q=" + value(t, 1) + "; X=" + value(t, 2);
         },
         false, "a named text runs to the end"},
        {Kind::Break,
         [&](auto& t) {
             return "P=" + value(t, 0) + "; Q=" + value(t, 1) + "; X=" + value(t, 2) + "; текст=" + value(t, 3);
         },
         true, "the text named in Russian"},
        {Kind::Break,
         [&](auto& t) { return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2) + "; Открытый ключ"; }, false,
         "another text"},
    };
    for (const Answered& answered : cases) {
        const tasks::TaskItem task = taskOf(answered.kind);
        const std::string cell = answered.cell(task);
        EXPECT_EQ(tasks::answerIsRight(task, cell), answered.right) << answered.why << ": " << cell;
    }
    const tasks::TaskItem breaking = taskOf(tasks::Kind::Break);
    ASSERT_EQ(breaking.answer.back().value, "Мальчик читает книгу о море."); // the text the cases above change
}
