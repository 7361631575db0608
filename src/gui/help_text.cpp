#include "gui/help_text.h"

#include "gui/qt_text.h"

#include "wording/text_encodings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

namespace {

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Each line is copied once, out of the decoded text: the help is read before the window first shows.
QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

} // namespace

QString decodeWindows1251(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(static_cast<char16_t>(wording::windows1251Character(static_cast<std::uint8_t>(byte)))));
    return text;
}

QStringList helpLines(QByteArray bytes)
{
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    const std::optional<QString> utf8 = decodeUtf8(bytes);
    return splitLines(utf8 ? *utf8 : decodeWindows1251(bytes));
}

std::optional<QStringList> loadHelpFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(coreText("Не удаётся прочитать файл " + path + ": " + file.errorString()));
    return helpLines(file.readAll());
}

QStringList helpFolders()
{
    return {QDir::currentPath(),
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" RSADESK_DATA_FROM_BIN))};
}

std::optional<QStringList> loadHelpFrom(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders)
        if (std::optional<QStringList> lines = loadHelpFile(QDir(folder).filePath(name)))
            return lines;
    return std::nullopt;
}
