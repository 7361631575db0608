#pragma once

// The command line's own texts of sign, verify and attack collide, UTF-8; the reports they print, and what the window
// says too, come from the core (signatures/signature_texts.h).

namespace cli::signature_texts {

inline constexpr char SignSynopsis[] = "sign (-k ФАЙЛ | -R R -X X [-S S]) IN [-o ПОДПИСЬ] [--force]";
inline constexpr char SignSummary[] =
    "подписать файл IN: h = SHA-256 файла mod R, s = h^X mod R; записать в файл подписи (по умолчанию IN.sig) три "
    "строки R, S, s";
inline constexpr char SignedFile[] = "подписываемый файл (- — стандартный ввод)";
inline constexpr char SignOutput[] = "файл подписи (по умолчанию IN.sig); существующий заменяется только с --force";
inline constexpr char SignExponent[] = "открытый ключ S для файла подписи (без него S находится по R и X)";
inline constexpr char ForceFlag[] = "заменить существующий файл подписи";

inline constexpr char VerifySynopsis[] = "verify [-k ФАЙЛ | -R R -S S] IN ПОДПИСЬ";
inline constexpr char VerifySummary[] =
    "проверить подпись файла IN: s^S mod R = h (код выхода 0 — верна, 1 — нет, 2 — ошибка в командной строке); без "
    "ключа R и S берутся из самого файла подписи";
inline constexpr char VerifiedFile[] = "проверяемый файл (- — стандартный ввод)";
inline constexpr char SignatureFile[] = "файл подписи: три строки R, S, s";

inline constexpr char CollideSynopsis[] = "attack collide -R R FILE OUT1 OUT2";
inline constexpr char CollideSummary[] =
    "найти два варианта короткого текста FILE с одним h = SHA-256 mod R (пробелы и табуляции в концах строк) и "
    "записать их в OUT1 и OUT2";
inline constexpr char CollideText[] = "короткий текст (до 1 МиБ)";
inline constexpr char FirstVariant[] = "первый вариант текста";
inline constexpr char SecondVariant[] = "второй вариант текста";

inline constexpr char SignatureNameNeeded[] = "для подписи стандартного ввода укажите файл подписи -o";
inline constexpr char BothFromStdin[] = "проверяемый файл и файл подписи не могут оба быть стандартным вводом";
inline constexpr char SameVariantFiles[] = "OUT1 и OUT2 должны быть разными файлами";

// %1: the signature file.
inline constexpr char SignatureExists[] = "Файл подписи «%1» уже есть; чтобы заменить его, добавьте --force";
// %1: S.
inline constexpr char ExponentFound[] = "S = %1 найден по R и X: R разложен на множители";
inline constexpr char NoExponent[] =
    "По R и X открытый ключ S не найти (R — не произведение двух разных простых или у X нет обратного по модулю "
    "φ(R)): укажите -S";

} // namespace cli::signature_texts
