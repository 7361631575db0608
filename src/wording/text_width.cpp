#include "wording/text_width.h"

#include <algorithm>

namespace wording {

std::size_t displayWidth(std::string_view utf8)
{
    // Every character has exactly one byte that is not a continuation byte (10xxxxxx).
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace wording
