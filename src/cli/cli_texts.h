#pragma once

// What rsadesk-cli says: help, usage errors, CLI11's own messages in Russian.

namespace cli::texts {

inline constexpr char Program[] = "rsadesk-cli";
inline constexpr char Description[] =
    "rsadesk-cli — учебный RSA на малых ключах в командной строке: простые числа, ключи, шифрование файлов.";
inline constexpr char MainSynopsis[] = "КОМАНДА [АРГУМЕНТЫ...]";
inline constexpr char HelpFlag[] = "показать эту справку и выйти";
inline constexpr char VersionFlag[] = "показать версию программы и выйти";
inline constexpr char CommandsGroup[] = "Команды";
inline constexpr char OptionsGroup[] = "Параметры";

// Labels CLI11's formatter looks up by their English key.
inline constexpr const char* FormatterLabels[][2] = {
    {"Usage", "Использование"},
    {"Positionals", "Аргументы"},
};

inline constexpr char Number[] = "ЧИСЛО";
inline constexpr char File[] = "ФАЙЛ";

inline constexpr char HelpSynopsis[] = "help [КОМАНДА [ПОДКОМАНДА]]";
inline constexpr char HelpSummary[] = "показать справку по команде (без команды — этот список)";
inline constexpr char HelpCommand[] = "команда, справку по которой показать";

inline constexpr char PowmodSummary[] = "вывести X^N mod M";
inline constexpr char PowmodX[] = "основание";
inline constexpr char PowmodN[] = "показатель степени";
inline constexpr char PowmodM[] = "модуль";
inline constexpr char InverseSummary[] = "вывести X, для которого A·X = 1 (mod M)";
inline constexpr char InverseA[] = "коэффициент A";
inline constexpr char InverseM[] = "модуль M";

inline constexpr char StepsSummary[] =
    "таблица шагов: алгоритм Евклида для A·X = 1 (mod M) или возведение X^N mod M в степень";
inline constexpr char StepsInverseSummary[] = "алгоритм Евклида по шагам для A·X = 1 (mod M)";
inline constexpr char StepsPowmodSummary[] = "возведение X^N mod M в степень по шагам";
inline constexpr char CsvFlag[] = "вывести таблицу в формате CSV";

inline constexpr char IsPrimeSummary[] =
    "проверить, простое ли N (код выхода 0 — простое, 1 — нет, 2 — N не число или больше 9223372036854775807)";
inline constexpr char IsPrimeN[] = "число: десятичное, $1F или 0x1F";
inline constexpr char PrimesSummary[] =
    "вывести простые числа отрезка [MIN, MAX], по одному в строке, или с --count только их количество (MIN и MAX "
    "до 9223372036854775807)";
inline constexpr char PrimesMin[] = "начало отрезка";
inline constexpr char PrimesMax[] = "конец отрезка";
inline constexpr char PrimesCount[] = "вывести только количество простых чисел отрезка";

inline constexpr char EncryptSummary[] =
    "зашифровать файл IN в шифрованный файл OUT (- вместо IN или OUT: стандартный ввод или вывод)";
inline constexpr char DecryptSummary[] =
    "расшифровать шифрованный файл IN в файл OUT (- вместо IN или OUT: стандартный ввод или вывод)";
inline constexpr char KeyFileOption[] = "файл ключей: три строки R, S, X";
inline constexpr char ModulusOption[] = "модуль R";
inline constexpr char PublicKeyOption[] = "открытый ключ S";
inline constexpr char SecretKeyOption[] = "секретный ключ X";
inline constexpr char PlainInput[] = "исходный файл";
inline constexpr char CipherOutput[] = "шифрованный файл";
inline constexpr char CipherInput[] = "шифрованный файл";
inline constexpr char PlainOutput[] = "расшифрованный файл";
inline constexpr char KeyMissing[] = "укажите файл ключей -k или оба числа -R и ";
inline constexpr char KeyAndInputFromStdin[] = "файл ключей и входной файл не могут оба быть стандартным вводом";
inline constexpr char BlocksPhase[] = "блоки  ";
inline constexpr char WritingPhase[] = "запись ";

inline constexpr char KeygenSummary[] =
    "проверить ключ из P, Q и S (без -P и -Q они выбираются случайно, без -S берётся S = 65537) и записать новый "
    "файл ключей (без -o — вывести его три строки); P, Q, φ и предупреждения уроков (близкие P и Q, малый X, много "
    "блоков, равных шифру) — в стандартный поток ошибок";
inline constexpr char KeygenQ[] = "простое число Q, отличное от P";
inline constexpr char KeygenS[] = "открытый ключ S (по умолчанию 65537)";
inline constexpr char KeygenOutput[] = "файл ключей; существующий файл не заменяется";

// Usage errors, CLI11's among them.
inline constexpr char UsageSee[] = "Справка: rsadesk-cli help ";
inline constexpr char NoCommand[] = "не указана команда";
inline constexpr char UnknownCommand[] = "неизвестная команда: ";
inline constexpr char UnknownOption[] = "неизвестный параметр: ";
inline constexpr char MissingArgument[] = "не хватает аргумента ";
inline constexpr char ExtraArgument[] = "лишний аргумент: ";
inline constexpr char ExtraArguments[] = "лишние аргументы: ";
inline constexpr char MissingValue[] = "после %1 нужно значение";
inline constexpr char RepeatedOption[] = "%1 указан больше одного раза";
inline constexpr char WrongValueCount[] = "%1: неверное число значений";
inline constexpr char Excludes[] = "%1 нельзя указывать вместе с %2";
inline constexpr char Requires[] = "%1 указывается только вместе с %2";
inline constexpr char NotConverted[] = "%1: значение не подходит";
inline constexpr char OtherUsageError[] = "ошибка в командной строке: ";

} // namespace cli::texts
