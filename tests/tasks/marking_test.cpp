// Marking: the answer key handed in gives full marks; a changed cell, a missing row, an unknown student or task are
// each reported exactly; answers are compared as numbers, bytes and texts.

#include "support/task_test_support.h"

#include "files/csv_writer.h"
#include "tasks/csv_records.h"
#include "tasks/marking.h"
#include "tasks/task_items.h"
#include "tasks/task_texts.h"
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

// The answer of the first student's task `number` in the tool set, its values by name.
std::string keyValue(int number, std::string_view name)
{
    const std::vector<tasks::TaskItem> items = tasks::taskItems(toolSet(), toolSet().variants.front());
    for (const tasks::NamedValue& value : items.at(static_cast<std::size_t>(number - 1)).answer)
        if (value.name == name)
            return value.value;
    throw std::logic_error("no such value");
}

// The notes about lines of the file, without those about the students' missing answers.
Lines lineNotes(const tasks::Marking& marking)
{
    Lines lines;
    for (const std::string& note : marking.notes)
        if (note.starts_with("Строка"))
            lines.push_back(note);
    return lines;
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
                                 tasks::texts::NothingRight,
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
         true, "the text named first, the values after it"},
        {Kind::Break,
         [&](auto& t) {
             return "P=" + value(t, 0) + "; Q=" + value(t, 1) + "; X=" + value(t, 2) + "; текст=" + value(t, 3);
         },
         true, "the text named in Russian"},
        {Kind::Break,
         [&](auto& t) { return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2) + "; Открытый ключ"; }, false,
         "another text"},
        // Names typed with Cyrillic letters that look like the Latin ones, and phi spelt out.
        {Kind::Key, [&](auto& t) { return "Х=" + value(t, 2) + "; Фи=" + value(t, 1) + "; R=" + value(t, 0); }, true,
         "Cyrillic Х, Фи"},
        {Kind::Key, [&](auto& t) { return "R=" + value(t, 0) + "; fi=" + value(t, 1) + "; x=" + value(t, 2); }, true,
         "fi"},
        {Kind::Key, [&](auto& t) { return "R=" + value(t, 0) + "; Φ=" + value(t, 1) + "; X=" + value(t, 2); }, true,
         "a Greek capital"},
        {Kind::Key, [&](auto& t) { return "R=" + value(t, 0) + "; фи=" + value(t, 1) + "; Х=1"; }, false,
         "a wrong number under a Cyrillic name"},
        {Kind::Key, [&](auto& t) { return "R=" + value(t, 0) + "; phi=" + value(t, 1) + "; Y=" + value(t, 2); }, false,
         "a name the task lacks"},
        {Kind::Inverse, [&](auto& t) { return "х = " + value(t, 0); }, true, "Cyrillic х"},
        {Kind::Power, [&](auto& t) { return "У=" + value(t, 0); }, true, "Cyrillic У"},
        {Kind::Encrypt, [&](auto& t) { return "С = " + value(t, 0); }, true, "Cyrillic С"},
        {Kind::Decrypt, [&](auto& t) { return "м=" + value(t, 0) + "; bytеs=" + value(t, 1); }, true,
         "Cyrillic м, a Cyrillic е in bytes"},
        {Kind::Break,
         [&](auto& t) {
             return "Р=" + value(t, 0) + "; Q=" + value(t, 1) + "; Х=" + value(t, 2) + "; tехt=" + value(t, 3);
         },
         true, "Cyrillic Р, Х, and е, х in text"},
        // The text with a colon, in quotes, without its full stop.
        {Kind::Break,
         [&](auto& t) {
             return "текст: " + value(t, 3) + "; P=" + value(t, 0) + "; Q=" + value(t, 1) + "; X=" + value(t, 2);
         },
         true, "a colon, the values after"},
        {Kind::Break,
         [&](auto& t) {
             return "Текст: «Мальчик читает книгу о море», P=" + value(t, 0) + ", Q=" + value(t, 1)
                    + ", X=" + value(t, 2);
         },
         true, "in «», the stop left out, commas"},
        {Kind::Break,
         [&](auto& t) { return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2) + "; \"" + value(t, 3) + "\""; },
         true, "in straight quotes"},
        {Kind::Break,
         [&](auto& t) {
             return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2) + "; Мальчик читает книгу о море!";
         },
         true, "another final mark"},
        {Kind::Break,
         [&](auto& t) {
             return "текст = " + value(t, 3) + "; P=" + value(t, 0) + "; Q=" + value(t, 1) + "; X=1" + value(t, 2);
         },
         false, "a wrong X after the named text"},
        {Kind::Break,
         [&](auto& t) { return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2) + "; «Мальчик читает книгу»"; },
         false, "a shorter text in quotes"},
        {Kind::Break,
         [&](auto& t) {
             return value(t, 0) + "; " + value(t, 1) + "; " + value(t, 2) + "; Мальчик читает книгу о мор";
         },
         false, "a letter missing at the end"},
    };
    for (const Answered& answered : cases) {
        const tasks::TaskItem task = taskOf(answered.kind);
        const std::string cell = answered.cell(task);
        EXPECT_EQ(tasks::answerIsRight(task, cell), answered.right) << answered.why << ": " << cell;
    }
    const tasks::TaskItem breaking = taskOf(tasks::Kind::Break);
    ASSERT_EQ(breaking.answer.back().value, "Мальчик читает книгу о море."); // the text the cases above change
}

