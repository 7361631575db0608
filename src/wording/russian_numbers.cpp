#include "wording/russian_numbers.h"

#include "files/text_fill.h"
#include "wording/wording_texts.h"

#include <cmath>
#include <cstdio>

namespace wording {

std::string_view nounFor(std::uint64_t count, const NounForms& noun)
{
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return noun.many;
    if (last == 1)
        return noun.one;
    if (last >= 2 && last <= 4)
        return noun.few;
    return noun.many;
}

std::string countText(std::uint64_t count, const NounForms& noun)
{
    return std::to_string(count) + ' ' + std::string(nounFor(count, noun));
}

std::string decimalText(double value, int fractionDigits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", fractionDigits, value);
    std::string result(text);
    for (char& c : result)
        if (c == '.')
            c = ',';
    return result;
}

std::string durationText(std::chrono::duration<double> elapsed)
{
    const double seconds = elapsed.count();
    if (seconds >= 0.1)
        return decimalText(seconds, 2) + " с";
    return decimalText(seconds * 1000, 3) + " мс";
}

std::string effortLine(std::string_view work, std::chrono::duration<double> elapsed)
{
    return files::fillIn(texts::Effort, work, durationText(elapsed));
}

} // namespace wording
