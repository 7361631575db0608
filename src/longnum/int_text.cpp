#include "longnum/int_text.h"

#include "longnum/longnum_texts.h"

#include <algorithm>
#include <limits>

namespace longnum {

namespace {

int digitValue(char c, unsigned base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// Length of a hexadecimal prefix at pos ("$", "x", "0x" in either case), 0 when there is none.
std::size_t hexPrefixLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')
        return 1;
    if (text[pos] == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X'))
        return 2;
    return 0;
}

bool allDigits(std::string_view text, unsigned base)
{
    return std::ranges::all_of(text, [base](char c) { return digitValue(c, base) >= 0; });
}

} // namespace

Int64Parse parseInt64Text(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    unsigned base = 10;
    if (const std::size_t prefix = hexPrefixLength(text, pos); prefix > 0) {
        base = 16;
        pos += prefix;
    }
    // The magnitude may reach 2^63 only for a negative number.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    const std::size_t firstDigit = pos;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos], base);
        if (digit < 0)
            return {0, pos + 1};
        if (magnitude > (limit - static_cast<unsigned>(digit)) / base)
            return {0, pos + 1, allDigits(text.substr(pos), base)};
        magnitude = magnitude * base + static_cast<unsigned>(digit);
    }
    if (pos == firstDigit)
        return {0, pos + 1};
    const auto value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return {value, 0};
}

std::int64_t textToInt64(std::string_view text)
{
    const Int64Parse parsed = parseInt64Text(text);
    if (parsed.errorPos != 0)
        throw ConversionError(notAnIntegerMessage(text));
    return parsed.value;
}

std::string notAnIntegerMessage(std::string_view text) { return "«" + std::string(text) + "»" + texts::NotAnInteger; }

std::string int64ToText(std::int64_t value) { return std::to_string(value); }

} // namespace longnum
