#pragma once

// Every text of the window "Почему учебный RSA слаб…", UTF-8, but those the command line shows too
// (attacks/attack_texts.h).

namespace weak_rsa_texts {

inline constexpr char Caption[] = "Почему учебный RSA слаб";
inline constexpr char MenuItem[] = "&Почему учебный RSA слаб…";
inline constexpr char Warning[] =
    "Это учебный шифр: он ничего не защищает. Модуль R мал, а каждый блок шифруется без случайности,\n"
    "поэтому файл вскрывается по одному открытому ключу (R, S) — три способа ниже.";
inline constexpr char LabelR[] = "R =";
inline constexpr char LabelS[] = "S =";
inline constexpr char Factor[] = "Разложить R";
inline constexpr char Codebook[] = "Словарь всех блоков";
inline constexpr char Repeats[] = "Повторы";
inline constexpr char Stop[] = "Прервать";
inline constexpr char Close[] = "Закрыть";

inline constexpr char OpenCipherTitle[] = "Выберите шифрованный файл";
inline constexpr char SaveAttackedTitle[] = "Куда записать файл, расшифрованный словарём";

// Results: %1, %2, ... are filled in with QString::arg.
inline constexpr char Factored[] = "R = %1 = P · Q, P = %2, Q = %3";
inline constexpr char Phi[] = "φ = (P − 1)·(Q − 1) = %1";
inline constexpr char SecretFound[] = "X = S⁻¹ mod φ = %1 — секретный ключ по одному открытому";
inline constexpr char NotTwoPrimes[] =
    "R = %1 — не произведение двух разных простых: наименьший делитель %2, φ(R) = %3";
inline constexpr char SameAsEdX[] = "Совпадает с X в главном окне";
inline constexpr char EquivalentToEdX[] =
    "X в главном окне другой, но тоже расшифровывает: S·X = 1 (mod НОК(P − 1, Q − 1))";
inline constexpr char DiffersFromEdX[] = "X в главном окне не расшифровывает: он не обратен S";
inline constexpr char Elapsed[] = "Время: %1 с";
inline constexpr char Stopped[] = "Прервано";

inline constexpr char TableBuilt[] = "Словарь: все 16777216 блоков зашифрованы ключом (R, S) за %1 с, в памяти %2 МиБ";
inline constexpr char UnknownBlocks[] = "Блоков, которых нет в словаре (файл повреждён или ключ не тот): %1";

inline constexpr char RepeatSummary[] =
    "Блоков: %1, различных: %2. Повторяются %3 значений, на них приходится %4 блоков";
inline constexpr char NoRepeats[] = "Повторов нет: все шифрованные блоки различны";
inline constexpr char RepeatLine[] = "%1 раз: c = %2 (впервые в блоке %3)";
inline constexpr char RepeatPlain[] = " — открытый текст %1 «%2»";
inline constexpr char RepeatHint[] =
    "Равные блоки открытого текста дают равные блоки шифра (кроме последнего блока, дополненного нулями)";

} // namespace weak_rsa_texts
