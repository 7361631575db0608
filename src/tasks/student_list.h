#pragma once

// The list of a class: one student a line, as the teacher typed or keeps it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

// The lines of a list in UTF-8 (a byte order mark before it, CR LF or LF after each line): every line without its
// surrounding blanks, blank lines left out. Throws TaskError for a line that is not UTF-8, a line that repeats an
// earlier one (with both line numbers), and a list without a line.
std::vector<std::string> readStudentList(std::string_view text);

// The same for the first field of every record of a CSV file (csv_records.h), a spreadsheet's list.
std::vector<std::string> readStudentCsv(std::string_view text);

// The bytes of a small text file, a list or an answer file. Throws files::FileError when it cannot be read or is larger
// than 4 MiB.
std::string readTextFile(const std::filesystem::path& path);

// The list in a file: a CSV file (named *.csv) by its first column, any other file by its lines. Throws
// files::FileError when it cannot be read and TaskError as above.
std::vector<std::string> loadStudentList(const std::filesystem::path& path);

} // namespace tasks
