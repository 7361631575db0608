#pragma once

// The key texts of the window's edits R, S and X turned into a key the block loops can use, with every refusal
// shown as the window shows it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cipher {

// The moduli that bring every block back: a 3-byte block lies below them, a cipher value fits in 4 bytes.
inline constexpr std::uint64_t SmallestModulus = 0x1000000;
inline constexpr std::uint64_t LargestModulus = 0xFFFFFFFF;

// A key that brings every block back: $FFFFFF < modulus <= $FFFFFFFF and exponent >= 1.
struct BlockKey {
    std::uint64_t modulus = 0;
    std::uint64_t exponent = 0;
};

bool isValidKey(const BlockKey& key);

enum class KeyField { R, S, X };

// "Неправильное в позиции <position> число в окошке R" (or S, X).
std::string keyTextMessage(std::size_t position, KeyField field);

// Checks the texts of R and of the exponent (S to encrypt, X to decrypt) in the order the commands do before any
// dialog opens:
//   1. each text as a signed 64-bit integer, as the edits take numbers (R first): keyTextMessage with the 1-based
//      position where reading stopped;
//   2. each text read as a long number with Vvod_Longi_Win (R first): its own message, then "Ошибка где-то"
//      (a sign or a hexadecimal number passes step 1 and is refused here);
//   3. R within $FFFFFF < R <= $FFFFFFFF, then an exponent other than 0: texts::ModulusOutOfRange, ZeroExponentS/X.
// Typed leading zeros do not change a value. The first failure shows its messages through longnum::ShowMessage
// and gives nullopt; no other message is shown. A text of more than 200 digits raises longnum::RangeError, as
// every reading of a long number does.
std::optional<BlockKey> readKey(std::string_view rText, std::string_view exponentText, KeyField exponentField);

// R alone, checked as readKey checks it: its text, its long-number reading, then its range.
std::optional<std::uint64_t> readModulus(std::string_view rText);

inline std::optional<BlockKey> readEncryptKey(std::string_view rText, std::string_view sText)
{
    return readKey(rText, sText, KeyField::S);
}
inline std::optional<BlockKey> readDecryptKey(std::string_view rText, std::string_view xText)
{
    return readKey(rText, xText, KeyField::X);
}

} // namespace cipher
