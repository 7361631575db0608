#include "cipher/block_key.h"

#include "cipher/cipher_texts.h"
#include "support/recording_hooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using cipher::KeyField;

struct KeyCase {
    const char* label;
    const char* rText;
    const char* exponentText;
    KeyField field;
    std::vector<std::string> messages; // empty: accepted
    std::uint64_t modulus = 0;
    std::uint64_t exponent = 0;
};

std::string wrongAt(int position, const char* window)
{
    return "Неправильное в позиции " + std::to_string(position) + " число в окошке " + window;
}

const std::string ModulusRange(cipher::texts::ModulusOutOfRange);

const KeyCase keyCases[] = {
    {"ordinary key", "3233000001", "65537", KeyField::S, {}, 3233000001, 65537},
    {"secret exponent", "4294967295", "123456789", KeyField::X, {}, 4294967295, 123456789},
    {"smallest modulus", "16777216", "1", KeyField::S, {}, 16777216, 1},
    {"leading blanks pass both checks", "  16777217", " 3", KeyField::S, {}, 16777217, 3},
    {"typed leading zeros count as their value", "0016777217", "0003", KeyField::X, {}, 16777217, 3},
    {"empty R", "", "3", KeyField::S, {wrongAt(1, "R")}},
    {"letter in S", "16777217", "12a", KeyField::S, {wrongAt(3, "S")}},
    {"letter in X", "16777217", "12a", KeyField::X, {wrongAt(3, "X")}},
    {"trailing blank fails at the blank", "16777217 ", "3", KeyField::S, {wrongAt(9, "R")}},
    {"blanks only", "   ", "3", KeyField::S, {wrongAt(4, "R")}},
    {"R is checked before S", "1x", "y", KeyField::S, {wrongAt(2, "R")}},
    {"beyond 64 bits", "16777217", "9223372036854775808", KeyField::X, {wrongAt(19, "X")}},
    {"a sign passes the text check only",
     "+16777217",
     "3",
     KeyField::S,
     {"Ошибка в 1-й позиции числа", "Ошибка где-то"}},
    {"hexadecimal passes the text check only",
     "16777217",
     "$FF",
     KeyField::X,
     {"Ошибка в 1-й позиции числа", "Ошибка где-то"}},
    {"hexadecimal with 0x", "0x1000001", "3", KeyField::S, {"Ошибка в 2-й позиции числа", "Ошибка где-то"}},
    {"modulus too small for a block", "16777215", "3", KeyField::S, {ModulusRange}},
    {"modulus zero", "0", "3", KeyField::S, {ModulusRange}},
    {"modulus beyond 32 bits", "4294967296", "3", KeyField::X, {ModulusRange}},
    {"modulus checked before the exponent", "5", "0", KeyField::S, {ModulusRange}},
    {"zero S", "16777217", "0", KeyField::S, {"Число в окошке S не может быть нулём"}},
    {"zero X with leading zeros", "16777217", "000", KeyField::X, {"Число в окошке X не может быть нулём"}},
};

TEST(BlockKey, ChecksTheKeyTextsWithTheWindowsMessages)
{
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.label);
        const testing_support::RecordingHooks hooks;
        const std::optional<cipher::BlockKey> key = cipher::readKey(c.rText, c.exponentText, c.field);
        EXPECT_EQ(hooks.messages, c.messages);
        ASSERT_EQ(key.has_value(), c.messages.empty());
        if (key) {
            EXPECT_EQ(key->modulus, c.modulus);
            EXPECT_EQ(key->exponent, c.exponent);
            EXPECT_TRUE(cipher::isValidKey(*key));
        }
    }
}

TEST(BlockKey, EncryptAndDecryptNameTheirOwnExponent)
{
    const testing_support::RecordingHooks hooks;
    EXPECT_FALSE(cipher::readEncryptKey("16777217", "q"));
    EXPECT_FALSE(cipher::readDecryptKey("16777217", "q"));
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{wrongAt(1, "S"), wrongAt(1, "X")}));
}

// R alone says what R says in a key with a good exponent, and nothing more.
TEST(BlockKey, ModulusAloneIsCheckedAsInAKey)
{
    for (const KeyCase& c : keyCases) {
        SCOPED_TRACE(c.label);
        const testing_support::RecordingHooks inKey;
        const std::optional<cipher::BlockKey> key = cipher::readEncryptKey(c.rText, "3");
        const std::vector<std::string> keyMessages = inKey.messages;
        const testing_support::RecordingHooks alone;
        const std::optional<std::uint64_t> modulus = cipher::readModulus(c.rText);
        EXPECT_EQ(alone.messages, keyMessages);
        ASSERT_EQ(modulus.has_value(), key.has_value());
        if (modulus) {
            EXPECT_EQ(*modulus, key->modulus);
        }
    }
}

TEST(BlockKey, ValidKeysAreThoseThatBringBlocksBack)
{
    EXPECT_TRUE(cipher::isValidKey({0x1000000, 1}));
    EXPECT_TRUE(cipher::isValidKey({0xFFFFFFFF, ~std::uint64_t{0}}));
    EXPECT_FALSE(cipher::isValidKey({0xFFFFFF, 3}));
    EXPECT_FALSE(cipher::isValidKey({0x100000000, 3}));
    EXPECT_FALSE(cipher::isValidKey({0x1000001, 0}));
}

} // namespace
