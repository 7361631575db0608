#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using CsvRecords = std::vector<std::vector<std::string>>;

// Reads RFC 4180 text strictly: records end with CR LF, quoted fields may hold commas, CR, LF and doubled
// quotes. Throws std::runtime_error on anything else, so that a writer's slip shows.
CsvRecords readCsv(std::string_view text);

} // namespace testing_support
