#include "cipher/key_file.h"

#include "cipher/cipher_texts.h"
#include "files/atomic_file_writer.h"
#include "files/file_error.h"
#include "files/input_file.h"
#include "files/text_fill.h"

#include <array>
#include <string_view>
#include <vector>

namespace cipher {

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

void writeKeyFile(const files::OutputTarget& target, const KeyTexts& keys)
{
    std::string contents;
    for (const std::string* line : {&keys.r, &keys.s, &keys.x})
        contents += *line + "\r\n";
    files::OutputTarget secret = target;
    secret.options.access = files::WriteOptions::Access::OwnerOnly;
    files::writeTextFile(secret, contents);
}

KeyTexts readKeyFile(const std::filesystem::path& path)
{
    files::InputFile file(path);
    return readKeyFile(file);
}

KeyTexts readKeyFile(files::InputFile& file)
{
    const std::filesystem::path& path = file.path();
    if (file.size() > MaxKeyFileSize)
        throw files::FileError(files::fillIn(texts::KeyFileTooLarge, path.string()));
    // One byte more than allowed shows a file that grew after its size was taken.
    std::vector<std::uint8_t> bytes(MaxKeyFileSize + 1);
    const std::size_t size = file.readInto(bytes);
    if (size > MaxKeyFileSize)
        throw files::FileError(files::fillIn(texts::KeyFileTooLarge, path.string()));

    std::string_view text(reinterpret_cast<const char*>(bytes.data()), size);
    text = text.substr(0, text.find('\0'));
    const std::vector<std::string_view> lines = splitLines(text, 3);
    if (lines.size() < 3)
        throw files::FileError(files::fillIn(texts::KeyFileTooShort, path.string(), std::to_string(lines.size())));
    return {std::string(trimmed(lines[0])), std::string(trimmed(lines[1])), std::string(trimmed(lines[2]))};
}

} // namespace cipher
