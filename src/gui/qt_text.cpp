#include "gui/qt_text.h"

#include <QFile>

QString qtText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QStringList qtLines(const std::vector<std::string>& utf8Lines)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(utf8Lines.size()));
    for (const std::string& line : utf8Lines)
        lines << qtText(line);
    return lines;
}

std::string coreText(const QString& text) { return text.toStdString(); }

std::string latin1Bytes(const QString& text) { return text.toLatin1().toStdString(); }

std::filesystem::path filePath(const QString& name) { return QFile::encodeName(name).toStdString(); }
