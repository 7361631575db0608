#pragma once

// The command line's own texts of the attack and inspect commands, UTF-8; the reports and the block table that the
// windows show too come from the core (attacks/attack_texts.h).

namespace cli::attack_texts {

inline constexpr char AttackSynopsis[] = "attack (factor | codebook | collide | fermat | wiener | fixed | multiply) …";
inline constexpr char AttackSummary[] =
    "почему учебный RSA слаб: разложить R, расшифровать файл словарём без X, подделать подпись, уроки Ферма и Винера, "
    "блоки, которые остаются неизменными, произведения блоков";
inline constexpr char FactorSummary[] =
    "разложить R на P и Q; с -S найти и секретный ключ X (код выхода 1, если R не модуль ключа или X нет)";
inline constexpr char FactorExponent[] = "открытый ключ S: найти по нему X";
inline constexpr char CodebookSummary[] =
    "расшифровать IN в OUT словарём всех блоков, без X (- вместо IN или OUT: стандартный ввод или вывод; с OUT = - "
    "отчёт идёт в стандартный поток ошибок); если каких-то блоков нет в словаре, OUT не записывается и код выхода 1";
inline constexpr char InspectSynopsis[] =
    "inspect (-k ФАЙЛ | -R R (-S S | -X X)) [--cipher] [--from N] [--count K] FILE";
inline constexpr char InspectSummary[] =
    "блоки открытого текста (с --cipher шифрованного файла) начиная с блока N, K штук (по умолчанию 32)";
inline constexpr char CipherFlag[] = "FILE — шифрованный файл";
inline constexpr char FromOption[] = "первый блок (по умолчанию 0)";
inline constexpr char CountOption[] = "сколько блоков (по умолчанию 32)";
inline constexpr char InspectedFile[] = "просматриваемый файл";
inline constexpr char InspectUsage[] = "inspect: дайте -k KEYFILE или -R R с -S S или -X X, и один файл";
inline constexpr char InspectNoStandardInput[] =
    "inspect: «-» — это стандартный ввод, а блоки файла читаются с любого места: дайте имя файла (файл с именем "
    "«-» — ./-)";
inline constexpr char PlainNeedsS[] =
    "inspect: блоки открытого текста шифруются ключом S: дайте -S S или файл ключей со строкой S (для шифрованного "
    "файла — --cipher)";

} // namespace cli::attack_texts
