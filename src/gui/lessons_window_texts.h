#pragma once

// Every text of the window "Уроки RSA", UTF-8, but those of the lessons' tables, which the command line shows too
// (lessons/lesson_texts.h).

namespace lessons_window_texts {

inline constexpr char Caption[] = "Уроки RSA";
inline constexpr char MenuItem[] = "&Уроки RSA…";
inline constexpr char Intro[] =
    "Четыре урока о том, чем бывает плох ключ. Каждый берёт R и S (метод Ферма — одно R), показывает свои шаги,\n"
    "сколько было работы и сколько ушло времени.";
inline constexpr char LabelM1[] = "m1 =";
inline constexpr char LabelM2[] = "m2 =";
inline constexpr char InitialM1[] = "4407873"; // the block «ABC»
inline constexpr char InitialM2[] = "12345";
inline constexpr char SmallKey[] = "Ключ с малым X";
inline constexpr char Fermat[] = "Близкие P и Q (Ферма)";
inline constexpr char Wiener[] = "Малый X (Винер)";
inline constexpr char Fixed[] = "Блоки, равные шифру";
inline constexpr char Multiply[] = "Произведение блоков";

// %1, %2, %3 are filled in with QString::arg.
inline constexpr char SmallKeyMade[] =
    "Ключ с малым X: R = %1, S = %2, X = %3 (X < R^¼/3). Нажмите «Малый X (Винер)»: атака найдёт X по R и S";

} // namespace lessons_window_texts
