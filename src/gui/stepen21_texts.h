#pragma once

// Every text the power dialog shows, UTF-8.

#include "gui/calculator_texts.h"

namespace stepen21_texts {

inline constexpr char Caption[] = "Вычисляю: X^N ( mod M )";
inline constexpr char LabelX[] = "X =";
inline constexpr char LabelN[] = "N =";
inline constexpr char LabelM[] = "М = ";
inline constexpr char ResultLabel[] = "Результат:";
inline constexpr char ResultInitial[] = "***";
inline constexpr char Clear[] = "Очистить окна";
inline constexpr char Compute[] = "Вычислить";
inline constexpr char Exit[] = "Выход";
inline constexpr char FieldInitial[] = "1";

inline constexpr char EmptyNumber[] = "число пустое ";
using calculator_texts::Failed;

} // namespace stepen21_texts
