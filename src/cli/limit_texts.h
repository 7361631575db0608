#pragma once

// The command line's names of arguments and of their limits, UTF-8; a message reads "<argument>: <limit>". The keys'
// names are their options' help texts (cli_texts.h).

#include "longnum/longnum_texts.h"

namespace cli::limit_texts {

inline constexpr char Base[] = "основание X";
inline constexpr char Exponent[] = "показатель N";
inline constexpr char Modulus[] = "модуль M";
inline constexpr char Coefficient[] = "коэффициент A";
inline constexpr char Number[] = "число N";
inline constexpr char RangeStart[] = "начало отрезка MIN";
inline constexpr char RangeEnd[] = "конец отрезка MAX";
inline constexpr char PrimeP[] = "простое число P";
inline constexpr char PrimeQ[] = "простое число Q";
inline constexpr char FirstBlock[] = "первый блок N";
inline constexpr char BlockCount[] = "число блоков K";
// A line of a key file: %1 its number, %2 the file; then, as NamedLine says, the key it holds.
inline constexpr char KeyFileLine[] = "строка %1 файла ключей «%2»";
inline constexpr char NamedLine[] = "%1 (%2)";

inline constexpr const char* MoreDigits = longnum::texts::MoreDigits; // the windows' words too
inline constexpr char MoreExponentBits[] = "больше 99 двоичных разрядов";
inline constexpr char Above[] = "больше ";
inline constexpr char Below[] = "меньше ";

} // namespace cli::limit_texts