TEST(Marking, EverySentenceNamedFirstQuotedOrWithoutItsStop)
{
    for (const std::string sentence : tasks::texts::BreakSentences) {
        ASSERT_EQ(sentence.find('='), std::string::npos) << sentence; // where a named text is cut
        const tasks::TaskItem task{1,
                                   tasks::Kind::Break,
                                   {},
                                   {{"P", "3"}, {"Q", "5"}, {"X", "7"}, {"text", sentence, tasks::ValueForm::Text}}};
        const std::string withoutStop = sentence.substr(0, sentence.size() - 1);
        const std::string withoutFirstWord = sentence.substr(sentence.find(' ') + 1);
        const std::vector<std::pair<std::string, bool>> cells{
            {"текст=" + sentence + "; P=3; Q=5; X=7", true}, {"текст: «" + withoutStop + "», P=5, Q=3, X=7", true},
            {"3; 5; 7; \"" + sentence + "\"", true},         {"3, 5, 7, " + withoutStop, true},
            {"P=3; Q=5; X=7; text: " + withoutStop, true},   {"текст=" + sentence + "; P=3; Q=5; X=8", false},
            {"3; 5; 7; " + withoutFirstWord, false},
        };
        for (const auto& [cell, right] : cells)
            EXPECT_EQ(tasks::answerIsRight(task, cell), right) << cell;
    }
}

TEST(Marking, NothingRightIsSaidOnce)
{
    using tasks::Kind;
    const std::vector<std::pair<tasks::TaskSet, const char*>> wrongSets{
        {tasks::makeTaskSet("весна-2025", GoldenStudents, tasks::Level::Tool, {}), "another word"},
        {tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Hand, {}), "another level"},
        {tasks::makeTaskSet(GoldenWord, GoldenStudents, tasks::Level::Tool, {Kind::Power, Kind::Encrypt}),
         "other kinds"},
    };
    for (const auto& [set, why] : wrongSets) {
        const tasks::Marking marking = tasks::markAnswers(set, tasks::answersCsv(toolSet()));
        EXPECT_EQ(totals(marking), (std::vector{0, 0, 0})) << why;
        ASSERT_FALSE(marking.notes.empty()) << why;
        EXPECT_EQ(marking.notes.front(), tasks::texts::NothingRight) << why;
        EXPECT_EQ(std::count(marking.notes.begin(), marking.notes.end(), tasks::texts::NothingRight), 1) << why;
    }
    const std::vector<std::pair<std::string, const char*>> notSaid{
        {"student,task,answer\nИванов Иван,1,\nПетрова Анна,1,  \n", "only empty answers"},
        {"student,task,answer\nИванов Иван,2,X=1\nИванов Иван,3,Y=" + keyValue(3, "Y") + "\n", "one right"},
    };
    const Lines unknownOnly = tasks::markAnswers(toolSet(), "student,task,answer\nИванов,1,X=1\n").notes;
    EXPECT_EQ(unknownOnly.front(), tasks::texts::NothingRight) << "a list without the file's students";
    for (const auto& [answers, why] : notSaid) {
        const Lines notes = tasks::markAnswers(toolSet(), answers).notes;
        EXPECT_EQ(std::count(notes.begin(), notes.end(), tasks::texts::NothingRight), 0) << why;
    }
}

