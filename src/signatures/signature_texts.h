#pragma once

// Every text of the signatures that the window and the command line both show, in UTF-8; the core fills in %1 and
// %2 (files::fillIn) and hands over finished lines.

namespace signatures::texts {

// The signature file.
inline constexpr char SignatureFileTooLarge[] = "Файл «%1» больше 64 КиБ: это не файл подписи";
inline constexpr char SignatureFileTooShort[] =
    "В файле подписи «%1» должно быть три строки (R, S, s), а в нём строк: %2";
// "строка 3 файла подписи «x.sig»: «abc» не является целым неотрицательным числом"
inline constexpr char SignatureLine[] = "строка %1 файла подписи «%2»";
inline constexpr char NotAWholeNumber[] = "%1: «%2» не является целым неотрицательным числом";

// The text of the collision search.
inline constexpr char TextTooLarge[] = "Файл «%1» больше 1 МиБ: для поиска совпадения нужен короткий текст";
inline constexpr char NoCollision[] = "Совпадение не найдено среди %1 вариантов текста";

// A file and its hash.
inline constexpr char FileLine[] = "Файл «%1»: %2";
inline constexpr char Sha256Line[] = "SHA-256: %1";
inline constexpr char HashLine[] = "h = SHA-256 mod R = %1 (R = %2)";

// Signing.
inline constexpr char SignatureValue[] = "s = h^X mod R = %1";
inline constexpr char SignCheckHolds[] = "Проверка открытым ключом: s^S mod R = %1 = h";
inline constexpr char SignCheckFails[] =
    "Проверка открытым ключом: s^S mod R = %1 ≠ h = %2 — S и X не из одного ключа, такую подпись никто не проверит";
inline constexpr char SignatureWritten[] = "Подпись записана в файл «%1»";
inline constexpr char SignatureNotWritten[] = "Подпись не записана: она не проходит проверку открытым ключом S";

// Verifying.
inline constexpr char KeyNumbers[] = "R = %1, S = %2";
inline constexpr char SignatureFileLine[] = "Файл подписи «%1»: R = %2, S = %3, s = %4";
inline constexpr char VerifierKey[] = "Ключ проверяющего: %1";
inline constexpr char KeyFromSignature[] =
    "Ключ (R, S) взят из самого файла подписи. Такая проверка ничего не говорит о том, кто подписал: "
    "подделавший подпись положит рядом и свой ключ";
inline constexpr char PowerLine[] = "s^S mod R = %1";
inline constexpr char Valid[] = "Подпись файла «%1» верна";
inline constexpr char Invalid[] = "Подпись файла «%1» неверна: %2";
inline constexpr char ModulusDiffers[] = "R в файле подписи (%1) не тот, что у ключа (%2)";
inline constexpr char ExponentDiffers[] = "S в файле подписи (%1) не тот, что у ключа (%2)";
inline constexpr char FileKeyUnusable[] = "R и S в файле подписи — не ключ: нужны $FFFFFF < R ≤ $FFFFFFFF и S ≥ 1";
inline constexpr char SignatureTooLarge[] = "s = %1 не меньше R = %2, а подпись — остаток по модулю R";
inline constexpr char PowerDiffers[] = "s^S mod R = %1, а h = %2 — файл изменён или подписан другим ключом";

// The forgery without a hash.
inline constexpr char ForgeryKey[] = "Открытый ключ: %1; секретный ключ X не нужен";
inline constexpr char ForgeryChosen[] = "Подпись выбрана наугад: s = %1";
inline constexpr char ForgeryBlock[] = "Блок, который она подписывает: m = s^S mod R = %1";
inline constexpr char ForgeryBytes[] = "Байты блока m (младший первым): %1 «%2»";
inline constexpr char ForgeryCheck[] = "Проверка: s^S mod R = %1 = m — пара (m, s) проходит проверку, X не понадобился";

// The collision of the hash cut to R.
inline constexpr char CollisionTries[] = "Перебрано вариантов текста: %1 за %2";
inline constexpr char CollisionExpected[] = "По парадоксу дней рождения ожидалось около √(π·R/2) ≈ %1";
inline constexpr char VariantDigest[] = "Вариант %1: SHA-256 = %2";
inline constexpr char CommonHash[] = "h = SHA-256 mod R у обоих вариантов = %1 (R = %2)";
inline constexpr char DifferingEnds[] =
    "Варианты различаются невидимыми знаками в концах строк (· — пробел, → — табуляция):";
// %3: the line with its invisible ending marked.
inline constexpr char DifferingLine[] = "строка %1, вариант %2: «%3»";
// Where a long line is cut: after its beginning, before its marked ending.
inline constexpr char LineCut[] = "…";
inline constexpr char VariantSigned[] = "Подпись варианта 1: s = h^X mod R = %1";
inline constexpr char OtherVerifies[] = "Проверка варианта 2 той же подписью: s^S mod R = %1 = h — подпись верна";
inline constexpr char OtherFails[] = "Проверка варианта 2 той же подписью: s^S mod R = %1 ≠ h = %2";
inline constexpr char OneSignsBoth[] = "Подпись одного варианта верна и для другого: их h совпадают";
inline constexpr char VariantsWritten[] = "Варианты записаны в файлы «%1» и «%2»";

} // namespace signatures::texts
