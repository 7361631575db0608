#pragma once

// The command line's names of arguments and of their limits, UTF-8; a message reads "<argument>: <limit>".

#include <string_view>

namespace cli::limit_texts {

inline constexpr std::string_view Base = "основание X";
inline constexpr std::string_view Exponent = "показатель N";
inline constexpr std::string_view Modulus = "модуль M";
inline constexpr std::string_view Coefficient = "коэффициент A";
inline constexpr std::string_view Number = "число N";
inline constexpr std::string_view RangeStart = "начало отрезка MIN";
inline constexpr std::string_view RangeEnd = "конец отрезка MAX";

inline constexpr std::string_view MoreDigits = "больше 200 цифр";
inline constexpr std::string_view MoreExponentBits = "больше 99 двоичных разрядов";
inline constexpr std::string_view Above = "больше ";
inline constexpr std::string_view Below = "меньше ";
inline constexpr std::string_view NotAnInteger = "«%1» не является целым числом";

} // namespace cli::limit_texts
