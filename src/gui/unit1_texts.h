#pragma once

// Every text the main window shows, UTF-8.

namespace unit1_texts {

inline constexpr char caption[] = "   R  S  A .  Шифрует блоки 3б, расшифровывает - 4б   ( $FFFFFFFF > R > $FFFFFF )";

inline constexpr char groupPrimes[] = "   Простые числа  ( метод Рабина-Миллера )    ";
inline constexpr char searchRange[] = "Искать простые числа в диапазоне от Min до Max";
inline constexpr char fullTest[] = "Полная проверка числа";
inline constexpr char fastTest[] = "Полная проверка быстро";
inline constexpr char abortDesign[] = "Abort"; // cleared by FormCreate: the button shows only its picture
inline constexpr char minLabel[] = "Min = ";
inline constexpr char maxLabel[] = "Max = ";
inline constexpr char maxHint[] = "Max < 8000000000000000000, большие числа ищет медленно !";
inline constexpr char defaultMin[] = "100000000";
inline constexpr char defaultMax[] = "100000100";
inline constexpr char defaultNumber[] = "1000000300";

inline constexpr char solve[] = "Найти секретный ключ";
inline constexpr char power[] = "RSA (1 блок вручную-без файлов)";
inline constexpr char groupKeys[] = "  Параметры шифрования  ";
inline constexpr char read[] = "Прочесть";
inline constexpr char write[] = "Записать";
inline constexpr char labelR[] = "R = P * Q";
inline constexpr char labelS[] = "S - откр ключ";
inline constexpr char labelX[] = "X - секр ключ";
inline constexpr char encrypt[] = "Зашифровать и сохранить в файле";
inline constexpr char decrypt[] = "Расшифровать и сохранить в файле";

// The file cipher's and the key file's dialogs.
inline constexpr char openDialogInitialTitle[] = "Можно выбрать файл (при загрузке - умолчание = Keys.txt)";
inline constexpr char openPlainTitle[] = "Выберите исходный файл для шифрования";
inline constexpr char saveCipherTitle[] = "Определите имя файла для шифрованных данных";
inline constexpr char openCipherTitle[] = "Выберите исходный файл для расшифровки";
inline constexpr char saveDecryptedTitle[] = "Определите имя файла для хранения расшифрованных данных";
// The key-file write was cancelled in its dialog.
inline constexpr char chooseFile[] = "Выбери файл";
// %1 stands for the file name (filled in with files::fillIn).
inline constexpr char replaceQuestion[] = "Файл «%1» уже существует. Заменить его?";

inline constexpr char fileMenu[] = "&Файл";
inline constexpr char savePrimes[] = "&Сохранить список простых чисел…";
inline constexpr char quit[] = "В&ыход";
inline constexpr char practiceMenu[] = "&Практикум";
inline constexpr char helpMenu[] = "&Справка";
inline constexpr char about[] = "&О программе…";

inline constexpr char savePrimesTitle[] = "Сохранить список простых чисел";
inline constexpr char savePrimesFileName[] = "primes.txt";
inline constexpr char primeListEmpty[] = "Список простых чисел пуст: сохранять нечего";

// The about box: the name and version, then what the tool is for, then the licence.
inline constexpr char programName[] = "rsadesk";
inline constexpr char aboutPurpose[] =
    "Учебная программа для RSA на малых ключах: поиск простых чисел, ключи, шифрование файлов блоками.";
inline constexpr char aboutLicence[] = "Свободная программа под лицензией MIT.\nCopyright (c) 2026 rsadesk developers";

inline constexpr char helpFileName[] = "Helpik.txt";
inline constexpr char helpMissing[] = "Потерялся файл подсказки Helpik.txt";

inline constexpr char minTooLarge[] = "Недопустимо: Min > 8070450532247928832";
inline constexpr char maxTooLarge[] = "Недопустимо: Max > 8070450532247928832";
inline constexpr char aborted[] = "Прервано";
inline constexpr char progressPrefix[] = ">";
inline constexpr char searchEnd[] = "-- The end --";
// After primes::texts::Number and the number; the verdicts both front ends give are in primes/prime_texts.h.
inline constexpr char divisibleBy[] = " не простое. Оно делится на ";

} // namespace unit1_texts
