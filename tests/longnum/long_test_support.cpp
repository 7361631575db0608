#include "long_test_support.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {

Long longOf(std::string_view text) { return longOf(text, static_cast<std::int64_t>(text.size())); }

Long longOf(std::string_view text, std::int64_t length)
{
    Long number;
    for (std::size_t i = 0; i < text.size(); ++i)
        number.digits.digits[longnum::MaxLong - text.size() + i] = static_cast<std::uint8_t>(text[i] - '0');
    number.length = length;
    return number;
}

std::string digitsOf(const longnum::TLongDigits& digits, std::int64_t length)
{
    std::string text;
    for (std::int64_t i = longnum::MaxLong - length; i < longnum::MaxLong; ++i)
        text += static_cast<char>('0' + digits.digits[static_cast<std::size_t>(i)]);
    return text;
}

std::string digitsOf(const Long& number) { return digitsOf(number.digits, number.length); }

bool cleanAboveLength(const longnum::TLongDigits& digits, std::int64_t length)
{
    const auto above = digits.digits.begin() + (longnum::MaxLong - std::clamp<std::int64_t>(length, 0, 200));
    return std::all_of(digits.digits.begin(), above, [](std::uint8_t d) { return d == 0; });
}

std::size_t DigitTexts::lengthIn(std::size_t low, std::size_t high)
{
    return std::uniform_int_distribution<std::size_t>(low, high)(m_engine);
}

std::string DigitTexts::next(std::size_t length, bool normalised, bool nonZero)
{
    std::string text;
    const bool runs = std::uniform_int_distribution<int>(0, 2)(m_engine) == 0;
    std::uniform_int_distribution<int> digit(0, 9);
    while (text.size() < length) {
        if (runs) {
            const char runDigit = digit(m_engine) < 5 ? '9' : '0';
            const std::size_t runLength = lengthIn(1, 40);
            text.append(std::min(runLength, length - text.size()), runDigit);
            if (text.size() < length)
                text += static_cast<char>('0' + digit(m_engine));
        } else {
            text += static_cast<char>('0' + digit(m_engine));
        }
    }
    if (length > 0 && text[0] == '0' && ((normalised && length > 1) || nonZero))
        text[0] = static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(m_engine));
    return text;
}

std::string padded(const std::string& value, std::size_t width)
{
    return value.size() >= width ? value : std::string(width - value.size(), '0') + value;
}

} // namespace testing_support
