#pragma once

// Every text of the step-by-step tables, in UTF-8, so the windows and the command line share them.

namespace steps::texts {

inline constexpr char EuclidTitle[] = "Алгоритм Евклида для A·X = 1 (mod M)";
inline constexpr char PowerTitle[] = "Возведение в степень X^N mod M слева направо";

inline constexpr char StepColumn[] = "Шаг";
inline constexpr char QuotientColumn[] = "Частное q";
inline constexpr char RemainderColumn[] = "Остаток r";
inline constexpr char CoefficientColumn[] = "Коэффициент x";
inline constexpr char BitColumn[] = "Бит";
inline constexpr char OperationColumn[] = "Операция";
inline constexpr char ValueColumn[] = "Значение (mod M)";

inline constexpr char Square[] = "квадрат";
inline constexpr char SquareAndMultiply[] = "квадрат и умножение на X";

inline constexpr char IsA[] = "A = ";
inline constexpr char IsM[] = "M = ";
inline constexpr char IsX[] = "X = ";
inline constexpr char IsN[] = "N = ";
inline constexpr char Mod[] = " mod ";
inline constexpr char Equals[] = " = ";

inline constexpr char BinaryExponent[] = "N в двоичной записи: ";
inline constexpr char GcdIs[] = "НОД(A, M) = ";
inline constexpr char NotOne[] = " ≠ 1";
inline constexpr char ModulusOneRemainder[] = "При M = 1 остаток A·X mod M всегда равен 0";
inline constexpr char CheckIs[] = "Проверка: A·X mod M = ";
inline constexpr char PowerIs[] = "X^N mod M = ";

inline constexpr char ZeroModulus[] = "Модуль M должен быть больше нуля";
// After the field's name: "M: число пустое".
inline constexpr char EmptyNumber[] = "число пустое";

} // namespace steps::texts
