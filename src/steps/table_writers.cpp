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

// The cells of one row, separated; cellText(column) gives each.
template <class CellText>
std::string joined(std::size_t columnCount, char separator, CellText cellText)
{
    std::string record;
    for (std::size_t column = 0; column < columnCount; ++column) {
        if (column > 0)
            record += separator;
        record += cellText(column);
    }
    return record;
}

template <class CellText>
std::string csvRecord(std::size_t columnCount, CellText cellText)
{
    return joined(columnCount, ',', [&](std::size_t column) { return csvField(cellText(column)); }) + "\r\n";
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
    const auto columns = table.columns();
    std::string csv = csvField(csvComment(table)) + "\r\n";
    csv += csvRecord(columns.size(), [&](std::size_t column) { return std::string(columns[column].title); });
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
    const auto columns = table.columns();
    std::string text =
        joined(columns.size(), '\t', [&](std::size_t column) { return std::string(columns[column].title); });
    text += '\n';
    for (const std::size_t row : rows)
        text += joined(columns.size(), '\t', [&](std::size_t column) { return table.cell(row, column, Digits::Bare); })
                + '\n';
    return text;
}

} // namespace steps
