#pragma once

// Every text of the key making and checking, in UTF-8, so the window and the command line word them alike.
// %1 and %2 are filled in with files::fillIn.

#include "wording/russian_numbers.h"

namespace keys::texts {

// %1 is "P = <value>" or "Q = <value>".
inline constexpr char FactorPrime[] = "%1 — простое";
inline constexpr char FactorBelowTwo[] = "%1 — не простое: простые числа начинаются с 2";
inline constexpr char FactorComposite[] = "%1 — не простое: делится на %2";

inline constexpr char FactorsDistinct[] = "P ≠ Q";
inline constexpr char FactorsEqual[] =
    "P = Q: нужны два разных простых числа, иначе R = P·P раскладывается извлечением корня";

inline constexpr char ModulusInRange[] = "R = P·Q = %1 — в пределах $FFFFFF (16777215) < R ≤ $FFFFFFFF (4294967295)";
inline constexpr char ModulusTooSmall[] =
    "R = P·Q = %1 — мало: нужно R > $FFFFFF (16777215), чтобы любой блок из 3 байт был меньше R";
inline constexpr char ModulusTooLarge[] =
    "R = P·Q = %1 — велико: нужно R ≤ $FFFFFFFF (4294967295), чтобы шифрованный блок помещался в 4 байта";

inline constexpr char Phi[] = "φ = (P−1)·(Q−1) = %1";
inline constexpr char PhiNeedsPrimes[] = "φ = (P−1)·(Q−1) не считается: формула верна только для простых P и Q";

inline constexpr char ExponentInRange[] = "1 < S = %1 < φ = %2";
inline constexpr char ExponentTooSmall[] = "S = %1 — мало: нужно 1 < S < φ";
inline constexpr char ExponentTooLarge[] = "S = %1 — велико: нужно S < φ = %2";
inline constexpr char ExponentUnjudged[] = "S = %1: S < φ не проверить без φ";

inline constexpr char Coprime[] = "НОД(S, φ) = 1";
inline constexpr char NotCoprime[] =
    "НОД(S, φ) = %1: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; ближайшее подходящее S = %2";
// %2 is φ: every S that fits lies below it.
inline constexpr char NotCoprimeAbovePhi[] =
    "НОД(S, φ) = %1: S и φ должны быть взаимно простыми, иначе секретного ключа X нет; S должно быть меньше φ = %2";
inline constexpr char CoprimeUnjudged[] = "НОД(S, φ) не проверить без φ";

inline constexpr char SecretExponent[] = "X = %1 — секретный ключ, решение S·X = 1 (mod φ)";
inline constexpr char InverseHolds[] = "Проверка: S·X mod φ = 1";
inline constexpr char InverseFails[] = "Проверка: S·X mod φ = %1, а должно быть 1";
inline constexpr char RoundTripHolds[] = "Блок «ABC» = %1 → шифр %2 → снова «ABC»";
inline constexpr char RoundTripFails[] = "Блок «ABC» → шифр %1 → блок %2: блок не вернулся";

// What the lessons say about a key that passed. The count is followed by one of the two sentences on it, which the
// lesson on blocks that stay themselves shows too.
inline constexpr char FixedBlockCount[] = "Блоков, которые шифр оставляет неизменными (m^S = m mod R): %1";
inline constexpr char FixedUnavoidable[] =
    "Это неизбежные 9: по модулю P и по модулю Q неизменными остаются 0, 1 и −1 при любом нечётном S";
inline constexpr char FixedAvoidable[] =
    "Это больше неизбежных 9: у S − 1 с P − 1 или с Q − 1 общий делитель больше 2, такое S лучше сменить";
inline constexpr wording::NounForms StepNouns{"шаг", "шага", "шагов"};
// %1 is "<count> шагов".
inline constexpr char CloseFactors[] =
    "P и Q слишком близки: метод Ферма раскладывает R за %1, возьмите P и Q подальше друг от друга";
inline constexpr char SmallSecret[] =
    "X = %1 < R^¼/3 ≈ %2: такой малый X атака Винера находит по одному открытому ключу (R, S)";

// The verdicts before the lines of the check, of equal width.
inline constexpr char Holds[] = "да  ";
inline constexpr char Fails[] = "НЕТ ";
inline constexpr char Unjudged[] = "?   ";
inline constexpr char Warns[] = "!   ";

// Drawing P and Q for a given S.
inline constexpr char NoPairForExponent[] =
    "Для S = %1 не подобрать P и Q: S должно быть нечётным, больше 1 и меньше φ";

} // namespace keys::texts
