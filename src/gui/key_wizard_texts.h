#pragma once

// Every text the key wizard shows, UTF-8; the lines of the check come from the core (keys/key_texts.h).

namespace key_wizard_texts {

inline constexpr char Caption[] = "Мастер ключей";
inline constexpr char MenuItem[] = "&Мастер ключей…";
inline constexpr char LabelP[] = "P =";
inline constexpr char LabelQ[] = "Q =";
inline constexpr char InitialS[] = "65537";
inline constexpr char Draw[] = "Подобрать P и Q";
inline constexpr char Take[] = "Взять из окна проверки";
inline constexpr char Check[] = "Проверить";
inline constexpr char Transfer[] = "Перенести в окна ключа";
inline constexpr char WriteFile[] = "Записать файл ключей…";
inline constexpr char LabelSeed[] = "Начальное число";
inline constexpr char LabelBits[] = "Размер R, бит";
inline constexpr char SmallSecret[] = "ключ с малым X";
inline constexpr char SeedTip[] =
    "С тем же числом «Подобрать P и Q» даёт тот же ключ, что и rsadesk-cli keygen --seed; "
    "пустое окошко — случайный ключ";
inline constexpr char SmallSecretTip[] =
    "Подобрать ключ, у которого X меньше R^¼/3: его находит атака Винера («Уроки RSA»); S подбирается под X";

// "Неправильное в позиции " + position + one of these, as the main window words a wrong key text.
inline constexpr char WrongNumberInP[] = " число в окошке P";
inline constexpr char WrongNumberInQ[] = " число в окошке Q";
inline constexpr char WrongNumberInSeed[] = " число в окошке «Начальное число»";

// %1 is the field (P, Q or S), %2 what it takes.
inline constexpr char EmptyField[] = "Окошко %1 пустое: нужно %2";
inline constexpr char TooLongField[] = "В окошке %1 слишком длинное число: нужно %2";
// A factor of R = P·Q <= $FFFFFFFF whose other factor is at least 2.
inline constexpr char FactorLimit[] = "простое число от 2 до 2147483647";
inline constexpr char ExponentLimit[] = "целое число, 1 < S < φ";
inline constexpr char SeedName[] = "«Начальное число»";
inline constexpr char SeedLimit[] = "целое число от 0 до 9223372036854775807 или пусто для случайного ключа";
inline constexpr char NegativeField[] = "В окошке %1 отрицательное число: нужно %2";

inline constexpr char KeyRefused[] = "Ключ не прошёл проверку: исправьте P, Q или S";
inline constexpr char SaveTitle[] = "Записать файл ключей";
inline constexpr char DefaultFileName[] = "Keys.txt";

// What "Перенести" filled: %1, %3, %5 are the main window's labels of edR, edS, edX, and %2, %4, %6 the values.
inline constexpr char Transferred[] = "Перенесено в главное окно:\n"
                                      "в окошко «%1» — модуль R = %2\n"
                                      "в окошко «%3» — открытый ключ S = %4\n"
                                      "в окошко «%5» — секретный ключ X = %6";

} // namespace key_wizard_texts
