#pragma once

// What the file layer says, in UTF-8: %1 stands for the file name, %2 for the system's reason (fillIn).

#include <string_view>

namespace files::texts {

inline constexpr std::string_view CannotOpen = "Не удалось открыть файл «%1»: %2";
inline constexpr std::string_view CannotRead = "Не удалось прочитать файл «%1»: %2";
inline constexpr std::string_view CannotWrite = "Не удалось записать файл «%1»: %2";
// The reason for a FIFO, a device or a socket where a plain file was expected.
inline constexpr std::string_view NotPlainFile = "это не обычный файл, а канал, устройство или сокет";
// The names that messages give the standard streams of the command line ("-").
inline constexpr std::string_view StandardInput = "стандартный ввод";
inline constexpr std::string_view StandardOutput = "стандартный вывод";
inline constexpr std::string_view TooLargeForMemory = "Файл «%1» слишком велик: он не поместится в памяти";
inline constexpr std::string_view OutputIsInput =
    "Файл «%2» — это исходный файл «%1»: запись результата в него уничтожила бы исходные данные. "
    "Выберите другое имя";

} // namespace files::texts
