#pragma once

// Every text of the step-by-step tables, in UTF-8, so the windows and the command line share them.

#include <string_view>

namespace steps::texts {

inline constexpr std::string_view EuclidTitle = "Алгоритм Евклида для A·X = 1 (mod M)";
inline constexpr std::string_view PowerTitle = "Возведение в степень X^N mod M слева направо";

inline constexpr std::string_view StepColumn = "Шаг";
inline constexpr std::string_view QuotientColumn = "Частное q";
inline constexpr std::string_view RemainderColumn = "Остаток r";
inline constexpr std::string_view CoefficientColumn = "Коэффициент x";
inline constexpr std::string_view BitColumn = "Бит";
inline constexpr std::string_view OperationColumn = "Операция";
inline constexpr std::string_view ValueColumn = "Значение (mod M)";

inline constexpr std::string_view Square = "квадрат";
inline constexpr std::string_view SquareAndMultiply = "квадрат и умножение на X";

inline constexpr std::string_view IsA = "A = ";
inline constexpr std::string_view IsM = "M = ";
inline constexpr std::string_view IsX = "X = ";
inline constexpr std::string_view IsN = "N = ";
inline constexpr std::string_view Mod = " mod ";
inline constexpr std::string_view Equals = " = ";

inline constexpr std::string_view BinaryExponent = "N в двоичной записи: ";
inline constexpr std::string_view GcdIs = "НОД(A, M) = ";
inline constexpr std::string_view NotOne = " ≠ 1";
inline constexpr std::string_view ModulusOneRemainder = "При M = 1 остаток A·X mod M всегда равен 0";
inline constexpr std::string_view NoSolution = "Уравнение не имеет решения";
inline constexpr std::string_view CheckIs = "Проверка: A·X mod M = ";
inline constexpr std::string_view PowerIs = "X^N mod M = ";

inline constexpr std::string_view ZeroModulus = "Модуль M должен быть больше нуля";

} // namespace steps::texts
