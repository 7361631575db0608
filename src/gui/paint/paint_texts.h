#pragma once

// The texts of the Qt Gui layer that the window and the command line both show, UTF-8; %1 is filled in with
// files::fillIn.

namespace paint::texts {

inline constexpr char NotAPicture[] = "Файл «%1» — не картинка: нужен файл PNG, JPEG или BMP";
inline constexpr char PictureCutOff[] = "Файл «%1» обрезан: картинка в нём кончается раньше, чем сказано в её начале";
inline constexpr char PictureTooLarge[] = "Файл «%1» больше 256 МиБ: такую картинку программа не читает";
inline constexpr char PngNotWritten[] = "Не удалось записать картинку PNG в «%1»";
// The built-in example: large letters on a plain background.
inline constexpr char ExampleLetters[] = "RSA";

} // namespace paint::texts
