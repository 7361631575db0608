#pragma once

#include <cstddef>
#include <string_view>

namespace wording {

// The characters of a UTF-8 text, not its bytes, as a terminal or a fixed-width column shows them: a Cyrillic letter
// takes two bytes and one place.
std::size_t displayWidth(std::string_view utf8);

// The first `count` characters of a UTF-8 text; all of it when it has no more.
std::string_view leadingCharacters(std::string_view utf8, std::size_t count);

} // namespace wording
