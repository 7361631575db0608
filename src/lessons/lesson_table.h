#pragma once

// What every lesson shows, in the shape of a step table: what it starts from, its rows, what it comes to, and as its
// last line how much work it was and how long it took. A lesson fills one in as it computes.

#include "steps/step_table.h"
#include "wording/russian_numbers.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// A number, a text, or a text with %1 (and %2) for numbers; numbers are grouped or bare as the table is shown.
struct Cell {
    Cell(std::uint64_t value) : numbers{value} {}
    Cell(std::string value) : text(std::move(value)) {}
    Cell(const char* value) : text(value) {}
    Cell(const char* pattern, std::uint64_t first) : text(pattern), numbers{first} {}
    Cell(const char* pattern, std::uint64_t first, std::uint64_t second) : text(pattern), numbers{first, second} {}

    std::string text;
    std::vector<std::uint64_t> numbers;
};

// A number in groups of three digits, as the tables show them: "4 292 870 399".
std::string grouped(std::uint64_t value);

// "<count> <noun>" with the count grouped: "2 147 418 111 шагов".
std::string groupedCount(std::uint64_t count, const wording::NounForms& noun);

class LessonTable : public steps::StepTable {
public:
    std::string_view title() const override { return m_title; }
    std::vector<std::string> preamble() const override { return m_preamble; }
    std::span<const steps::Column> columns() const override { return m_columns; }
    std::size_t rowCount() const override { return m_rows.size(); }
    std::string cell(std::size_t row, std::size_t column, steps::Digits digits) const override;
    std::vector<std::string> conclusion() const override { return m_conclusion; }
    std::vector<std::string> inputs() const override { return m_inputs; }
    std::string answer() const override { return m_answer; }

protected:
    LessonTable(std::string_view title, std::span<const steps::Column> columns) : m_title(title), m_columns(columns) {}

    void addPreamble(std::string line) { m_preamble.push_back(std::move(line)); }
    // As many cells as there are columns.
    void addRow(std::vector<Cell> cells);
    void addConclusion(std::string line) { m_conclusion.push_back(std::move(line)); }
    // "R = 4292870399": an input with its bare digits, for the line above a saved table.
    void addInput(std::string_view name, std::uint64_t value) { m_inputs.push_back(bareNumber(name, value)); }
    void setAnswer(std::string answer) { m_answer = std::move(answer); }
    static std::string bareNumber(std::string_view name, std::uint64_t value)
    {
        return std::string(name) + " = " + std::to_string(value);
    }

private:
    std::string_view m_title;
    std::span<const steps::Column> m_columns;
    std::vector<std::string> m_preamble;
    std::vector<std::vector<Cell>> m_rows;
    std::vector<std::string> m_conclusion;
    std::vector<std::string> m_inputs;
    std::string m_answer;
};

} // namespace lessons
