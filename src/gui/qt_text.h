#pragma once

// Texts cross between Qt's strings and the core's std::string here only.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The core's texts, messages and numbers are UTF-8, so every one of them reaches the window whole.
QString qtText(std::string_view utf8);
// The core's lines of a report.
QStringList qtLines(const std::vector<std::string>& utf8Lines);

// What the user typed, in UTF-8 for the core: keys are stored as typed, and the readers refuse what they cannot read.
std::string coreText(const QString& text);

// For the long-number readers: one byte per character, so that the positions in their messages count characters;
// a character outside Latin-1 becomes '?', which the reader refuses at its position.
std::string latin1Bytes(const QString& text);

// A file name in the file system's own encoding (QFile::encodeName), so that the core opens the file the dialog chose.
std::filesystem::path filePath(const QString& name);
