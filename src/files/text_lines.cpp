#include "files/text_lines.h"

#include "files/file_error.h"
#include "files/text_fill.h"

namespace files {

namespace {

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && isBlankOrControl(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlankOrControl(line.back()))
        line.remove_suffix(1);
    return line;
}

// The lines of a text, at most `wanted` of them.
std::vector<std::string_view> splitLines(std::string_view text, std::size_t wanted)
{
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < wanted) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, end));
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

} // namespace

std::vector<std::string> readLeadingLines(InputFile& file, std::size_t count, const LineFileRules& rules)
{
    const std::string name = file.path().string();
    if (file.size() > rules.maxSize)
        throw FileError(fillIn(rules.tooLarge, name));
    // One byte more than allowed shows a file that grew after its size was taken.
    std::vector<std::uint8_t> bytes(rules.maxSize + 1);
    const std::size_t size = file.readInto(bytes);
    if (size > rules.maxSize)
        throw FileError(fillIn(rules.tooLarge, name));

    std::string_view text(reinterpret_cast<const char*>(bytes.data()), size);
    text = text.substr(0, text.find('\0'));
    const std::vector<std::string_view> lines = splitLines(text, count);
    if (lines.size() < count)
        throw FileError(fillIn(rules.tooShort, name, std::to_string(lines.size())));
    std::vector<std::string> result;
    for (const std::string_view line : lines)
        result.emplace_back(trimmed(line));
    return result;
}

} // namespace files
