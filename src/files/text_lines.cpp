#include "files/text_lines.h"

#include "files/file_error.h"
#include "files/file_texts.h"
#include "files/text_fill.h"

#include <algorithm>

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

// A stream is read in pieces that double, starting with this one.
constexpr std::uint64_t FirstStreamPiece = std::uint64_t{64} << 10;

} // namespace

std::string readWholeFile(InputFile& file, std::uint64_t maxSize, std::string_view tooLarge)
{
    const auto refusal = [&] { return FileError(fillIn(tooLarge, file.path().string())); };
    const std::uint64_t expected = file.size();
    if (expected > maxSize)
        throw refusal();
    // A plain file goes in one read of one byte more than its size, which shows a file that grew; whatever follows
    // (a stream, a file that grew) in doubling pieces. Reading stops one byte beyond maxSize.
    std::uint64_t piece = file.isStream() ? FirstStreamPiece : expected + 1;
    std::string bytes;
    for (;;) {
        const std::size_t had = bytes.size();
        const auto wanted = static_cast<std::size_t>(std::min(piece, maxSize + 1 - had));
        bytes.resize(had + wanted);
        const std::size_t got = file.readInto({reinterpret_cast<std::uint8_t*>(bytes.data()) + had, wanted});
        bytes.resize(had + got);
        if (bytes.size() > maxSize)
            throw refusal();
        if (got < wanted)
            break;
        piece = bytes.size();
    }
    if (bytes.size() < expected)
        throw FileError(fillIn(texts::CannotRead, file.path().string(), texts::ChangedWhileRead));
    return bytes;
}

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

std::vector<std::string> readLeadingLines(InputFile& file, std::size_t count, const LineFileRules& rules)
{
    const std::string bytes = readWholeFile(file, rules.maxSize, rules.tooLarge);
    const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
    const std::vector<std::string_view> lines = splitLines(text, count);
    if (lines.size() < count)
        throw FileError(fillIn(rules.tooShort, file.path().string(), std::to_string(lines.size())));
    std::vector<std::string> result;
    for (const std::string_view line : lines)
        result.emplace_back(trimmed(line));
    return result;
}

} // namespace files
