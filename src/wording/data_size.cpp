#include "wording/data_size.h"

#include "wording/russian_numbers.h"

#include <array>
#include <cmath>
#include <string_view>

namespace wording {

namespace {

constexpr std::array<std::string_view, 6> binaryUnits{"КиБ", "МиБ", "ГиБ", "ТиБ", "ПиБ", "ЭиБ"};
constexpr int fractionDigits = 2;

} // namespace

std::string dataSizeText(std::uint64_t bytes)
{
    if (bytes < 1024)
        return countText(bytes, ByteNouns);
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // 1023.999 KiB would read "1024,00 КиБ": the unit goes up when the rounded value reaches 1024.
    const double rounding = 0.5 * std::pow(10.0, -fractionDigits);
    while (value + rounding >= 1024 && unit + 1 < binaryUnits.size()) {
        value /= 1024;
        ++unit;
    }
    return decimalText(value, fractionDigits) + ' ' + std::string(binaryUnits[unit]);
}

} // namespace wording
