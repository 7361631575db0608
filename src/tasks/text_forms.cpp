#include "tasks/text_forms.h"

#include "wording/text_encodings.h"

#include <optional>

namespace tasks {

namespace {

constexpr std::string_view NoBreakSpace = "\xC2\xA0";

bool startsWithBlank(std::string_view text)
{
    return text.starts_with(' ') || text.starts_with('\t') || text.starts_with('\r') || text.starts_with('\n')
           || text.starts_with(NoBreakSpace);
}

bool endsWithBlank(std::string_view text)
{
    return text.ends_with(' ') || text.ends_with('\t') || text.ends_with('\r') || text.ends_with('\n')
           || text.ends_with(NoBreakSpace);
}

char32_t small(char32_t code)
{
    if ((code >= U'A' && code <= U'Z') || (code >= 0x0410 && code <= 0x042F) || (code >= 0x0391 && code <= 0x03A9))
        return code + 0x20;
    if (code >= 0x0400 && code <= 0x040F) // Ѐ to Џ, Ё among them
        return code + 0x50;
    return code;
}

} // namespace

std::string_view trimBlanks(std::string_view text)
{
    while (startsWithBlank(text))
        text.remove_prefix(text.front() == NoBreakSpace.front() ? NoBreakSpace.size() : 1);
    while (endsWithBlank(text))
        text.remove_suffix(text.back() == NoBreakSpace.back() ? NoBreakSpace.size() : 1);
    return text;
}

std::string smallLetters(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<wording::Utf8Character> character = wording::utf8CharacterAt(utf8.substr(at));
        if (!character) { // not valid UTF-8: the byte as it is
            result += utf8[at++];
            continue;
        }
        wording::appendUtf8(result, small(character->code));
        at += character->length;
    }
    return result;
}

} // namespace tasks
