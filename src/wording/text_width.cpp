#include "wording/text_width.h"

#include <algorithm>

namespace wording {

namespace {

// Every character has exactly one byte that is not a continuation byte (10xxxxxx).
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

} // namespace

std::size_t displayWidth(std::string_view utf8)
{
    return static_cast<std::size_t>(std::ranges::count_if(utf8, startsCharacter));
}

std::string_view leadingCharacters(std::string_view utf8, std::size_t count)
{
    for (std::size_t at = 0; at < utf8.size(); ++at)
        if (startsCharacter(utf8[at]) && count-- == 0)
            return utf8.substr(0, at);
    return utf8;
}

} // namespace wording
