#include "steps/table_writers.h"

#include "wording/text_width.h"

#include <algorithm>
#include <vector>

namespace steps {

namespace {

using wording::displayWidth;

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

template <class CellText>
std::string csvRecord(std::size_t columnCount, CellText cellText)
{
    std::string record;
    for (std::size_t column = 0; column < columnCount; ++column) {
        if (column > 0)
            record += ',';
        record += csvField(cellText(column));
    }
    return record + "\r\n";
}

std::string aligned(const std::string& text, std::size_t width, bool right)
{
    const std::string padding(width - displayWidth(text), ' ');
    return right ? padding + text : text + padding;
}

} // namespace

std::string toCsv(const StepTable& table)
{
    const auto columns = table.columns();
    std::string csv = csvRecord(columns.size(), [&](std::size_t column) { return std::string(columns[column].title); });
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        csv += csvRecord(columns.size(), [&](std::size_t column) { return table.cell(row, column, Digits::Bare); });
    return csv;
}

std::string toPlainText(const StepTable& table)
{
    const auto columns = table.columns();
    std::vector<std::vector<std::string>> lines(1);
    for (const Column& column : columns)
        lines.front().emplace_back(column.title);
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        auto& cells = lines.emplace_back();
        for (std::size_t column = 0; column < columns.size(); ++column)
            cells.push_back(table.cell(row, column, Digits::Grouped));
    }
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
    std::string text;
    for (const std::size_t row : rows) {
        for (std::size_t column = 0; column < table.columns().size(); ++column) {
            if (column > 0)
                text += '\t';
            text += table.cell(row, column, Digits::Bare);
        }
        text += '\n';
    }
    return text;
}

} // namespace steps
