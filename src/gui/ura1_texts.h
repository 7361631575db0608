#pragma once

// Every text the equation dialog shows, UTF-8.

#include "gui/calculator_texts.h"

namespace ura1_texts {

inline constexpr char Caption[] = "Решаем уравнение  A*X = 1 ( Mod M )";
inline constexpr char LabelA[] = "A =:";
inline constexpr char LabelM[] = "M =";
inline constexpr char LabelX[] = "X =";
inline constexpr char StatusInitial[] = "  ";
inline constexpr char Compute[] = "Вычислить";
inline constexpr char Exit[] = "Выход";
inline constexpr char FieldInitial[] = "1";

inline constexpr char Waiting[] = "Подождите немного, решаю...";
inline constexpr char NotCoprime[] = "Вероятно, А и М не являются взаимно простыми";
using calculator_texts::Failed;

} // namespace ura1_texts
