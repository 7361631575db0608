#pragma once

// CSV as the tasks read it: RFC 4180 in UTF-8, as files::csvRecord writes it, and also what spreadsheets write: LF
// line ends, a byte order mark, and ";" between the fields (a spreadsheet in a Russian locale).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

struct CsvRecord {
    std::size_t line = 0; // where the record starts, from 1
    std::vector<std::string> fields;
};

struct CsvText {
    std::vector<CsvRecord> records;
    char delimiter = ',';
};

// Every record of the text; the delimiter is ";" when the first line has a semicolon and no comma outside quotes,
// else ",". A blank line is no record. Throws TaskError for a quote left open or text that is not UTF-8.
CsvText readCsvText(std::string_view text);
// The records of readCsvText.
std::vector<CsvRecord> readCsv(std::string_view text);

// Without a leading UTF-8 byte order mark.
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace tasks
