#pragma once

// The help text shown in the main window: "Helpik.txt" in the working directory, else in the installed data folder,
// in UTF-8 or in Windows-1251.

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

// Where the help is looked for, in order: the working folder, then the data folder of an installed copy
// (share/rsadesk beside the executable's bin folder).
QStringList helpFolders();

// The lines of the first folder's file that exists, or nothing when none has it; the first one found but unreadable
// throws rather than falling back, so a broken file is reported instead of hidden.
std::optional<QStringList> loadHelpFrom(const QStringList& folders, const QString& name);
