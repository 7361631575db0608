#pragma once

// The help text shown in the main window: "Helpik.txt" in the working directory, in UTF-8 or in Windows-1251.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Lines of a help file's bytes: UTF-8 when they are valid UTF-8 (a byte-order mark is skipped), otherwise
// Windows-1251. Lines end at CR, LF or CR LF; a last line without an end still counts; a NUL byte ends the text.
QStringList helpLines(QByteArray bytes);

QString decodeWindows1251(const QByteArray& bytes);

// The lines of the file, or nothing when it does not exist; a file that exists but cannot be read throws.
std::optional<QStringList> loadHelpFile(const QString& path);