struct HandedIn {
    std::string csv;
    int task; // of the first student
    bool right;
    Lines notes;
};

TEST(Marking, FieldsPastTheHeaderBelongToALastAnswer)
{
    const std::string key = "R=" + keyValue(1, "R") + ", phi=" + keyValue(1, "phi") + ", X=" + keyValue(1, "X");
    const std::string broken = keyValue(6, "P") + ", " + keyValue(6, "Q") + ", " + keyValue(6, "X") + ", ";
    const std::vector<HandedIn> cases{
        {"student,task,answer\nИванов Иван,1," + key + "\n", 1, true, {}},
        {"student;task;answer\r\nИванов Иван;1;R=" + keyValue(1, "R") + "; phi=" + keyValue(1, "phi")
             + "; X=" + keyValue(1, "X") + "\r\n",
         1,
         true,
         {}},
        {"student,task,answer\nИванов Иван,6," + broken + keyValue(6, "text") + "\n", 6, true, {}},
        {"student,task,answer\nИванов Иван,1,\"" + key + "\",,\n", 1, true, {}},
        {"student,task,answer\nИванов Иван,1,R=" + keyValue(1, "R") + ", phi=" + keyValue(1, "phi") + ", X=1\n",
         1,
         false,
         {}},
        {"student,task,answer,comment\nИванов Иван,1," + key + "\n",
         1,
         false,
         {"Строка 2: полей больше, чем в первой строке (5 вместо 4)"}},
        {"student,answer,task\nИванов Иван,\"" + key + "\",1,,\n", 1, true, {}},
        {"student,task,answer\nИванов Иван,1,\"" + key + "\",сдано в срок\n", 1, true, {}},
        // A record cut short is no answer: the task goes to the next record.
        {"student,task,answer\nИванов Иван,1\nИванов Иван,1,\"" + key + "\"\n",
         1,
         true,
         {"Строка 2: полей меньше, чем в первой строке (2 вместо 3), и ответа нет"}},
    };
    for (const HandedIn& handed : cases) {
        const tasks::Marking marking = tasks::markAnswers(toolSet(), handed.csv);
        EXPECT_EQ(marking.students.front().tasks.at(static_cast<std::size_t>(handed.task - 1)).right, handed.right)
            << handed.csv;
        EXPECT_EQ(lineNotes(marking), handed.notes) << handed.csv;
    }
}

TEST(Marking, ANameTheTaskLacksIsNoted)
{
    const std::string answers = "student,task,answer\n"
                                "Иванов Иван,1,R="
                                + keyValue(1, "R") + "; f=" + keyValue(1, "phi") + "; X=" + keyValue(1, "X")
                                + "\n"
                                  "Иванов Иван,3,У="
                                + keyValue(3, "Y") + "\nИванов Иван,6,P=1; Q=2; Y=3; S=4; текст=Кот спит.\n";
    const tasks::Marking marking = tasks::markAnswers(toolSet(), answers);
    EXPECT_EQ(lineNotes(marking), (Lines{
                                      "Строка 2: у задания 1 нет величины «f»; величины его ответа: R, phi, X",
                                      "Строка 4: у задания 6 нет величины «Y»; величины его ответа: P, Q, X, text",
                                      "Строка 4: у задания 6 нет величины «S»; величины его ответа: P, Q, X, text",
                                  }));
    EXPECT_EQ(totals(marking), (std::vector{1, 0, 0}));
}
