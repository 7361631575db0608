#pragma once

// Every text the key wizard shows, UTF-8; the lines of the check come from the core (keys/key_texts.h).

namespace key_wizard_texts {

inline constexpr char Caption[] = "Мастер ключей";
inline constexpr char MenuItem[] = "&Мастер ключей…";
inline constexpr char LabelP[] = "P =";
inline constexpr char LabelQ[] = "Q =";
inline constexpr char LabelS[] = "S =";
inline constexpr char InitialS[] = "65537";
inline constexpr char Draw[] = "Подобрать P и Q";
inline constexpr char Take[] = "Взять из окна проверки";
inline constexpr char Check[] = "Проверить";
inline constexpr char Transfer[] = "Перенести в окна ключа";
inline constexpr char WriteFile[] = "Записать файл ключей…";
inline constexpr char Close[] = "Закрыть";

// Prefixes of the lines of the check: the condition holds, or not.
inline constexpr char Holds[] = "да  ";
inline constexpr char Fails[] = "НЕТ ";

// "Неправильное в позиции " + position + one of these, as the main window words a wrong key text.
inline constexpr char WrongNumberInP[] = " число в окошке P";
inline constexpr char WrongNumberInQ[] = " число в окошке Q";

inline constexpr char KeyRefused[] = "Ключ не прошёл проверку: исправьте P, Q или S";
inline constexpr char SaveTitle[] = "Записать файл ключей";
inline constexpr char DefaultFileName[] = "Keys.txt";

} // namespace key_wizard_texts
