#pragma once

// Every text the file cipher and the key file say, in UTF-8, so the window and the command line share them; the
// window's own dialog texts live with the window (gui/unit1_texts.h).

#include <string_view>

namespace cipher::texts {

// The key text check: "Неправильное в позиции " + position + " число в окошке R" (or S, X).
inline constexpr std::string_view WrongPositionPrefix = "Неправильное в позиции ";
inline constexpr std::string_view WrongNumberInR = " число в окошке R";
inline constexpr std::string_view WrongNumberInS = " число в окошке S";
inline constexpr std::string_view WrongNumberInX = " число в окошке X";

// Closes the message of a long-number routine that refused a key text.
inline constexpr std::string_view SomewhereError = "Ошибка где-то";

// Keys that cannot bring the blocks back.
inline constexpr std::string_view ModulusOutOfRange =
    "Число в окошке R должно быть больше $FFFFFF (16777215) и не больше $FFFFFFFF (4294967295)";
inline constexpr std::string_view ZeroExponentS = "Число в окошке S не может быть нулём";
inline constexpr std::string_view ZeroExponentX = "Число в окошке X не может быть нулём";

// Texts with a file: %1 stands for the file name, %2 for a number (files::fillIn).
inline constexpr std::string_view EmptyPlainFile = "Файл «%1» пуст: шифровать нечего";
inline constexpr std::string_view ShortCipherFile = "Файл «%1» короче 4 байт: в нём нет ни одного шифрованного блока";
inline constexpr std::string_view KeyFileTooLarge = "Файл «%1» больше 64 КиБ: это не файл ключей";
inline constexpr std::string_view KeyFileTooShort =
    "В файле ключей «%1» должно быть три строки (R, S, X), а в нём строк: %2";

} // namespace cipher::texts
