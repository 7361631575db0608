#include "tasks/student_list.h"

#include "files/input_file.h"
#include "files/text_fill.h"
#include "files/text_lines.h"
#include "tasks/csv_records.h"
#include "tasks/task_error.h"
#include "tasks/task_texts.h"
#include "tasks/text_forms.h"
#include "wording/text_encodings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

namespace tasks {

namespace {

struct NumberedLine {
    std::size_t line;
    std::string text;
};

std::vector<std::string> distinctLines(const std::vector<NumberedLine>& lines)
{
    std::map<std::string, std::size_t, std::less<>> seen; // a student and the line that named them first
    std::vector<std::string> students;
    for (const NumberedLine& line : lines) {
        const std::string_view student = trimBlanks(line.text);
        if (student.empty())
            continue;
        if (const auto [earlier, isNew] = seen.emplace(student, line.line); !isNew)
            throw TaskError(files::fillIn(texts::ListLineRepeated,
                                          {std::to_string(line.line), std::to_string(earlier->second), student}));
        students.emplace_back(student);
    }
    if (students.empty())
        throw TaskError(texts::EmptyList);
    return students;
}

// What a spreadsheet's column of names is titled, in small letters without blanks and punctuation.
constexpr std::array<std::string_view, 15> NameColumnTitles{
    "фио",  "фамилия", "фамилияимя", "фамилияимяотчество", "студент",  "студенты", "учащийся", "ученик", "имя",
    "name", "names",   "student",    "students",           "fullname", "surname"};

bool isNameColumnTitle(std::string_view field)
{
    std::string letters;
    for (const char c : smallLetters(trimBlanks(field)))
        if (std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80) != 0)
            letters += c;
    return std::find(NameColumnTitles.begin(), NameColumnTitles.end(), letters) != NameColumnTitles.end();
}

bool namedCsv(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv";
}

} // namespace

std::vector<std::string> readStudentList(std::string_view text)
{
    text = withoutByteOrderMark(text);
    std::vector<NumberedLine> lines;
    for (std::size_t start = 0, line = 1; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = text.substr(start, end - start);
        if (!wording::isUtf8(content))
            throw TaskError(files::fillIn(texts::ListLineNotUtf8, std::to_string(line)));
        lines.push_back({line, std::string(content)});
        start = end + 1;
    }
    return distinctLines(lines);
}

std::vector<std::string> readStudentCsv(std::string_view text)
{
    std::vector<CsvRecord> records = readCsv(text);
    if (!records.empty() && isNameColumnTitle(records.front().fields.front()))
        records.erase(records.begin());
    std::vector<NumberedLine> lines;
    for (CsvRecord& record : records)
        lines.push_back({record.line, std::move(record.fields.front())});
    return distinctLines(lines);
}

std::vector<std::string> loadStudentList(const std::filesystem::path& path)
{
    files::InputFile file(path);
    const std::string bytes = files::readWholeFile(file, MaxClassFileSize, texts::TextFileTooLarge);
    return namedCsv(path) ? readStudentCsv(bytes) : readStudentList(bytes);
}

} // namespace tasks
