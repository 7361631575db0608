#include "lessons/lesson_table.h"

#include "files/text_fill.h"
#include "lessons/lesson_texts.h"
#include "wording/russian_numbers.h"

#include <stdexcept>

namespace lessons {

namespace {

constexpr std::size_t GroupSize = 3;
static_assert(sizeof(unsigned long) == sizeof(std::uint64_t), "GMP takes a 64-bit number whole");

std::string numberText(std::uint64_t value, steps::Digits digits)
{
    return steps::numberText(mpz_class(static_cast<unsigned long>(value)), GroupSize, digits);
}

} // namespace

std::string grouped(std::uint64_t value) { return numberText(value, steps::Digits::Grouped); }

std::string groupedCount(std::uint64_t count, const wording::NounForms& noun)
{
    std::string text = grouped(count);
    text += ' ';
    text += wording::nounFor(count, noun);
    return text;
}

std::string LessonTable::cell(std::size_t row, std::size_t column, steps::Digits digits) const
{
    const Cell& shown = m_rows.at(row).at(column);
    if (shown.numbers.empty())
        return shown.text;
    if (shown.text.empty())
        return numberText(shown.numbers.front(), digits);
    return files::fillIn(shown.text, numberText(shown.numbers.front(), digits),
                         shown.numbers.size() > 1 ? numberText(shown.numbers[1], digits) : std::string());
}

void LessonTable::addRow(std::vector<Cell> cells)
{
    if (cells.size() != m_columns.size())
        throw std::logic_error("LessonTable::addRow: one cell per column");
    m_rows.push_back(std::move(cells));
}

} // namespace lessons
