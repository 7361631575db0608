#pragma once

// Every text the key wizard shows, UTF-8; the lines of the check come from the core (keys/key_texts.h).

namespace key_wizard_texts {

inline constexpr char caption[] = "Мастер ключей";
inline constexpr char menuItem[] = "&Мастер ключей…";
inline constexpr char labelP[] = "P =";
inline constexpr char labelQ[] = "Q =";
inline constexpr char labelS[] = "S =";
inline constexpr char initialS[] = "65537";
inline constexpr char draw[] = "Подобрать P и Q";
inline constexpr char take[] = "Взять из окна проверки";
inline constexpr char check[] = "Проверить";
inline constexpr char transfer[] = "Перенести в окна ключа";
inline constexpr char writeFile[] = "Записать файл ключей…";
inline constexpr char close[] = "Закрыть";

// Prefixes of the lines of the check: the condition holds, or not.
inline constexpr char holds[] = "да  ";
inline constexpr char fails[] = "НЕТ ";

// "Неправильное в позиции " + position + one of these, as the main window words a wrong key text.
inline constexpr char wrongNumberInP[] = " число в окошке P";
inline constexpr char wrongNumberInQ[] = " число в окошке Q";
inline constexpr char wrongNumberInS[] = " число в окошке S";

inline constexpr char keyRefused[] = "Ключ не прошёл проверку: исправьте P, Q или S";
inline constexpr char saveTitle[] = "Записать файл ключей";
inline constexpr char defaultFileName[] = "Keys.txt";

} // namespace key_wizard_texts
