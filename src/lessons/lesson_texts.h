#pragma once

// Every text of the lessons that the window and the command line both show, UTF-8; %1 and %2 are filled in with
// files::fillIn.

#include "attacks/attack_texts.h"
#include "keys/key_texts.h"
#include "wording/russian_numbers.h"

namespace lessons::texts {

using attacks::texts::Blocks;
using keys::texts::StepNouns;
inline constexpr wording::NounForms ConvergentNouns{"подходящая дробь", "подходящие дроби", "подходящих дробей"};
inline constexpr wording::NounForms PowerNouns{"возведение в степень", "возведения в степень", "возведений в степень"};
inline constexpr wording::NounForms ProductNouns{"умножение", "умножения", "умножений"};

using attacks::texts::NotTwoPrimes;
inline constexpr char NoFactors[] = "P и Q не найти";

// Close primes: Fermat's method.
inline constexpr char FermatTitle[] = "Метод Ферма: R = a² − b² = (a − b)·(a + b)";
inline constexpr char FermatStart[] =
    "R = %1; a начинается с ⌈√R⌉ = %2 и растёт на 1, пока a² − R не станет квадратом b²";
inline constexpr char FermatA[] = "a";
inline constexpr char FermatDifference[] = "a² − R";
inline constexpr char FermatIsSquare[] = "Квадрат?";
inline constexpr char SquareOf[] = "да: b = %1";
inline constexpr char NoSquare[] = "нет";
inline constexpr char FermatFactors[] = "P = a − b = %1, Q = a + b = %2";
inline constexpr char FermatCloseness[] =
    "Чем ближе P и Q, тем меньше шагов: их около (Q − P)² / (8·√R), поэтому P и Q не должны быть близки";
inline constexpr char FermatNotTwoPrimes[] =
    "Но это не два разных простых числа: такое R — не модуль ключа RSA, и метод Ферма нашёл лишь его делители";
inline constexpr char FermatPrime[] = "Нашлось лишь R = 1 · R (a = (R + 1)/2): R — простое, разложить его нельзя";
inline constexpr char FermatNoSquares[] =
    "R = %1 = 2 · %2 чётно, но не делится на 4: такое R не бывает a² − b², метод Ферма неприменим";

// A small secret exponent: Wiener's attack.
inline constexpr char WienerTitle[] = "Атака Винера: подходящие дроби k/d для S/R";
inline constexpr char WienerKey[] = "R = %1, S = %2";
inline constexpr char WienerFraction[] = "S/R = %1 (цепная дробь)";
inline constexpr char WienerIdea[] =
    "S·X = 1 + k·φ, поэтому S/R близко к k/X; при X < R^¼/3 ≈ %1 дробь k/X — одна из подходящих. Каждая k/d даёт "
    "φ = (S·d − 1)/k, а P и Q — корни z² − (R − φ + 1)·z + R = 0";
inline constexpr char ConvergentIndex[] = "i";
inline constexpr char PartialQuotient[] = "Неполное частное";
inline constexpr char ConvergentK[] = "k";
inline constexpr char ConvergentD[] = "d";
inline constexpr char PhiCandidate[] = "φ = (S·d − 1)/k";
inline constexpr char ConvergentCheck[] = "Проверка";
inline constexpr char ZeroK[] = "k = 0: пропуск";
inline constexpr char NotDivisible[] = "S·d − 1 не делится на k";
inline constexpr char PhiTooLarge[] = "φ ≥ R: это не φ";
inline constexpr char NoSquareDiscriminant[] = "у уравнения нет целых корней";
inline constexpr char KeyFound[] = "корни P = %1, Q = %2: ключ найден";
inline constexpr char WienerFound[] = "X = d = %1 — секретный ключ по одному открытому";
inline constexpr char WienerFactors[] = "P = %1, Q = %2; φ = %3";
inline constexpr char WienerSmall[] = "X = %1 < R^¼/3 ≈ %2: такой малый X выдают подходящие дроби S/R";
inline constexpr char WienerNotSoSmall[] = "X = %1 не меньше R^¼/3 ≈ %2, но и его выдала подходящая дробь";
inline constexpr char WienerNotApplicable[] =
    "Ни одна подходящая дробь не дала ключа: метод Винера к этому ключу неприменим. Он находит X, когда "
    "X < R^¼/3 ≈ %1 (и P < Q < 2P)";

// Blocks that stay themselves.
inline constexpr char FixedTitle[] = "Блоки, которые шифр оставляет неизменными: m^S = m (mod R)";
inline constexpr char FixedKey[] = "R = P·Q = %1, S = %2";
inline constexpr char FixedGcds[] = "НОД(S − 1, P − 1) = %1, НОД(S − 1, Q − 1) = %2";
inline constexpr char FixedNumber[] = "№";
inline constexpr char FixedBlock[] = "Блок m";
inline constexpr char FixedBytes[] = "Байты";
inline constexpr char FixedText[] = "Текст";
inline constexpr char FixedPower[] = "m^S mod R";
inline constexpr char FixedCount[] = "Таких блоков: (1 + НОД(S − 1, P − 1))·(1 + НОД(S − 1, Q − 1)) = %1";
using keys::texts::FixedAvoidable;
using keys::texts::FixedUnavoidable;
inline constexpr char FixedBelow[] = "Из них блоков из трёх байт (меньше 2^24): %1; показано: %2";
inline constexpr char FixedWork[] = "все 16 777 216 блоков из трёх байт возведены в степень S";

// Products of blocks.
inline constexpr char ProductsTitle[] = "Произведение блоков: c(m1)·c(m2) = c(m1·m2) (mod R)";
inline constexpr char ProductsKey[] = "R = %1, S = %2";
inline constexpr char ProductsSecret[] = "X = %1 знает только владелец ключа (здесь X найден разложением R)";
inline constexpr char ProductsWhat[] = "Что";
inline constexpr char ProductsValue[] = "Значение";
inline constexpr char RowM1[] = "m1";
inline constexpr char RowM2[] = "m2";
inline constexpr char RowC1[] = "c1 = m1^S mod R";
inline constexpr char RowC2[] = "c2 = m2^S mod R";
inline constexpr char RowCipherProduct[] = "c1·c2 mod R";
inline constexpr char RowPlainProduct[] = "m1·m2 mod R";
inline constexpr char RowProductCipher[] = "(m1·m2)^S mod R";
inline constexpr char RowBlinded[] = "c' = c1·r^S mod R при r = m2: это просят расшифровать";
inline constexpr char RowAnswer[] = "c'^X mod R: ответ владельца X";
inline constexpr char RowInverse[] = "r⁻¹ mod R";
inline constexpr char RowUnblinded[] = "ответ · r⁻¹ mod R";
inline constexpr char ProductsHold[] = "c1·c2 mod R = (m1·m2)^S mod R = %1: произведение шифров — шифр произведения";
inline constexpr char ProductsBlinded[] =
    "Владелец X расшифровал c' = %1 и не видел c1; его ответ, умноженный на r⁻¹, дал m1 = %2";
inline constexpr char ProductsNoSecret[] =
    "У S нет обратного по модулю φ: владельца X нет, и трюк с ослеплением не показать";
inline constexpr char ProductsNoInverse[] =
    "НОД(m2, R) = %1: у r = m2 нет обратного по модулю R, возьмите другое m2 (а это выдаёт делитель R)";
inline constexpr char ProductsWork[] = "%1 и %2 по модулю R";

// The picture through the cipher.
inline constexpr char PictureColours[] = "Цветов в картинке: %1, различных блоков шифра: %2";
inline constexpr char PictureRepeats[] = "Точек, чей блок шифра встречается и в другой точке: %1 %";

} // namespace lessons::texts
