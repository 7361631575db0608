#include "steps/table_writers.h"

#include "files/csv_writer.h"
#include "wording/text_width.h"

#include <algorithm>
#include <vector>

namespace steps {

namespace {

using wording::displayWidth;

std::vector<std::string> titleCells(const StepTable& table)
{
    std::vector<std::string> cells;
    for (const Column& column : table.columns())
        cells.emplace_back(column.title);
    return cells;
}

std::vector<std::string> rowCells(const StepTable& table, std::size_t row, Digits digits)
{
    std::vector<std::string> cells;
    for (std::size_t column = 0; column < table.columns().size(); ++column)
        cells.push_back(table.cell(row, column, digits));
    return cells;
}

std::string tabSeparated(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t column = 0; column < cells.size(); ++column)
        line += (column > 0 ? "\t" : "") + cells[column];
    return line + '\n';
}

std::string csvComment(const StepTable& table)
{
    const std::vector<std::string> inputs = table.inputs();
    std::string line = "# " + std::string(table.title()) + ": ";
    for (std::size_t i = 0; i < inputs.size(); ++i)
        line += (i > 0 ? "  " : "") + inputs[i];
    return line + "  →  " + table.answer();
}

std::string aligned(const std::string& text, std::size_t width, bool right)
{
    const std::string padding(width - displayWidth(text), ' ');
    return right ? padding + text : text + padding;
}

} // namespace

std::string toCsv(const StepTable& table)
{
    std::string csv = files::csvRecord({csvComment(table)}) + files::csvRecord(titleCells(table));
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        csv += files::csvRecord(rowCells(table, row, Digits::Bare));
    return csv;
}

std::string toPlainText(const StepTable& table)
{
    const auto columns = table.columns();
    std::vector<std::vector<std::string>> lines{titleCells(table)};
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        lines.push_back(rowCells(table, row, Digits::Grouped));
    std::vector<std::size_t> widths(columns.size(), 0);
    for (const auto& cells : lines)
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], displayWidth(cells[column]));

    std::string text = std::string(table.title()) + '\n';
    for (const std::string& line : table.preamble())
        text += line + '\n';
    text += '\n';
    for (const auto& cells : lines) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0)
                line += "  ";
            line += aligned(cells[column], widths[column], columns[column].numeric);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    text += '\n';
    for (const std::string& line : table.conclusion())
        text += line + '\n';
    return text;
}

std::string toTabSeparated(const StepTable& table, std::span<const std::size_t> rows)
{
    std::string text = tabSeparated(titleCells(table));
    for (const std::size_t row : rows)
        text += tabSeparated(rowCells(table, row, Digits::Bare));
    return text;
}

} // namespace steps
