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

namespace {

std::string listed(const Messages& messages)
{
    std::string text = "{";
    for (const std::string& message : messages)
        text += (text.size() > 1 ? ", \"" : "\"") + message + "\"";
    return text + "}";
}

} // namespace

::testing::AssertionResult leaves(const Long& result, bool err, const Messages& shown, const Leaves& expected)
{
    const bool digitsMatch = result.length >= 0 && result.length <= longnum::MaxLong
                             && digitsOf(result) == expected.digits
                             && result.length == static_cast<std::int64_t>(expected.digits.size());
    if (digitsMatch && cleanAboveLength(result.digits, result.length) && err == expected.err
        && shown == expected.messages)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "left " << digitsOf(result.digits, longnum::MaxLong) << " length "
                                         << result.length << " Err " << err << " messages " << listed(shown)
                                         << "; expected " << expected.digits << " Err " << expected.err << " messages "
                                         << listed(expected.messages);
}

::testing::AssertionResult sameOutcome(const Outcome& fast, const Outcome& expected)
{
    if (fast.result.length != expected.result.length || !(fast.result.digits == expected.result.digits))
        return ::testing::AssertionFailure()
               << "result " << digitsOf(fast.result.digits, longnum::MaxLong) << " length " << fast.result.length
               << ", expected " << digitsOf(expected.result.digits, longnum::MaxLong) << " length "
               << expected.result.length;
    if (fast.err != expected.err || fast.messages != expected.messages)
        return ::testing::AssertionFailure() << "Err or messages differ (" << listed(fast.messages) << " against "
                                             << listed(expected.messages) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
