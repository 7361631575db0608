#pragma once

// The list of a class: one student a line, as the teacher typed or keeps it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tasks {

// The lines of a list in UTF-8 (a byte order mark before it, CR LF or LF after each line): every line without its
// surrounding blanks, blank lines left out. Throws TaskError for a line that is not UTF-8, a line that repeats an
// earlier one (with both line numbers), and a list without a line.
std::vector<std::string> readStudentList(std::string_view text);

// The same for the first field of every record of a CSV file (csv_records.h), a spreadsheet's list; a first record
// whose first field is the column's title ("ФИО", "Студент", "Фамилия, имя", "Name"…) is no student.
std::vector<std::string> readStudentCsv(std::string_view text);

// A list of a class or a file of its answers is never larger (texts::TextFileTooLarge).
inline constexpr std::uint64_t MaxClassFileSize = std::uint64_t{4} << 20;

// The list in a file: a CSV file (named *.csv) by its first column, any other file by its lines. Throws
// files::FileError when it cannot be read or is larger than MaxClassFileSize, and TaskError as above.
std::vector<std::string> loadStudentList(const std::filesystem::path& path);

} // namespace tasks
