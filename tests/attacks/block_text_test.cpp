#include "attacks/block_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using attacks::TextEncoding;
using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(BlockText, TheEncodingOfASample)
{
    struct Case {
        std::string sample;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"", TextEncoding::Utf8},
        {"plain ASCII", TextEncoding::Utf8},
        {"Привет", TextEncoding::Utf8},
        {"Привет\xD0", TextEncoding::Utf8},                      // the last letter cut off by the sample's end
        {"🙂\xF0\x9F\x99", TextEncoding::Utf8},                // the same for four bytes
        {"\xCF\xF0\xE8\xE2\xE5\xF2", TextEncoding::Windows1251}, // "Привет"
        {"\xC0", TextEncoding::Windows1251},                     // never the start of a UTF-8 character
        {"\xC0\x80", TextEncoding::Windows1251},                 // an overlong form is no UTF-8
        {"\xED\xA0\x80", TextEncoding::Windows1251},             // nor is a surrogate
        {"\xD0\x41", TextEncoding::Windows1251},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attacks::guessEncoding(bytesOf(c.sample)), c.encoding) << c.sample;
}

// Each character shows in the block where it begins, whole; the bytes that end it show nothing in the next block.
TEST(BlockText, CharactersThatRunAcrossBlocks)
{
    struct Case {
        std::string before, block, after;
        TextEncoding encoding;
        std::string text;
    };
    const Case cases[] = {
        {"", "ABC", "", TextEncoding::Utf8, "ABC"},
        {"", "A\n\x7F", "", TextEncoding::Utf8, "A.."},
        {"", "\xD0\x9F\xD1", "\x80\xD0\xB8", TextEncoding::Utf8, "Пр"}, // "Пр" begins here, "р" ends in the next
        {"\xD0\x9F\xD1", "\x80\xD0\xB8", "\xD0\xB2\xD0", TextEncoding::Utf8, "и"},
        {"", "\xD0\x9F\xD1", "", TextEncoding::Utf8, "П."}, // shown alone, "р" is cut off
        {"", "\x80\xD0\xB8", "", TextEncoding::Utf8, ".и"},
        {"AB\xF0", "\x9F\x99\x82", "xyz", TextEncoding::Utf8, ""}, // all three end the emoji begun before
        {"ABC", "x\xF0\x9F", "\x99\x82y", TextEncoding::Utf8, "x🙂"},
        {"ABC", "\x80\x41\x42", "", TextEncoding::Utf8, ".AB"}, // a continuation byte of nothing
        {"", "\xE2\x80\x94", "", TextEncoding::Utf8, "—"},
        {"", "\xEF\xBB\xBF", "", TextEncoding::Utf8, "."}, // the byte-order mark is no letter
        {"", std::string("G\0\0", 3), "", TextEncoding::Utf8, "G.."},
        {"", "\xCF\xF0\xE8", "\xE2", TextEncoding::Windows1251, "При"},
        {"\xE2", "\xA8\xB8\xB9", "", TextEncoding::Windows1251, "Ёё№"},
        {"", "\x98\x0A\xA0", "", TextEncoding::Windows1251, "..\u00A0"}, // unassigned, a line feed, a hard space
    };
    for (const Case& c : cases)
        EXPECT_EQ(attacks::blockText(bytesOf(c.before), bytesOf(c.block), bytesOf(c.after), c.encoding), c.text)
            << c.block;
}

} // namespace
