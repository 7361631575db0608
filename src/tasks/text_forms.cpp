#include "tasks/text_forms.h"

#include <cstdint>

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

// The length of the UTF-8 sequence that the byte starts, 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point of the sequence at text[at], which isUtf8 has accepted.
char32_t decode(std::string_view text, std::size_t at, std::size_t length)
{
    static constexpr unsigned char LeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(text[at]) & LeadMasks[length];
    for (std::size_t i = 1; i < length; ++i)
        code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

void encode(char32_t code, std::string& to)
{
    if (code < 0x80) {
        to += static_cast<char>(code);
    } else if (code < 0x800) {
        to += static_cast<char>(0xC0 | code >> 6);
        to += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        to += static_cast<char>(0xE0 | code >> 12);
        to += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        to += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        to += static_cast<char>(0xF0 | code >> 18);
        to += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        to += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        to += static_cast<char>(0x80 | (code & 0x3F));
    }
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

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        const char32_t code = decode(text, at, length);
        // Overlong forms, surrogates and code points beyond U+10FFFF.
        static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

std::string smallLetters(std::string_view utf8)
{
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(utf8[at]));
        if (length == 0 || at + length > utf8.size()) { // not valid UTF-8: the bytes as they are
            result += utf8[at++];
            continue;
        }
        encode(small(decode(utf8, at, length)), result);
        at += length;
    }
    return result;
}

} // namespace tasks
