#pragma once

// Every text of the window "Почему учебный RSA слаб…", UTF-8, but the reports that the command line shows too
// (attacks/attack_texts.h).

namespace weak_rsa_texts {

inline constexpr char Caption[] = "Почему учебный RSA слаб";
inline constexpr char MenuItem[] = "&Почему учебный RSA слаб…";
inline constexpr char Warning[] =
    "Это учебный шифр: он ничего не защищает. Модуль R мал, а каждый блок шифруется без случайности,\n"
    "поэтому файл вскрывается по одному открытому ключу (R, S) — три способа ниже.";
inline constexpr char Factor[] = "Разложить R";
inline constexpr char Codebook[] = "Словарь всех блоков";
inline constexpr char Repeats[] = "Повторы";

inline constexpr char OpenCipherTitle[] = "Выберите шифрованный файл";
inline constexpr char SaveAttackedTitle[] = "Куда записать файл, расшифрованный словарём";

// The secret exponent found by factoring R against X of the main window.
inline constexpr char SameAsEdX[] = "Совпадает с X в главном окне";
inline constexpr char EquivalentToEdX[] =
    "X в главном окне другой, но тоже расшифровывает: S·X = 1 (mod НОК(P − 1, Q − 1))";
inline constexpr char DiffersFromEdX[] = "X в главном окне не расшифровывает: он не обратен S";

} // namespace weak_rsa_texts
