#include "files/text_fill.h"

namespace files {

std::string fillIn(std::string_view pattern, std::string_view first, std::string_view second)
{
    return fillIn(pattern, {first, second});
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char digit = i + 1 < pattern.size() ? pattern[i + 1] : '0';
        const auto slot = static_cast<std::size_t>(digit - '1');
        if (pattern[i] == '%' && digit >= '1' && digit <= '9' && slot < values.size()) {
            text += values.begin()[slot];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace files
