#pragma once

// What rsadesk-cli says: help, usage errors, CLI11's own messages in Russian.

namespace cli::texts {

inline constexpr const char* Program = "rsadesk-cli";
inline constexpr const char* Description =
    "rsadesk-cli — учебный RSA на малых ключах в командной строке: простые числа, ключи, шифрование файлов.";
inline constexpr const char* MainSynopsis = "КОМАНДА [АРГУМЕНТЫ...]";
inline constexpr const char* HelpFlag = "показать эту справку и выйти";
inline constexpr const char* VersionFlag = "показать версию программы и выйти";
inline constexpr const char* CommandsGroup = "Команды";
inline constexpr const char* OptionsGroup = "Параметры";

// Labels CLI11's formatter looks up by their English key.
inline constexpr const char* FormatterLabels[][2] = {
    {"Usage", "Использование"},
    {"Positionals", "Аргументы"},
};

inline constexpr const char* Number = "ЧИСЛО";
inline constexpr const char* File = "ФАЙЛ";

inline constexpr const char* HelpSynopsis = "help [КОМАНДА [ПОДКОМАНДА]]";
inline constexpr const char* HelpSummary = "показать справку по команде (без команды — этот список)";
inline constexpr const char* HelpCommand = "команда, справку по которой показать";

inline constexpr const char* PowmodSummary = "вывести X^N mod M";
inline constexpr const char* PowmodX = "основание";
inline constexpr const char* PowmodN = "показатель степени";
inline constexpr const char* PowmodM = "модуль";
inline constexpr const char* InverseSummary = "вывести X, для которого A·X = 1 (mod M)";
inline constexpr const char* InverseA = "коэффициент A";
inline constexpr const char* InverseM = "модуль M";

inline constexpr const char* StepsSummary =
    "таблица шагов: алгоритм Евклида для A·X = 1 (mod M) или возведение X^N mod M в степень";
inline constexpr const char* StepsInverseSummary = "алгоритм Евклида по шагам для A·X = 1 (mod M)";
inline constexpr const char* StepsPowmodSummary = "возведение X^N mod M в степень по шагам";
inline constexpr const char* CsvFlag = "вывести таблицу в формате CSV";

inline constexpr const char* IsPrimeSummary =
    "проверить, простое ли N (код выхода 0 — простое, 1 — нет, 2 — N не число или больше 9223372036854775807)";
inline constexpr const char* IsPrimeN = "число: десятичное, $1F или 0x1F";
inline constexpr const char* PrimesSummary =
    "вывести простые числа отрезка [MIN, MAX], по одному в строке, или с --count только их количество (MIN и MAX "
    "до 9223372036854775807)";
inline constexpr const char* PrimesMin = "начало отрезка";
inline constexpr const char* PrimesMax = "конец отрезка";
inline constexpr const char* PrimesCount = "вывести только количество простых чисел отрезка";
inline constexpr const char* PrimesNotWritten = "не удалось вывести простые числа в стандартный вывод";

inline constexpr const char* EncryptSummary =
    "зашифровать файл IN в шифрованный файл OUT (- вместо IN или OUT: стандартный ввод или вывод)";
inline constexpr const char* DecryptSummary =
    "расшифровать шифрованный файл IN в файл OUT (- вместо IN или OUT: стандартный ввод или вывод)";
inline constexpr const char* KeyFileOption = "файл ключей: три строки R, S, X";
inline constexpr const char* ModulusOption = "модуль R";
inline constexpr const char* PublicKeyOption = "открытый ключ S";
inline constexpr const char* SecretKeyOption = "секретный ключ X";
inline constexpr const char* PlainInput = "исходный файл";
inline constexpr const char* CipherOutput = "шифрованный файл";
inline constexpr const char* CipherInput = "шифрованный файл";
inline constexpr const char* PlainOutput = "расшифрованный файл";
inline constexpr const char* KeyMissing = "укажите файл ключей -k или оба числа -R и ";
inline constexpr const char* KeyAndInputFromStdin = "файл ключей и входной файл не могут оба быть стандартным вводом";
inline constexpr const char* BlocksPhase = "блоки  ";
inline constexpr const char* WritingPhase = "запись ";

inline constexpr const char* KeygenSummary =
    "проверить ключ из P, Q и S (без -P и -Q они выбираются случайно, без -S берётся S = 65537) и записать новый "
    "файл ключей (без -o — вывести его три строки)";
inline constexpr const char* KeygenP = "простое число P";
inline constexpr const char* KeygenQ = "простое число Q, отличное от P";
inline constexpr const char* KeygenS = "открытый ключ S (по умолчанию 65537)";
inline constexpr const char* KeygenOutput = "файл ключей; существующий файл не заменяется";

// Usage errors, CLI11's among them.
inline constexpr const char* UsageSee = "Справка: rsadesk-cli help ";
inline constexpr const char* NoCommand = "не указана команда";
inline constexpr const char* UnknownCommand = "неизвестная команда: ";
inline constexpr const char* UnknownOption = "неизвестный параметр: ";
inline constexpr const char* MissingArgument = "не хватает аргумента ";
inline constexpr const char* ExtraArgument = "лишний аргумент: ";
inline constexpr const char* ExtraArguments = "лишние аргументы: ";
inline constexpr const char* MissingValue = "после %1 нужно значение";
inline constexpr const char* RepeatedOption = "%1 указан больше одного раза";
inline constexpr const char* WrongValueCount = "%1: неверное число значений";
inline constexpr const char* Excludes = "%1 нельзя указывать вместе с %2";
inline constexpr const char* Requires = "%1 указывается только вместе с %2";
inline constexpr const char* NotConverted = "%1: значение не подходит";
inline constexpr const char* OtherUsageError = "ошибка в командной строке: ";

} // namespace cli::texts
