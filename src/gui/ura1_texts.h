#pragma once

// Every text the equation dialog shows, UTF-8.

namespace ura1_texts {

inline constexpr char caption[] = "Решаем уравнение  A*X = 1 ( Mod M )";
inline constexpr char labelA[] = "A =:";
inline constexpr char labelM[] = "M =";
inline constexpr char labelX[] = "X =";
inline constexpr char statusInitial[] = "  ";
inline constexpr char compute[] = "Вычислить";
inline constexpr char exit[] = "Выход";
inline constexpr char fieldInitial[] = "1";

inline constexpr char waiting[] = "Подождите немного, решаю...";
inline constexpr char notCoprime[] = "Вероятно, А и М не являются взаимно простыми";
inline constexpr char failed[] = "Ошибка где-то...";

} // namespace ura1_texts
