#pragma once

// What the long arithmetic and the integer texts say, in UTF-8.

namespace longnum::texts {

// The equation solver's verdicts.
inline constexpr char Solved[] = "Решено ПРАВИЛЬНО";
inline constexpr char NoSolution[] = "Уравнение не имеет решения";
inline constexpr char NegativeSolution[] = "Решение, ошибка: отрицат результат вычитания";

// A long number's limit, after the name of what holds it: "N: больше 200 цифр".
inline constexpr char MoreDigits[] = "больше 200 цифр";

// Follows the refused text in «»: "«12a» не является целым числом".
inline constexpr char NotAnInteger[] = " не является целым числом";

} // namespace longnum::texts
