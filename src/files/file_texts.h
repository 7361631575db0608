#pragma once

// What the file layer says, in UTF-8: %1 stands for the file name, %2 for the system's reason (fillIn).

namespace files::texts {

inline constexpr char CannotOpen[] = "Не удалось открыть файл «%1»: %2";
inline constexpr char CannotRead[] = "Не удалось прочитать файл «%1»: %2";
inline constexpr char CannotWrite[] = "Не удалось записать файл «%1»: %2";
// The reason for a FIFO, a device or a socket where a plain file was expected.
inline constexpr char NotPlainFile[] = "это не обычный файл, а канал, устройство или сокет";
// The reason for a file that ended before the size it had when its reading began.
inline constexpr char ChangedWhileRead[] = "файл изменился во время чтения";
// The names that messages give the standard streams of the command line ("-").
inline constexpr char StandardInput[] = "стандартный ввод";
inline constexpr char StandardOutput[] = "стандартный вывод";
inline constexpr char TooLargeForMemory[] = "Файл «%1» слишком велик: он не поместится в памяти";
inline constexpr char OutputIsInput[] =
    "Файл «%2» — это исходный файл «%1»: запись результата в него уничтожила бы исходные данные. "
    "Выберите другое имя";

} // namespace files::texts
