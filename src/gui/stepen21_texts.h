#pragma once

// Every text the power dialog shows, UTF-8.

namespace stepen21_texts {

inline constexpr char caption[] = "Вычисляю: X^N ( mod M )";
inline constexpr char labelX[] = "X =";
inline constexpr char labelN[] = "N =";
inline constexpr char labelM[] = "М = ";
inline constexpr char resultLabel[] = "Результат:";
inline constexpr char resultInitial[] = "***";
inline constexpr char clear[] = "Очистить окна";
inline constexpr char compute[] = "Вычислить";
inline constexpr char exit[] = "Выход";
inline constexpr char fieldInitial[] = "1";

inline constexpr char emptyNumber[] = "число пустое ";
inline constexpr char failed[] = "Ошибка где-то...";

} // namespace stepen21_texts
