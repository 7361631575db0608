#pragma once

// The command line's own texts of the lessons (the picture, the attacks fermat, wiener, fixed and multiply) and of
// keygen's draw, UTF-8; those the window shows too come from the core (lessons/lesson_texts.h).

namespace cli::lesson_texts {

inline constexpr char KeygenBits[] = "размер R в битах, от 25 до 32 (по умолчанию 32); P и Q — поровну";
inline constexpr char KeygenSeed[] = "начальное число генератора: с тем же числом тот же ключ";
inline constexpr char KeygenSmallSecret[] =
    "ключ с малым X для атаки Винера (attack wiener): X меньше R^¼/3, S подбирается под него";
inline constexpr char ModulusBits[] = "размер R в битах";
inline constexpr char Seed[] = "начальное число";

inline constexpr char FermatSummary[] =
    "разложить R методом Ферма: a от ⌈√R⌉ вверх, пока a² − R не станет квадратом (быстро, когда P и Q близки)";
inline constexpr char WienerSummary[] = "атака Винера: найти малый секретный ключ X по подходящим дробям S/R";
inline constexpr char FixedSummary[] =
    "сколько блоков шифр оставляет неизменными (m^S = m mod R), и первые 100 таких блоков из трёх байт";
inline constexpr char MultiplySummary[] =
    "произведение шифров — шифр произведения блоков M1 и M2, и расшифровка вслепую";
inline constexpr char BlockM1[] = "первый блок, меньше R";
inline constexpr char BlockM2[] = "второй блок, меньше R, он же множитель r";
inline constexpr char BlockM1Name[] = "блок M1";
inline constexpr char BlockM2Name[] = "блок M2";

inline constexpr char PictureSummary[] =
    "зашифровать картинку IN (PNG, JPEG, BMP) точка за точкой и записать картину блоков шифра в OUT (PNG)";
inline constexpr char RandomFlag[] = "в каждом блоке один случайный байт вместо синего";
inline constexpr char PictureInput[] = "картинка: PNG, JPEG или BMP";
inline constexpr char PictureOutput[] = "картина блоков шифра, PNG";
inline constexpr char StepsPhase[] = "шаги   ";
inline constexpr char PictureUsage[] = "picture: дайте -k ФАЙЛ или -R R с -S S";

} // namespace cli::lesson_texts
