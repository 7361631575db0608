#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using CsvRecords = std::vector<std::vector<std::string>>;

// Reads RFC 4180 text strictly: records end with CR LF, quoted fields may hold commas, CR, LF and doubled
// quotes. Throws std::runtime_error on anything else, so that a writer's slip shows.
CsvRecords readCsv(std::string_view text);

// A CSV file that a spreadsheet takes for one table: comment records (one field that begins with "#") first, then
// the column titles and the rows, every record with as many fields as the titles.
struct CsvTable {
    std::vector<std::string> comments;
    CsvRecords records;
};

// readCsv, then the comments taken off the front; throws std::runtime_error unless the rest is one table.
CsvTable readCsvTable(std::string_view text);

} // namespace testing_support
