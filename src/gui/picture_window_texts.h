#pragma once

// Every text of the window "Картинка через шифр", UTF-8, but those the command line shows too
// (lessons/lesson_texts.h, gui/paint/paint_texts.h).

namespace picture_window_texts {

inline constexpr char Caption[] = "Картинка через шифр";
inline constexpr char MenuItem[] = "&Картинка через шифр…";
inline constexpr char Intro[] =
    "Три байта блока — одна точка RGB: картинка шифруется точка за точкой ключом (R, S). Равные точки дают равные\n"
    "блоки шифра, и очертания видны; один случайный байт в каждом блоке, как в настоящем RSA, прячет картинку.";
inline constexpr char Open[] = "Открыть картинку…";
inline constexpr char Example[] = "Пример";
inline constexpr char Encrypt[] = "Зашифровать";
inline constexpr char OriginalCaption[] = "Картинка";
inline constexpr char CipherCaption[] = "Шифр: цвет точки — три младших байта её блока";
inline constexpr char RandomCaption[] = "Шифр с одним случайным байтом в каждом блоке";
inline constexpr char SavePng[] = "Сохранить PNG…";

inline constexpr char OpenTitle[] = "Выберите картинку: PNG, JPEG или BMP";
inline constexpr char SaveTitle[] = "Куда записать картинку PNG";
inline constexpr char OriginalName[] = "картинка.png";
inline constexpr char CipherName[] = "шифр.png";
inline constexpr char RandomName[] = "шифр со случайным байтом.png";

// %1, %2 are filled in with QString::arg.
inline constexpr char PictureSize[] = "Картинка: %1 × %2 точек, столько же блоков";
inline constexpr char CipherHeading[] = "Шифр:";
inline constexpr char RandomHeading[] = "Со случайным байтом (R и G точки, случайный байт вместо B):";
inline constexpr char NothingToSave[] = "Сначала откройте картинку или возьмите пример";

} // namespace picture_window_texts
