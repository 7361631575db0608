#pragma once

// Every text of the window "Подпись…", UTF-8, but the report lines that the command line shows too
// (signatures/signature_texts.h).

namespace signature_window_texts {

inline constexpr char Caption[] = "Подпись файла и почему её можно подделать";
inline constexpr char MenuItem[] = "По&дпись…";
inline constexpr char Warning[] =
    "Настоящая подпись берёт весь хеш SHA-256 (256 бит) и дополняет его до длины модуля. Здесь h — хеш,\n"
    "урезанный до R (32 бита), а модуль мал: именно поэтому удаются обе подделки ниже — подпись без хеша\n"
    "и два текста с одним h.";
inline constexpr char LabelForgedS[] = "s =";
inline constexpr char Sign[] = "Подписать файл…";
inline constexpr char Verify[] = "Проверить подпись…";
inline constexpr char Forge[] = "Подделка без хеша";
inline constexpr char LabelText[] = "Короткий текст: в его вариантах с невидимыми пробелами ищутся два с одним h";
inline constexpr char Collide[] = "Найти совпадение хешей";
inline constexpr char SaveVariants[] = "Сохранить варианты…";
inline constexpr char Copy[] = "Копировать результат";

// What the window starts with; the user types over it.
inline constexpr char SampleText[] = "Расписка\n"
                                     "Я, Иванов Иван Иванович, получил от Петрова Петра Петровича\n"
                                     "100 (сто) рублей и обязуюсь вернуть их до 1 июня.\n"
                                     "Подпись: Иванов";
inline constexpr char SampleForgedS[] = "123456789";

inline constexpr char OpenSignedTitle[] = "Выберите файл, который нужно подписать";
inline constexpr char SaveSignatureTitle[] = "Куда записать подпись (R, S, s)";
inline constexpr char OpenVerifiedTitle[] = "Выберите файл, подпись которого нужно проверить";
inline constexpr char OpenSignatureTitle[] = "Выберите файл подписи этого файла";
inline constexpr char SaveFirstTitle[] = "Куда записать вариант 1";
inline constexpr char SaveSecondTitle[] = "Куда записать вариант 2";

inline constexpr char NoCollisionYet[] = "Сначала найдите совпадение хешей";
// %1 the file chosen for both; filled in with QString::arg.
inline constexpr char SameFileForVariants[] = "Варианты 1 и 2 нужно записать в разные файлы, а «%1» выбран для обоих";
inline constexpr char NoSecretForVariants[] =
    "Впишите X, чтобы подписать вариант 1 и проверить этой подписью вариант 2";

// One paragraph under each result.
inline constexpr char SignExplained[] =
    "Подпись — это h в секретной степени: s = h^X mod R. Сделать её может только владелец X, а проверить — любой, у "
    "кого есть открытый ключ (R, S): s^S mod R должно вернуть h. Файл подписи хранит R, S и s, сам файл не меняется.";
inline constexpr char VerifyExplained[] =
    "Проверка заново считает h по файлу и сравнивает с s^S mod R. Файл, изменённый хотя бы на один байт, даёт "
    "другой SHA-256 и почти наверняка другое h, и подпись не сходится. Открытый ключ проверяющий должен получить "
    "заранее из надёжного источника. Если оставить R и S пустыми, проверка возьмёт ключ из самого файла подписи, но "
    "это ничего не доказывает: его мог положить туда и тот, кто подделал подпись.";
inline constexpr char ForgeryExplained[] =
    "Без хеша подписывают сам блок m: s = m^X mod R. Тогда подделать подпись может любой: он берёт какое угодно s и "
    "одним открытым ключом считает m = s^S mod R. Пара (m, s) проходит проверку, хотя X никто не трогал. Выбрать m "
    "заранее подделывающий не может, но проверка этого не видит. Поэтому подписывают хеш: чтобы выдать (m, s) за "
    "подпись файла, нужен файл, хеш которого равен m, а для полного SHA-256 такой не найти.";
inline constexpr char CollisionExplained[] =
    "Хеш, урезанный до R, принимает не больше R < 2^32 значений. По парадоксу дней рождения среди примерно √R ≈ 2^16 "
    "вариантов текста, которые выглядят одинаково, два дают одно h, а значит, и одну подпись. Так же быстро "
    "находится пара из безобидного и вредного текста: подписавший первый подписал и второй. У полного SHA-256 2^256 "
    "значений, и совпадение пришлось бы искать около 2^128 попыток, поэтому настоящая подпись берёт весь хеш.";

} // namespace signature_window_texts
