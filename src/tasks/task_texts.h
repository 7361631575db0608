#pragma once

// Every text of the tasks for a class, in UTF-8: the sheets, the errors of a list or an answer file, the notes of the
// marking. The window and the command line both show them. %1 and %2 are filled in with files::fillIn.

#include "wording/russian_numbers.h"

namespace tasks::texts {

inline constexpr char LevelHand[] = "Вручную";
inline constexpr char LevelTool[] = "С программой";

inline constexpr char KeyTitle[] = "Ключ RSA";
inline constexpr char InverseTitle[] = "Обратный элемент";
inline constexpr char PowerTitle[] = "Степень по модулю";
inline constexpr char EncryptTitle[] = "Шифрование блока";
inline constexpr char DecryptTitle[] = "Расшифровка блока";
inline constexpr char BreakTitle[] = "Вскрытие шифра";

inline constexpr char KeyStatement[] =
    "Даны простые числа P, Q и открытый ключ S. Найдите модуль R = P·Q, φ = (P − 1)·(Q − 1) и секретный ключ X, "
    "для которого S·X = 1 (mod φ), 0 < X < φ.";
inline constexpr char InverseStatement[] = "Найдите X, для которого A·X = 1 (mod M), 0 < X < M.";
inline constexpr char PowerStatement[] = "Найдите Y = X^N mod M.";
inline constexpr char EncryptHandStatement[] = "Зашифруйте число m открытым ключом (R, S): найдите c = m^S mod R.";
inline constexpr char EncryptToolStatement[] =
    "Зашифруйте блок m открытым ключом (R, S): найдите c = m^S mod R. Байты блока даны в порядке файла: первый "
    "байт младший.";
inline constexpr char DecryptHandStatement[] = "Расшифруйте число c секретным ключом X: найдите m = c^X mod R.";
inline constexpr char DecryptToolStatement[] =
    "Расшифруйте блок c секретным ключом X: найдите m = c^X mod R и три байта блока m в порядке файла: первый "
    "байт младший.";
inline constexpr char BreakStatement[] =
    "Известен только открытый ключ (R, S) и шифрованный файл. Разложите R на простые P и Q, найдите секретный "
    "ключ X и расшифруйте файл: какой в нём текст?";

// The sheets.
inline constexpr char TasksHeading[] = "Учебный RSA: задания";
inline constexpr char AnswersHeading[] = "Учебный RSA: ответы";
inline constexpr char StudentLine[] = "Студент: %1";
inline constexpr char VariantLine[] = "Вариант %1 · уровень «%2»";
inline constexpr char TaskHeading[] = "Задание %1. %2";
inline constexpr char NumberHint[] = "Числа пишите в десятичной записи; цифры можно разделять пробелами на группы.";
inline constexpr char BytesLabel[] = "байты";
inline constexpr char FileLabel[] = "файл";
inline constexpr char TextLabel[] = "текст";
inline constexpr char PhiLabel[] = "φ";
inline constexpr char KeyCheckHeading[] = "Проверка ключа, как её делает мастер ключей:";
inline constexpr char KeySteps[] = "Алгоритм Евклида для S·X = 1 (mod φ): A = S, M = φ";
inline constexpr char EncryptSteps[] = "Возведение в степень c = m^S mod R: X = m, N = S, M = R";
inline constexpr char DecryptSteps[] = "Возведение в степень m = c^X mod R: X = c, N = X, M = R";
inline constexpr char TasksDocumentTitle[] = "Задания";
inline constexpr char AnswersDocumentTitle[] = "Ответы";

// The student list.
inline constexpr char EmptyWord[] = "Слово курса пусто: введите его";
inline constexpr char EmptyList[] = "В списке студентов нет ни одной строки";
inline constexpr char ListLineNotUtf8[] = "Строка %1 списка студентов — не текст в UTF-8";
// %1 the line, %2 the earlier line it repeats, %3 the student.
inline constexpr char ListLineRepeated[] = "Строка %1 списка студентов повторяет строку %2: «%3»";
inline constexpr char TextFileTooLarge[] = "Файл «%1» больше 4 МиБ: это не список студентов и не ответы";

// Reading a CSV file; %1 is the line.
inline constexpr char CsvOpenQuote[] = "Строка %1: кавычка не закрыта до конца файла";
inline constexpr char CsvNotUtf8[] = "Строка %1 — не текст в UTF-8";

// The students' answer file.
inline constexpr char AnswersEmpty[] = "В файле ответов нет ни одной строки";
inline constexpr char AnswersMissingColumn[] =
    "В первой строке файла ответов нет столбца «%1» (нужны student, task, answer)";

// Notes of the marking; %1 is a line of the answer file or a student, %2 what the note is about.
inline constexpr char UnknownStudent[] = "Строка %1: студента «%2» нет в списке";
inline constexpr char UnknownTask[] = "Строка %1: задания «%2» в варианте нет";
inline constexpr char RepeatedAnswer[] = "Строка %1: второй ответ на задание %2; засчитан первый";
// %3 and %4: the kind of the task in the variant and in the line.
inline constexpr char KindMismatch[] = "Строка %1: задание %2 в варианте — %3, а в строке — %4";
inline constexpr char NoAnswers[] = "«%1»: ни одного ответа";
inline constexpr char MissingAnswer[] = "«%1»: нет ответа на задание %2";
// %2 and %3: the fields of the line and of the first line.
inline constexpr char NoAnswerField[] = "Строка %1: полей меньше, чем в первой строке (%2 вместо %3), и ответа нет";
inline constexpr char ExtraFields[] = "Строка %1: полей больше, чем в первой строке (%2 вместо %3)";
// %2 the task, %3 the name in the line, %4 the names of the task's answer.
inline constexpr char UnknownName[] = "Строка %1: у задания %2 нет величины «%3»; величины его ответа: %4";
inline constexpr char NothingRight[] =
    "Ни один ответ не совпал: проверьте, что слово курса, список студентов, уровень и виды заданий — те же, с "
    "которыми задания создавались";

// After the folder was written: %1 the folder, %2 the count of variants.
inline constexpr char FolderMade[] = "Папка «%1»: %2";
inline constexpr wording::NounForms VariantNouns{"вариант", "варианта", "вариантов"};

// Before any file is replaced: %1 the folder, %2 the names of its files that the set would replace, one or more; the
// window asks then.
inline constexpr char FolderHasFile[] = "В папке «%1» уже есть файл заданий: %2.";
inline constexpr char FolderHasFiles[] = "В папке «%1» уже есть файлы заданий: %2.";
// After the first few names: %1 how many more files.
inline constexpr char AndMoreFiles[] = " и ещё %1";
inline constexpr wording::NounForms FileNouns{"файл", "файла", "файлов"};
inline constexpr char ReplaceFile[] = " Заменить его?";
inline constexpr char ReplaceFiles[] = " Заменить их?";

inline constexpr char CannotMakeFolder[] = "Не удалось создать папку «%1»: %2";
// The folder's name itself stands for a file or a device.
inline constexpr char NotAFolder[] = "«%1» — не папка";

// When the fonts of the sheets are missing.
inline constexpr char NoCyrillicFont[] =
    "Нет шрифта с кириллицей для PDF: установите пакет fonts-dejavu-core или fonts-liberation";

// The plaintexts of the cipher files. The list is part of how variants are derived: a variant draws its sentence by
// its index, so the list stays as it is, in this order, or last year's answer keys would no longer match.
// No "ё", no quotes or dashes: the answers are typed.
inline constexpr const char* BreakSentences[] = {
    "Кот спит на старом диване.",
    "Утром над рекой стоит туман.",
    "В саду зацвела белая сирень.",
    "Поезд уходит ровно в семь.",
    "Мы встретимся у старого моста.",
    "Ключ лежит под синим камнем.",
    "Завтра будет ясная погода.",
    "Собака ждет хозяина у двери.",
    "На столе остывает крепкий чай.",
    "Ветер гонит облака на север.",
    "В библиотеке очень тихо.",
    "Маяк светит кораблям всю ночь.",
    "Лиса спряталась в густой траве.",
    "Мальчик читает книгу о море.",
    "Часы на башне пробили полдень.",
    "Сова не спит до самого утра.",
    "Письмо пришло без обратного адреса.",
    "Хлеб лучше всего свежий.",
    "Река замерзла в конце ноября.",
    "Карта спрятана в старом сундуке.",
    "Дождь шел весь вечер.",
    "Учитель задал трудную задачу.",
    "В лесу много грибов и ягод.",
    "Пароль знает только капитан.",
    "Самолет летит над облаками.",
    "Бабушка испекла яблочный пирог.",
    "Звезды видны только за городом.",
    "Шифр нельзя хранить вместе с ключом.",
    "На вокзале всегда шумно.",
    "Белка грызет орехи на ветке.",
    "Простое число делится только на себя и на единицу.",
    "Зимой дни короткие, а ночи длинные.",
    "Художник рисует закат над морем.",
    "Рыбаки вернулись с богатым уловом.",
    "В комнате пахнет свежей краской.",
    "Сегодня контрольная по алгебре.",
    "Ежик бежит по лесной тропинке.",
    "Сад полон спелых вишен.",
    "Мост развели в два часа ночи.",
    "Гроза прошла стороной.",
    "Модуль нужно разложить на множители.",
    "Корабль вышел из гавани на рассвете.",
    "Черный кот перешел дорогу.",
    "Тетрадь забыли на подоконнике.",
    "Старый дуб растет у дороги.",
    "Снег выпал ночью и растаял к обеду.",
    "Музыка звучала до самого утра.",
    "Путники развели костер у реки.",
    "В аквариуме плавают золотые рыбки.",
    "Свет в окне горит до полуночи.",
    "Каждый блок шифруется отдельно.",
    "Медведь проснулся раньше весны.",
    "Журавли улетают на юг.",
    "Секрет хранится в третьем ящике.",
    "На площади играет оркестр.",
    "Лодка качается на волнах.",
    "Дети строят замок из песка.",
    "Сторож обходит склад каждый час.",
    "Ласточки летают низко к дождю.",
    "Математика учит думать точно.",
    "Бумажный змей поднялся высоко.",
    "На чердаке нашли старые письма.",
    "Трамвай идет до конечной остановки.",
    "Осенью листья становятся желтыми.",
    "Шахматист обдумывает следующий ход.",
    "Мороз нарисовал узоры на стекле.",
    "Пчелы собирают нектар с цветов.",
    "Туристы поднялись на вершину горы.",
    "Телеграмма пришла поздно вечером.",
    "Остров виден только в ясную погоду.",
    "Кто знает ключ, тот читает письмо.",
    "Дятел стучит по сосне.",
    "В подвале хранится картошка.",
    "Радуга появилась после дождя.",
    "Сыщик нашел следы у калитки.",
    "Ночью слышно, как шумит море.",
    "Открытый ключ можно показать всем.",
    "Секретный ключ никому не показывают.",
    "Котенок играет с клубком ниток.",
    "Встреча переносится на пятницу.",
};

} // namespace tasks::texts
