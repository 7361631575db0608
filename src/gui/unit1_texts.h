#pragma once

// Every text the main window shows, UTF-8.

namespace unit1_texts {

inline constexpr char Caption[] = "   R  S  A .  Шифрует блоки 3б, расшифровывает - 4б   ( $FFFFFFFF > R > $FFFFFF )";

inline constexpr char GroupPrimes[] = "   Простые числа  ( метод Рабина-Миллера )    ";
inline constexpr char SearchRange[] = "Искать простые числа в диапазоне от Min до Max";
inline constexpr char FullTest[] = "Полная проверка числа";
inline constexpr char FastTest[] = "Полная проверка быстро";
inline constexpr char AbortDesign[] = "Abort"; // cleared by FormCreate: the button shows only its picture
inline constexpr char MinLabel[] = "Min = ";
inline constexpr char MaxLabel[] = "Max = ";
inline constexpr char MaxHint[] = "Max < 8000000000000000000, большие числа ищет медленно !";
inline constexpr char DefaultMin[] = "100000000";
inline constexpr char DefaultMax[] = "100000100";
inline constexpr char DefaultNumber[] = "1000000300";

inline constexpr char Solve[] = "Найти секретный ключ";
inline constexpr char Power[] = "RSA (1 блок вручную-без файлов)";
inline constexpr char GroupKeys[] = "  Параметры шифрования  ";
inline constexpr char Read[] = "Прочесть";
inline constexpr char Write[] = "Записать";
inline constexpr char LabelR[] = "R = P * Q";
inline constexpr char LabelS[] = "S - откр ключ";
inline constexpr char LabelX[] = "X - секр ключ";
inline constexpr char Encrypt[] = "Зашифровать и сохранить в файле";
inline constexpr char Decrypt[] = "Расшифровать и сохранить в файле";

// The file cipher's and the key file's dialogs.
inline constexpr char OpenDialogInitialTitle[] = "Можно выбрать файл (при загрузке - умолчание = Keys.txt)";
inline constexpr char OpenPlainTitle[] = "Выберите исходный файл для шифрования";
inline constexpr char SaveCipherTitle[] = "Определите имя файла для шифрованных данных";
inline constexpr char OpenCipherTitle[] = "Выберите исходный файл для расшифровки";
inline constexpr char SaveDecryptedTitle[] = "Определите имя файла для хранения расшифрованных данных";
// The key file's own dialog, for writing and for reading.
inline constexpr char WriteKeysTitle[] = "Записать ключи R, S, X в файл (умолчание = Keys.txt)";
inline constexpr char ReadKeysTitle[] = "Прочесть ключи R, S, X из файла (умолчание = Keys.txt)";
// The key-file write was cancelled in its dialog.
inline constexpr char ChooseFile[] = "Выбери файл";
// %1 stands for the file name (filled in with files::fillIn).
inline constexpr char ReplaceQuestion[] = "Файл «%1» уже существует. Заменить его?";

inline constexpr char FileMenu[] = "&Файл";
inline constexpr char SavePrimes[] = "&Сохранить список простых чисел…";
inline constexpr char Quit[] = "В&ыход";
inline constexpr char PracticeMenu[] = "&Практикум";
inline constexpr char HelpMenu[] = "&Справка";
inline constexpr char About[] = "&О программе…";

inline constexpr char SavePrimesTitle[] = "Сохранить список простых чисел";
inline constexpr char SavePrimesFileName[] = "primes.txt";
inline constexpr char PrimeListEmpty[] = "Список простых чисел пуст: сохранять нечего";

// The about box: the name and version, then what the tool is for, then the licence.
inline constexpr char ProgramName[] = "rsadesk";
inline constexpr char AboutPurpose[] =
    "Учебная программа для RSA на малых ключах: поиск простых чисел, ключи, шифрование файлов блоками.";
inline constexpr char AboutLicence[] = "Свободная программа под лицензией MIT.\n© 2026 разработчики rsadesk";

inline constexpr char HelpFileName[] = "Helpik.txt";
inline constexpr char HelpMissing[] = "Потерялся файл подсказки Helpik.txt";

inline constexpr char MinTooLarge[] = "Недопустимо: Min > 8070450532247928832";
inline constexpr char MaxTooLarge[] = "Недопустимо: Max > 8070450532247928832";
inline constexpr char Aborted[] = "Прервано";
inline constexpr char ProgressPrefix[] = ">";
inline constexpr char SearchEnd[] = "-- The end --"; // in the list only: a saved list leaves it out
// After primes::texts::Number and the number; the verdicts both front ends give are in primes/prime_texts.h.
inline constexpr char DivisibleBy[] = " не простое. Оно делится на ";

// On the standard error at start-up; %1 is Qt's translations folder.
inline constexpr char NoQtTranslation[] = "rsadesk: нет перевода Qt на русский (%1/qtbase_ru.qm, пакет "
                                          "qt6-translations-l10n); стандартные окна Qt будут на английском";

} // namespace unit1_texts
