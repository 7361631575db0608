#pragma once

// Every text the two step-by-step windows show besides their tables, UTF-8.

namespace step_windows_texts {

inline constexpr char euclidCaption[] = "Алгоритм Евклида по шагам";
inline constexpr char powerCaption[] = "Возведение в степень по шагам";
inline constexpr char euclidMenuItem[] = "Алгоритм &Евклида по шагам…";
inline constexpr char powerMenuItem[] = "&Возведение в степень по шагам…";
inline constexpr char showSteps[] = "Показать по шагам";

inline constexpr char labelA[] = "A =";
inline constexpr char labelM[] = "M =";
inline constexpr char labelX[] = "X =";
inline constexpr char labelN[] = "N =";

inline constexpr char compute[] = "Вычислить";
inline constexpr char copyRows[] = "Копировать строки";
inline constexpr char save[] = "Сохранить…";
inline constexpr char saveCsv[] = "Таблица CSV…";
inline constexpr char saveText[] = "Текстовая таблица…";
inline constexpr char close[] = "Закрыть";

inline constexpr char saveCsvTitle[] = "Сохранить таблицу в формате CSV";
inline constexpr char saveTextTitle[] = "Сохранить таблицу текстом";
inline constexpr char nothingToSave[] = "Таблица пуста: сначала нажмите «Вычислить»";

inline constexpr char emptyNumber[] = "число пустое ";
inline constexpr char failed[] = "Ошибка где-то...";

} // namespace step_windows_texts
