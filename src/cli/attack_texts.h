#pragma once

// The command line's own texts of the attack and inspect commands, UTF-8; those the window shows too come from the
// core (attacks/attack_texts.h).

#include <string_view>

namespace cli::attack_texts {

inline constexpr const char* AttackSynopsis = "attack (factor R [-S S] | codebook -R R -S S IN OUT)";
inline constexpr const char* AttackSummary =
    "разложить R на P и Q (с -S найти и X); расшифровать IN в OUT словарём всех блоков, без X";
inline constexpr const char* FactorSummary = "разложить R на P и Q; с -S найти и секретный ключ X";
inline constexpr const char* FactorExponent = "открытый ключ S: найти по нему X";
inline constexpr const char* CodebookSummary = "расшифровать IN в OUT словарём всех блоков, без X";
inline constexpr const char* InspectSynopsis =
    "inspect (-k ФАЙЛ | -R R (-S S | -X X)) [--cipher] [--from N] [--count K] FILE";
inline constexpr const char* InspectSummary =
    "блоки открытого текста (с --cipher шифрованного файла) начиная с блока N, K штук (по умолчанию 32)";
inline constexpr const char* CipherFlag = "FILE — шифрованный файл";
inline constexpr const char* FromOption = "первый блок (по умолчанию 0)";
inline constexpr const char* CountOption = "сколько блоков (по умолчанию 32)";
inline constexpr const char* InspectedFile = "просматриваемый файл";
inline constexpr std::string_view InspectUsage = "inspect: дайте -k KEYFILE или -R R с -S S или -X X, и один файл";
inline constexpr std::string_view WrongModulus = "R должен быть целым числом от 2 до 4294967295";
inline constexpr std::string_view WrongCount = "%1 должно быть целым неотрицательным числом";

inline constexpr std::string_view NotTwoPrimes = "R = %1 — не произведение двух разных простых";

inline constexpr std::string_view TableBuilt = "Словарь: все 16777216 блоков зашифрованы за %1 с, в памяти %2 МиБ";
inline constexpr std::string_view UnknownBlocks = "Блоков, которых нет в словаре: %1";

inline constexpr std::string_view InspectHeader =
    "   блок     смещение  байты текста  текст           m           c  байты шифра  заполнитель";

} // namespace cli::attack_texts
