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

bool passesTextCheck(std::string_view text, KeyField field)
{
    const std::size_t position = keyTextErrorPosition(text);
    if (position != 0)
        longnum::ShowMessage(keyTextMessage(position, field));
    return position == 0;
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

} // namespace

bool isValidKey(const BlockKey& key)
{
    return key.modulus >= SmallestModulus && key.modulus <= LargestModulus && key.exponent >= 1;
}

std::size_t keyTextErrorPosition(std::string_view text) { return longnum::parseInt64Text(text).errorPos; }

std::string keyTextMessage(std::size_t position, KeyField field)
{
    return std::string(texts::WrongPositionPrefix) + std::to_string(position) + std::string(fieldSuffix(field));
}

std::optional<BlockKey> readKey(std::string_view rText, std::string_view exponentText, KeyField exponentField)
{
    if (!passesTextCheck(rText, KeyField::R) || !passesTextCheck(exponentText, exponentField))
        return std::nullopt;
    if (!readsAsLongNumber(rText) || !readsAsLongNumber(exponentText))
        return std::nullopt;
    // Both texts are now plain decimal digits within the signed 64-bit range.
    const BlockKey key{static_cast<std::uint64_t>(longnum::parseInt64Text(rText).value),
                       static_cast<std::uint64_t>(longnum::parseInt64Text(exponentText).value)};
    if (key.modulus < SmallestModulus || key.modulus > LargestModulus) {
        longnum::ShowMessage(texts::ModulusOutOfRange);
        return std::nullopt;
    }
    if (key.exponent == 0) {
        longnum::ShowMessage(exponentField == KeyField::S ? texts::ZeroExponentS : texts::ZeroExponentX);
        return std::nullopt;
    }
    return key;
}

} // namespace cipher
