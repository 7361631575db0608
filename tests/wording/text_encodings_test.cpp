#include "wording/text_encodings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TextEncodings, Windows1251Characters)
{
    EXPECT_EQ(wording::windows1251Character('A'), U'A');
    EXPECT_EQ(wording::windows1251Character(0xC0), U'А');
    EXPECT_EQ(wording::windows1251Character(0xFF), U'я');
    EXPECT_EQ(wording::windows1251Character(0xA8), U'Ё');
    EXPECT_EQ(wording::windows1251Character(0xB8), U'ё');
    EXPECT_EQ(wording::windows1251Character(0xB9), U'№');
    EXPECT_EQ(wording::windows1251Character(0x98), U'\uFFFD');
}

// Every code point goes to UTF-8 and back; the forms UTF-8 forbids are refused.
TEST(TextEncodings, Utf8CharactersBothWays)
{
    for (char32_t code = 0; code <= 0x10FFFF; code += code < 0x1000 ? 1 : 97) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        std::string text;
        wording::appendUtf8(text, code);
        const Bytes bytes(text.begin(), text.end());
        const auto character = wording::utf8CharacterAt(bytes);
        ASSERT_TRUE(character) << static_cast<std::uint32_t>(code);
        EXPECT_EQ(character->code, code);
        EXPECT_EQ(character->length, bytes.size());
        EXPECT_FALSE(wording::utf8CharacterAt(std::span(bytes).first(bytes.size() - 1)) && bytes.size() > 1);
    }
    for (const Bytes& refused : std::vector<Bytes>{{},
                                                   {0x80},
                                                   {0xC0, 0x80},
                                                   {0xC1, 0xBF},
                                                   {0xE0, 0x80, 0x80},
                                                   {0xED, 0xA0, 0x80},
                                                   {0xF4, 0x90, 0x80, 0x80},
                                                   {0xF5, 0x80, 0x80, 0x80},
                                                   {0xD0, 0x41},
                                                   {0xFF}})
        EXPECT_FALSE(wording::utf8CharacterAt(refused)) << refused.size();
}

TEST(TextEncodings, WholeTextsOfUtf8)
{
    EXPECT_TRUE(wording::isUtf8(""));
    EXPECT_TRUE(wording::isUtf8("Привет, φ 𝄞"));
    EXPECT_FALSE(wording::isUtf8("a\xC0\xAF"));      // an overlong '/'
    EXPECT_FALSE(wording::isUtf8("b\xED\xA0\x80"));  // a surrogate
    EXPECT_FALSE(wording::isUtf8("Привет\xE2\x82")); // cut short
}

} // namespace
