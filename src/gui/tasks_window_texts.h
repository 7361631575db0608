#pragma once

// Every text of the window "Задания для группы…", UTF-8, but those the command line shows too (tasks/task_texts.h).

namespace tasks_window_texts {

inline constexpr char Caption[] = "Задания для группы";
inline constexpr char MenuItem[] = "&Задания для группы…";
inline constexpr char LabelSeed[] = "Слово курса:";
inline constexpr char ShowSeed[] = "показать";
inline constexpr char LabelStudents[] = "Студенты, по одному в строке:";
inline constexpr char OpenList[] = "Открыть список…";
inline constexpr char Level[] = "Уровень";
inline constexpr char LevelHand[] = "Вручную, на бумаге";
inline constexpr char Kinds[] = "Задания";
inline constexpr char KindKey[] = "ключ: R, φ, X из P, Q, S";
inline constexpr char KindInverse[] = "обратный элемент";
inline constexpr char KindPower[] = "степень по модулю";
inline constexpr char KindEncrypt[] = "шифрование блока";
inline constexpr char KindDecrypt[] = "расшифровка блока";
inline constexpr char KindBreak[] = "вскрытие шифра (файл)";
inline constexpr char Make[] = "Создать…";
inline constexpr char Print[] = "Печать…";
inline constexpr char Check[] = "Проверить ответы…";
inline constexpr char PreviewTab[] = "Как будет напечатано";
inline constexpr char MarksTab[] = "Оценки";
inline constexpr char LabelStudent[] = "Студент:";
inline constexpr char ShowAnswers[] = "ответы";
inline constexpr char Preview[] = "Показать";
inline constexpr char SaveMarks[] = "Сохранить оценки…";
inline constexpr char StudentColumn[] = "Студент";
inline constexpr char TaskColumn[] = "%1. %2"; // "1. Ключ RSA"
inline constexpr char TotalColumn[] = "Итого";

inline constexpr char ChooseFolderTitle[] = "Папка для заданий";
inline constexpr char OpenListTitle[] = "Список студентов (.txt или .csv)";
inline constexpr char OpenAnswersTitle[] = "Ответы студентов (CSV: student, task, answer)";
inline constexpr char SaveMarksTitle[] = "Сохранить оценки в CSV";
inline constexpr char MarksFileName[] = "marks.csv";

inline constexpr char NoKinds[] = "Выберите хотя бы одно задание";
inline constexpr char NothingWritten[] = "Ничего не записано";
inline constexpr char NoMarks[] = "Сначала проверьте ответы";
inline constexpr char Marked[] = "Проверено студентов: %1, замечаний: %2";
inline constexpr char Printed[] = "Отправлено на печать: %1";

} // namespace tasks_window_texts
