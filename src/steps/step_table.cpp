#include "steps/step_table.h"

#include "longnum/digit_groups.h"

namespace steps {

std::string numberText(const mpz_class& value, std::size_t groupSize, Digits digits)
{
    const mpz_class magnitude = abs(value);
    std::string text = magnitude.get_str(10);
    if (digits == Digits::Grouped) {
        text = groupDigits(text, groupSize);
        text.pop_back(); // a cell ends with its last digit, not with the blank that follows every group
    }
    return value < 0 ? "-" + text : text;
}

std::string namedNumber(std::string_view name, const mpz_class& value, std::size_t groupSize, Digits digits)
{
    return std::string(name) + numberText(value, groupSize, digits);
}

} // namespace steps
