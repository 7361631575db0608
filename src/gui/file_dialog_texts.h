#pragma once

// The kinds of file that the windows' save dialogs offer, UTF-8; each dialog offers every file too.

namespace file_dialog_texts {

inline constexpr char CsvFilter[] = "Таблицы CSV (*.csv)";
inline constexpr char TextFilter[] = "Текстовые файлы (*.txt)";
inline constexpr char PngFilter[] = "Картинки PNG (*.png)";
inline constexpr char SignatureFilter[] = "Файлы подписи (*.sig)";
inline constexpr char AllFilesFilter[] = "Все файлы (*)";

} // namespace file_dialog_texts
