#pragma once

// A step table as text: CSV for spreadsheets, a plain text table to read or print, tab-separated rows for the
// clipboard.

#include "steps/step_table.h"

#include <cstddef>
#include <span>
#include <string>

namespace steps {

// RFC 4180 in UTF-8: a comment line "# <title>: <input>  <input>  →  <answer>", then a record of column titles and
// one record per row with bare digits; a field is quoted when it holds a comma, a double quote, CR or LF; every
// record ends with CR LF. The inputs and the answer stay out of the records, so that they form one table whose
// every column holds one kind of value; the comment holds no comma, so a spreadsheet shows it in one cell above it.
std::string toCsv(const StepTable& table);

// The title, the preamble, a blank line, the column titles and rows with numbers in groups (numbers aligned right,
// words left), a blank line and the conclusion; LF ends every line.
std::string toPlainText(const StepTable& table);

// The column titles, then the given rows with bare digits; cells separated by tabs, each row ending with LF.
std::string toTabSeparated(const StepTable& table, std::span<const std::size_t> rows);

} // namespace steps
