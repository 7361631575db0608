// The table as CSV (read back by a strict reader as one table under a comment line), as a plain text table and as
// tab-separated rows under their column titles.

#include "support/csv_reader.h"

#include "steps/euclid_steps.h"
#include "steps/power_steps.h"
#include "steps/table_writers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace steps;
using testing_support::CsvRecords;
using testing_support::readCsvTable;

namespace {

CsvRecords expectedRecords(const StepTable& table)
{
    CsvRecords records(1);
    for (const Column& column : table.columns())
        records.front().emplace_back(column.title);
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        auto& record = records.emplace_back();
        for (std::size_t column = 0; column < table.columns().size(); ++column)
            record.push_back(table.cell(row, column, Digits::Bare));
    }
    return records;
}

// Cells that need every kind of quoting.
class AwkwardTable final : public StepTable {
public:
    std::string_view title() const override { return "t"; }
    std::vector<std::string> preamble() const override { return {}; }
    std::span<const Column> columns() const override { return m_columns; }
    std::size_t rowCount() const override { return m_cells.size(); }
    std::string cell(std::size_t row, std::size_t column, Digits) const override { return m_cells[row][column]; }
    std::vector<std::string> conclusion() const override { return {}; }
    std::vector<std::string> inputs() const override { return {"a = 1", "b = 2"}; }
    std::string answer() const override { return "\"c\", d"; }

private:
    std::array<Column, 2> m_columns{{{"a,b", false}, {"\"q\"", false}}};
    std::vector<std::array<std::string, 2>> m_cells{
        {"", "plain"}, {"line\nbreak", "cr\r\nlf"}, {"\"", ",,"}, {"Бит", " blank "}};
};

TEST(TableWriters, CsvReadsBackAsOneTableUnderItsInputsAndAnswer)
{
    struct Case {
        std::unique_ptr<StepTable> table;
        std::string comment;
    };
    Case cases[] = {
        {std::make_unique<EuclidSteps>(mpz_class("123456789012345678901234567890"),
                                       mpz_class("987654321098765432109876543211")),
         "# Алгоритм Евклида для A·X = 1 (mod M): A = 123456789012345678901234567890  "
         "M = 987654321098765432109876543211  →  X = 216578017995224990558983916759"},
        {std::make_unique<EuclidSteps>(4, 6), "# Алгоритм Евклида для A·X = 1 (mod M): A = 4  M = 6  →  Уравнение не "
                                              "имеет решения"},
        {std::make_unique<PowerSteps>(mpz_class("31415926535"), mpz_class("2718281828459045"),
                                      mpz_class("100000000000000007")),
         "# Возведение в степень X^N mod M слева направо: X = 31415926535  N = 2718281828459045  "
         "M = 100000000000000007  →  X^N mod M = 23177270904430629"},
        {std::make_unique<AwkwardTable>(), "# t: a = 1  b = 2  →  \"c\", d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        const testing_support::CsvTable read = readCsvTable(toCsv(*c.table));
        EXPECT_EQ(read.comments, std::vector<std::string>{c.comment});
        EXPECT_EQ(read.records, expectedRecords(*c.table));
    }
}

TEST(TableWriters, CsvQuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(toCsv(PowerSteps(5, 2, 7)), "# Возведение в степень X^N mod M слева направо: X = 5  N = 2  M = 7  →  "
                                          "X^N mod M = 4\r\n"
                                          "Шаг,Бит,Операция,Значение (mod M)\r\n1,1,квадрат и умножение на X,5\r\n2,0,"
                                          "квадрат,4\r\n");
    EXPECT_EQ(toCsv(AwkwardTable()), "\"# t: a = 1  b = 2  →  \"\"c\"\", d\"\r\n"
                                     "\"a,b\",\"\"\"q\"\"\"\r\n"
                                     ",plain\r\n"
                                     "\"line\nbreak\",\"cr\r\nlf\"\r\n"
                                     "\"\"\"\",\",,\"\r\n"
                                     "Бит, blank \r\n");
}

TEST(TableWriters, PlainTextAlignsNumbersRightAndWordsLeft)
{
    EXPECT_EQ(toPlainText(EuclidSteps(17, 120)), "Алгоритм Евклида для A·X = 1 (mod M)\n"
                                                 "A = 17\n"
                                                 "M = 120\n"
                                                 "\n"
                                                 "Шаг  Частное q  Остаток r  Коэффициент x\n"
                                                 "  0                   120              0\n"
                                                 "  1          7         17              1\n"
                                                 "  2         17          1             -7\n"
                                                 "  3                     0            120\n"
                                                 "\n"
                                                 "НОД(A, M) = 1\n"
                                                 "X = -7 mod 120 = 113\n"
                                                 "Проверка: A·X mod M = 1\n");
    EXPECT_EQ(toPlainText(PowerSteps(mpz_class("12345678901"), 2, 1000000)),
              "Возведение в степень X^N mod M слева направо\n"
              "X = 1 2345678901\n"
              "N = 2\n"
              "M = 1000000\n"
              "N в двоичной записи: 10\n"
              "\n"
              "Шаг  Бит  Операция                  Значение (mod M)\n"
              "  1    1  квадрат и умножение на X            678901\n"
              "  2    0  квадрат                             567801\n"
              "\n"
              "X^N mod M = 567801\n");
}

TEST(TableWriters, TabSeparatedRowsCarryBareDigitsUnderTheTitles)
{
    const EuclidSteps table(17, 1200000);
    const std::array<std::size_t, 2> rows{0, 2};
    const std::string titles = "Шаг\tЧастное q\tОстаток r\tКоэффициент x\n";
    EXPECT_EQ(toTabSeparated(table, rows), titles + "0\t\t1200000\t0\n2\t4\t4\t-70588\n");
    EXPECT_EQ(toTabSeparated(table, std::span<const std::size_t>()), titles);
}

} // namespace
