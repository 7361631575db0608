#pragma once

// The two encodings the tool's texts and its users' files come in: UTF-8, and Windows-1251 as the help text is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wording {

// The character of a Windows-1251 byte; U+FFFD for 0x98, the one byte the encoding leaves unassigned.
char32_t windows1251Character(std::uint8_t byte);

struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0; // 1 to 4 bytes
};

// The UTF-8 character that `bytes` begin with; nothing when they do not begin with a whole, valid one (the shortest
// form, no surrogate, at most U+10FFFF).
std::optional<Utf8Character> utf8CharacterAt(std::span<const std::uint8_t> bytes);
std::optional<Utf8Character> utf8CharacterAt(std::string_view text);

// Whether the text is valid UTF-8 throughout, in the sense of utf8CharacterAt.
bool isUtf8(std::string_view text);

void appendUtf8(std::string& text, char32_t character);

} // namespace wording
