#include "support/csv_reader.h"

#include <stdexcept>

namespace testing_support {

namespace {

class CsvParser {
public:
    explicit CsvParser(std::string_view text) : m_text(text) {}

    CsvRecords records()
    {
        CsvRecords result;
        while (m_pos < m_text.size())
            result.push_back(record());
        return result;
    }

private:
    std::vector<std::string> record()
    {
        std::vector<std::string> fields{field()};
        while (take(','))
            fields.push_back(field());
        if (!take('\r') || !take('\n'))
            throw std::runtime_error("record does not end with CR LF at " + std::to_string(m_pos));
        return fields;
    }

    std::string field()
    {
        std::string value;
        if (!take('"')) {
            while (m_pos < m_text.size() && std::string_view(",\r\n\"").find(m_text[m_pos]) == std::string_view::npos)
                value += m_text[m_pos++];
            return value;
        }
        for (;;) {
            if (m_pos >= m_text.size())
                throw std::runtime_error("unterminated quoted field");
            const char c = m_text[m_pos++];
            if (c != '"')
                value += c;
            else if (take('"'))
                value += '"';
            else
                return value;
        }
    }

    bool take(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

CsvRecords readCsv(std::string_view text) { return CsvParser(text).records(); }

CsvTable readCsvTable(std::string_view text)
{
    CsvTable table;
    table.records = readCsv(text);
    auto& records = table.records;
    while (!records.empty() && records.front().size() == 1 && records.front().front().starts_with('#')) {
        table.comments.push_back(records.front().front());
        records.erase(records.begin());
    }
    for (const auto& record : records)
        if (record.size() != records.front().size())
            throw std::runtime_error("a record of " + std::to_string(record.size()) + " fields in a table of "
                                     + std::to_string(records.front().size()) + " columns");
    return table;
}

} // namespace testing_support
