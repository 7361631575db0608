#include "attacks/block_text.h"

#include "wording/text_encodings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace attacks {

namespace {

using wording::utf8CharacterAt;

bool readable(char32_t character)
{
    return character >= 0x20 && character != 0x7F && !(character >= 0x80 && character <= 0x9F) && character != 0xAD
           && character != 0xFEFF && character != 0xFFFD;
}

void appendShown(std::string& text, char32_t character)
{
    if (readable(character))
        wording::appendUtf8(text, character);
    else
        text += '.';
}

// Whether the bytes are the start of a valid UTF-8 character that the end of the bytes cuts off.
bool cutUtf8Character(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() >= 4)
        return false;
    // Completed with the smallest continuation bytes, a valid start becomes a valid character.
    std::vector<std::uint8_t> completed(bytes.begin(), bytes.end());
    for (const std::uint8_t continuation : std::array<std::uint8_t, 4>{0x80, 0x90, 0xA0, 0xBF}) {
        completed.resize(bytes.size());
        completed.resize(4, continuation);
        if (const auto character = utf8CharacterAt(completed); character && character->length > bytes.size())
            return true;
    }
    return false;
}

// Where the characters that begin in the block start: past the bytes that end a character begun in `before`.
std::size_t firstCharacterStart(std::span<const std::uint8_t> joined, std::size_t blockStart)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, blockStart); ++back) {
        const auto character = utf8CharacterAt(joined.subspan(blockStart - back));
        if (character && character->length > back)
            return blockStart - back + character->length;
    }
    return blockStart;
}

std::string utf8BlockText(std::span<const std::uint8_t> before, std::span<const std::uint8_t> block,
                          std::span<const std::uint8_t> after)
{
    std::vector<std::uint8_t> joined(before.begin(), before.end());
    joined.insert(joined.end(), block.begin(), block.end());
    joined.insert(joined.end(), after.begin(), after.end());
    const std::size_t end = before.size() + block.size();
    std::string text;
    for (std::size_t at = firstCharacterStart(joined, before.size()); at < end;) {
        if (const auto character = utf8CharacterAt(std::span(joined).subspan(at))) {
            appendShown(text, character->code);
            at += character->length;
        } else {
            text += '.';
            ++at;
        }
    }
    return text;
}

} // namespace

TextEncoding guessEncoding(std::span<const std::uint8_t> sample)
{
    for (std::size_t at = 0; at < sample.size();) {
        if (const auto character = utf8CharacterAt(sample.subspan(at))) {
            at += character->length;
            continue;
        }
        return cutUtf8Character(sample.subspan(at)) ? TextEncoding::Utf8 : TextEncoding::Windows1251;
    }
    return TextEncoding::Utf8;
}

std::string blockText(std::span<const std::uint8_t> before, std::span<const std::uint8_t> block,
                      std::span<const std::uint8_t> after, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return utf8BlockText(before, block, after);
    std::string text;
    for (const std::uint8_t byte : block)
        appendShown(text, wording::windows1251Character(byte));
    return text;
}

std::string blockText(std::span<const std::uint8_t> block, TextEncoding encoding)
{
    return blockText({}, block, {}, encoding);
}

} // namespace attacks
