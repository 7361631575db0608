#include "longnum/digit_groups.h"

std::string groupDigits(std::string_view digits, std::size_t groupSize)
{
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / groupSize + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        grouped += digits[i];
        if ((digits.size() - 1 - i) % groupSize == 0)
            grouped += ' ';
    }
    return grouped;
}
