#pragma once

// Every text the file cipher and the key file say, in UTF-8, so the window and the command line share them; the
// window's own dialog texts live with the window (gui/unit1_texts.h).

namespace cipher::texts {

// The key text check: "Неправильное в позиции " + position + " число в окошке R" (or S, X).
inline constexpr char WrongPositionPrefix[] = "Неправильное в позиции ";
inline constexpr char WrongNumberInR[] = " число в окошке R";
inline constexpr char WrongNumberInS[] = " число в окошке S";
inline constexpr char WrongNumberInX[] = " число в окошке X";

// Closes the message of a long-number routine that refused a key text.
inline constexpr char SomewhereError[] = "Ошибка где-то";

// Keys that cannot bring the blocks back.
inline constexpr char ModulusOutOfRange[] =
    "Число в окошке R должно быть больше $FFFFFF (16777215) и не больше $FFFFFFFF (4294967295)";
inline constexpr char ZeroExponentS[] = "Число в окошке S не может быть нулём";
inline constexpr char ZeroExponentX[] = "Число в окошке X не может быть нулём";

// Texts with a file: %1 stands for the file name, %2 for a number (files::fillIn).
inline constexpr char EmptyPlainFile[] = "Файл «%1» пуст: шифровать нечего";
inline constexpr char ShortCipherFile[] = "Файл «%1» короче 4 байт: в нём нет ни одного шифрованного блока";
inline constexpr char KeyFileTooLarge[] = "Файл «%1» больше 64 КиБ: это не файл ключей";
inline constexpr char KeyFileTooShort[] = "В файле ключей «%1» должно быть три строки (R, S, X), а в нём строк: %2";

} // namespace cipher::texts
