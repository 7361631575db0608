#include "cipher/block_key.h"

#include "cipher/cipher_texts.h"
#include "longnum/int_text.h"
#include "longnum/shifproc.h"
#include "longnum/ui_hooks.h"

namespace cipher {

namespace {

std::string_view fieldSuffix(KeyField field)
{
    switch (field) {
    case KeyField::R:
        return texts::WrongNumberInR;
    case KeyField::S:
        return texts::WrongNumberInS;
    case KeyField::X:
        break;
    }
    return texts::WrongNumberInX;
}

// The text's value when it passes the check; otherwise its message is shown.
std::optional<std::int64_t> passesTextCheck(std::string_view text, KeyField field)
{
    const longnum::Int64Parse parsed = longnum::parseInt64Text(text);
    if (parsed.errorPos != 0) {
        longnum::ShowMessage(keyTextMessage(parsed.errorPos, field));
        return std::nullopt;
    }
    return parsed.value;
}

// The long-number reader refuses what the text check lets through but is not plain decimal digits.
bool readsAsLongNumber(std::string_view text)
{
    longnum::TLongDigits digits;
    std::int64_t length = 0;
    bool err = false;
    longnum::Vvod_Longi_Win(text, digits, length, err);
    if (err)
        longnum::ShowMessage(texts::SomewhereError);
    return !err;
}

bool modulusInRange(std::uint64_t modulus)
{
    if (modulus >= SmallestModulus && modulus <= LargestModulus)
        return true;
    longnum::ShowMessage(texts::ModulusOutOfRange);
    return false;
}

} // namespace

bool isValidKey(const BlockKey& key)
{
    return key.modulus >= SmallestModulus && key.modulus <= LargestModulus && key.exponent >= 1;
}

std::string keyTextMessage(std::size_t position, KeyField field)
{
    return std::string(texts::WrongPositionPrefix) + std::to_string(position) + std::string(fieldSuffix(field));
}

std::optional<BlockKey> readKey(std::string_view rText, std::string_view exponentText, KeyField exponentField)
{
    const std::optional<std::int64_t> r = passesTextCheck(rText, KeyField::R);
    if (!r)
        return std::nullopt;
    const std::optional<std::int64_t> exponent = passesTextCheck(exponentText, exponentField);
    if (!exponent)
        return std::nullopt;
    if (!readsAsLongNumber(rText) || !readsAsLongNumber(exponentText))
        return std::nullopt;
    // Both texts are now plain decimal digits within the signed 64-bit range.
    const BlockKey key{static_cast<std::uint64_t>(*r), static_cast<std::uint64_t>(*exponent)};
    if (!modulusInRange(key.modulus))
        return std::nullopt;
    if (key.exponent == 0) {
        longnum::ShowMessage(exponentField == KeyField::S ? texts::ZeroExponentS : texts::ZeroExponentX);
        return std::nullopt;
    }
    return key;
}

std::optional<std::uint64_t> readModulus(std::string_view rText)
{
    const std::optional<std::int64_t> r = passesTextCheck(rText, KeyField::R);
    if (!r || !readsAsLongNumber(rText) || !modulusInRange(static_cast<std::uint64_t>(*r)))
        return std::nullopt;
    return static_cast<std::uint64_t>(*r);
}

} // namespace cipher
