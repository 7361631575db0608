#pragma once

// Every text of the window "Почему учебный RSA слаб…", UTF-8, but those the command line shows too
// (attacks/attack_texts.h).

namespace weak_rsa_texts {

inline constexpr char caption[] = "Почему учебный RSA слаб";
inline constexpr char menuItem[] = "&Почему учебный RSA слаб…";
inline constexpr char warning[] =
    "Это учебный шифр: он ничего не защищает. Модуль R мал, а каждый блок шифруется без случайности,\n"
    "поэтому файл вскрывается по одному открытому ключу (R, S) — три способа ниже.";
inline constexpr char labelR[] = "R =";
inline constexpr char labelS[] = "S =";
inline constexpr char factor[] = "Разложить R";
inline constexpr char codebook[] = "Словарь всех блоков";
inline constexpr char repeats[] = "Повторы";
inline constexpr char stop[] = "Прервать";
inline constexpr char close[] = "Закрыть";

inline constexpr char openCipherTitle[] = "Выберите шифрованный файл";
inline constexpr char saveAttackedTitle[] = "Куда записать файл, расшифрованный словарём";

// Results: %1, %2, ... are filled in with QString::arg.
inline constexpr char factored[] = "R = %1 = P · Q, P = %2, Q = %3";
inline constexpr char phi[] = "φ = (P − 1)·(Q − 1) = %1";
inline constexpr char secretFound[] = "X = S⁻¹ mod φ = %1 — секретный ключ по одному открытому";
inline constexpr char notTwoPrimes[] =
    "R = %1 — не произведение двух разных простых: наименьший делитель %2, φ(R) = %3";
inline constexpr char sameAsEdX[] = "Совпадает с X в главном окне";
inline constexpr char equivalentToEdX[] =
    "X в главном окне другой, но тоже расшифровывает: S·X = 1 (mod НОК(P − 1, Q − 1))";
inline constexpr char differsFromEdX[] = "X в главном окне не расшифровывает: он не обратен S";
inline constexpr char elapsed[] = "Время: %1 с";
inline constexpr char stopped[] = "Прервано";

inline constexpr char tableBuilt[] = "Словарь: все 16777216 блоков зашифрованы ключом (R, S) за %1 с, в памяти %2 МиБ";
inline constexpr char unknownBlocks[] = "Блоков, которых нет в словаре (файл повреждён или ключ не тот): %1";

inline constexpr char repeatSummary[] =
    "Блоков: %1, различных: %2. Повторяются %3 значений, на них приходится %4 блоков";
inline constexpr char noRepeats[] = "Повторов нет: все шифрованные блоки различны";
inline constexpr char repeatLine[] = "%1 раз: c = %2 (впервые в блоке %3)";
inline constexpr char repeatPlain[] = " — открытый текст %1 «%2»";
inline constexpr char repeatHint[] =
    "Равные блоки открытого текста дают равные блоки шифра (кроме последнего блока, дополненного нулями)";

} // namespace weak_rsa_texts
