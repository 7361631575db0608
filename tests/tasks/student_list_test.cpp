// The list of a class and the CSV files of the tasks.

#include "files/csv_writer.h"
#include "tasks/csv_records.h"
#include "tasks/student_list.h"
#include "tasks/text_forms.h"
#include "tasks/variant.h"

#include "support/scratch_files.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

std::string refusal(std::string_view list, Lines (*read)(std::string_view) = tasks::readStudentList)
{
    try {
        read(list);
    } catch (const tasks::TaskError& error) {
        return error.what();
    }
    return "accepted";
}

} // namespace

TEST(StudentList, LinesWithoutBlanksAndBlankLines)
{
    EXPECT_EQ(tasks::readStudentList("\xEF\xBB\xBFИванов Иван\r\n\r\n  Петрова\tАнна \n\n\xC2\xA0Сидоров\n"),
              (Lines{"Иванов Иван", "Петрова\tАнна", "Сидоров"}));
    EXPECT_EQ(tasks::readStudentList("один"), Lines{"один"});
}

TEST(StudentList, RefusalsNameTheLine)
{
    EXPECT_EQ(refusal("Петров\nИванов\n\n  Иванов \n"), "Строка 4 списка студентов повторяет строку 2: «Иванов»");
    EXPECT_EQ(refusal("Иванов\nПет\xD0ров\n"), "Строка 2 списка студентов — не текст в UTF-8");
    EXPECT_EQ(refusal(" \n\t\r\n"), "В списке студентов нет ни одной строки");
}

TEST(StudentList, ACsvListIsItsFirstColumn)
{
    EXPECT_EQ(tasks::readStudentCsv("\"Иванов, Иван\",ИБ-1\r\nПетрова;x,ИБ-2\r\n,\r\n"),
              (Lines{"Иванов, Иван", "Петрова;x"}));
    EXPECT_EQ(refusal("a,1\n\"b\",2\n a ,3\n", tasks::readStudentCsv),
              "Строка 3 списка студентов повторяет строку 1: «a»");

    for (const char* title : {"ФИО", " Ф. И. О. ", "фамилия, имя", "Фамилия Имя Отчество", "СТУДЕНТ", "Name"})
        EXPECT_EQ(tasks::readStudentCsv(files::csvRecord({title, "Группа"}) + "Иванов,ИБ-1\r\n"), Lines{"Иванов"})
            << title;
    EXPECT_EQ(tasks::readStudentCsv("Иванов,1\nФИО,2\n"), (Lines{"Иванов", "ФИО"}));
    EXPECT_EQ(refusal("ФИО;Группа\r\n", tasks::readStudentCsv), "В списке студентов нет ни одной строки");

    testing_support::ScratchDir dir;
    testing_support::writeText(dir / "class.CSV", "Иванов,1\nПетрова,2\n");
    testing_support::writeText(dir / "class.txt", "Иванов,1\nПетрова,2\n");
    EXPECT_EQ(tasks::loadStudentList(dir / "class.CSV"), (Lines{"Иванов", "Петрова"}));
    EXPECT_EQ(tasks::loadStudentList(dir / "class.txt"), (Lines{"Иванов,1", "Петрова,2"}));
}

TEST(CsvRecords, TheReaderTakesWhatTheWriterAndSpreadsheetsWrite)
{
    const Lines fields{"Иванов", "x, y", "\"q\"", "line\r\nbreak", ""};
    const auto records = tasks::readCsv(files::csvRecord(fields) + files::csvRecord({"b"}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].line, 3u); // the quoted line break counts
    EXPECT_EQ(records[1].fields, Lines{"b"});

    const auto semicolons = tasks::readCsv("\xEF\xBB\xBFstudent;task;answer\n\nИванов;1;\"3; 4\"\n");
    ASSERT_EQ(semicolons.size(), 2u);
    EXPECT_EQ(semicolons[1].fields, (Lines{"Иванов", "1", "3; 4"}));
    EXPECT_EQ(semicolons[1].line, 3u);
}

TEST(CsvRecords, AnOpenQuoteIsRefusedWithItsLine)
{
    EXPECT_THROW(
        {
            try {
                tasks::readCsv("a,b\r\nc,\"d\r\n");
            } catch (const tasks::TaskError& error) {
                EXPECT_STREQ(error.what(), "Строка 2: кавычка не закрыта до конца файла");
                throw;
            }
        },
        tasks::TaskError);
}

TEST(TextForms, SmallLettersAndBlanks)
{
    EXPECT_EQ(tasks::smallLetters("КОТ Спит, ЁЖ и ΦΩ; ABC"), "кот спит, ёж и φω; abc");
    EXPECT_EQ(tasks::smallLetters("Ё\xD0"), "ё\xD0"); // a byte that starts no character stays as it is
    EXPECT_EQ(tasks::trimBlanks("\xC2\xA0 a b\t\r\n"), "a b");
}
