#include "tasks/csv_records.h"

#include "files/text_fill.h"
#include "tasks/task_error.h"
#include "tasks/task_texts.h"
#include "wording/text_encodings.h"

namespace tasks {

namespace {

char delimiterOf(std::string_view text)
{
    bool quoted = false;
    bool semicolon = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            return ',';
        else if (!quoted && c == ';')
            semicolon = true;
    }
    return semicolon ? ';' : ',';
}

// Reads the records one character at a time.
class CsvParser {
public:
    CsvParser(std::string_view text, char delimiter) : m_text(text), m_delimiter(delimiter) {}

    std::vector<CsvRecord> records()
    {
        std::vector<CsvRecord> result;
        while (m_at < m_text.size()) {
            CsvRecord record{m_line, {}};
            readRecord(record.fields);
            if (record.fields.size() > 1 || !record.fields.front().empty() || m_quotedField)
                result.push_back(std::move(record));
        }
        return result;
    }

private:
    void readRecord(std::vector<std::string>& fields)
    {
        m_quotedField = false;
        fields.emplace_back();
        bool fieldStart = true;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            const bool opensQuote = c == '"' && fieldStart;
            fieldStart = false;
            if (opensQuote) {
                m_quotedField = true;
                readQuoted(fields.back());
            } else if (c == m_delimiter) {
                fields.emplace_back();
                fieldStart = true;
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n')
                    ++m_at;
                ++m_line;
                return;
            } else {
                fields.back() += c;
            }
        }
    }

    // From after the opening quote to after the closing one.
    void readQuoted(std::string& field)
    {
        const std::size_t startLine = m_line;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"') {
                if (m_at < m_text.size() && m_text[m_at] == '"') {
                    field += '"';
                    ++m_at;
                    continue;
                }
                return;
            }
            if (c == '\n')
                ++m_line;
            field += c;
        }
        throw TaskError(files::fillIn(texts::CsvOpenQuote, std::to_string(startLine)));
    }

    std::string_view m_text;
    char m_delimiter;
    std::size_t m_at = 0;
    std::size_t m_line = 1;
    bool m_quotedField = false; // some field of the record was quoted: a record of one empty field is no blank line
};

void requireUtf8(std::string_view text)
{
    std::size_t line = 1;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!wording::isUtf8(text.substr(start, end - start)))
            throw TaskError(files::fillIn(texts::CsvNotUtf8, std::to_string(line)));
        start = end + 1;
        ++line;
    }
}

} // namespace

std::string_view withoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (text.starts_with(Mark))
        text.remove_prefix(Mark.size());
    return text;
}

CsvText readCsvText(std::string_view text)
{
    text = withoutByteOrderMark(text);
    requireUtf8(text);
    const char delimiter = delimiterOf(text);
    return {CsvParser(text, delimiter).records(), delimiter};
}

std::vector<CsvRecord> readCsv(std::string_view text) { return readCsvText(text).records; }

} // namespace tasks
