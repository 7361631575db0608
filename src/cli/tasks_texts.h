#pragma once

// The command line's own texts of "tasks make" and "tasks check", UTF-8; what the window says too comes from the core
// (tasks/task_texts.h).

namespace cli::tasks_texts {

inline constexpr char TasksSynopsis[] = "tasks (make --seed СЛОВО --students ФАЙЛ --out ПАПКА | check --seed СЛОВО "
                                        "--students ФАЙЛ ANSWERS.csv) [--level hand|tool] [--kinds key,inverse,...]";
inline constexpr char TasksSummary[] =
    "задания для группы: вариант каждому студенту, ответы, листы для печати; проверка сданных ответов";
inline constexpr char MakeSynopsis[] = "tasks make --seed СЛОВО --students ФАЙЛ --out ПАПКА [--level hand|tool] "
                                       "[--kinds key,inverse,...] [--replace]";
inline constexpr char MakeSummary[] =
    "записать в ПАПКУ tasks.pdf, answers.pdf, answers.csv и шифрованные файлы заданий break (files/)";
inline constexpr char CheckSynopsis[] =
    "tasks check --seed СЛОВО --students ФАЙЛ [--level hand|tool] [--kinds key,inverse,...] ANSWERS.csv";
inline constexpr char CheckSummary[] = "проверить ответы студентов (CSV со столбцами student, task, answer) и вывести "
                                       "оценки в CSV; замечания — в поток ошибок";

inline constexpr char Word[] = "СЛОВО";
inline constexpr char Folder[] = "ПАПКА";
inline constexpr char SeedOption[] = "слово курса: тайна преподавателя, из него и строки студента выводится вариант";
inline constexpr char StudentsOption[] = "список студентов: по строке на студента (из файла .csv — первый столбец)";
inline constexpr char OutOption[] = "папка для файлов заданий";
inline constexpr char LevelOption[] = "уровень: hand — вручную, на бумаге; tool — с программой (по умолчанию)";
inline constexpr char KindsOption[] =
    "задания через запятую: key, inverse, power, encrypt, decrypt, break (по умолчанию все, что есть на уровне)";
inline constexpr char ReplaceOption[] = "заменить файлы заданий, которые уже есть в папке";
inline constexpr char AnswersArgument[] = "ответы студентов в CSV";

// Usage errors; %1 is what was given.
inline constexpr char WrongLevel[] = "--level: «%1» — нужно hand или tool";
inline constexpr char WrongKind[] = "--kinds: нет задания «%1»; есть key, inverse, power, encrypt, decrypt, break";
inline constexpr char BreakByHand[] = "--kinds: задания break нет на уровне hand, ему нужен файл";

// After the files a folder has already, one or more.
inline constexpr char ReplaceFileHint[] = " Чтобы заменить его, добавьте --replace";
inline constexpr char ReplaceFilesHint[] = " Чтобы заменить их, добавьте --replace";

} // namespace cli::tasks_texts
