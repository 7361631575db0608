#pragma once

// Every text the two step-by-step windows show besides their tables, UTF-8.

#include "gui/calculator_texts.h"

namespace step_windows_texts {

inline constexpr char EuclidCaption[] = "Алгоритм Евклида по шагам";
inline constexpr char PowerCaption[] = "Возведение в степень по шагам";
inline constexpr char EuclidMenuItem[] = "Алгоритм &Евклида по шагам…";
inline constexpr char PowerMenuItem[] = "&Возведение в степень по шагам…";
inline constexpr char ShowSteps[] = "Показать по шагам";

// After a field's name: "M =".
inline constexpr char LabelTail[] = " =";

inline constexpr char Compute[] = "Вычислить";
inline constexpr char CopyRows[] = "Копировать строки";
inline constexpr char Save[] = "Сохранить…";
inline constexpr char SaveCsv[] = "Таблица CSV…";
inline constexpr char SaveText[] = "Текстовая таблица…";

inline constexpr char SaveCsvTitle[] = "Сохранить таблицу в формате CSV";
inline constexpr char SaveTextTitle[] = "Сохранить таблицу текстом";
inline constexpr char NothingToSave[] = "Таблица пуста: сначала нажмите «Вычислить»";

using calculator_texts::Failed;

} // namespace step_windows_texts
