#include "gui/paint/picture_files.h"

#include "files/file_error.h"
#include "files/text_fill.h"
#include "files/text_lines.h"
#include "gui/paint/paint_texts.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace paint {

namespace {

// Qt's image readers allocate at most 256 MiB for an image (QImageReader::allocationLimit); a file larger than that
// is no picture they would read, and the standard input does not fill the memory.
constexpr std::uint64_t MaxPictureFileSize = std::uint64_t{256} << 20;

thread_local std::vector<QString>* t_readerMessages = nullptr;
std::atomic<QtMessageHandler> g_otherMessages{nullptr};

void keepReaderMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (t_readerMessages != nullptr)
        t_readerMessages->push_back(message);
    else if (const QtMessageHandler other = g_otherMessages.load())
        other(type, context, message);
}

// Qt's image readers speak English on the standard error (libpng's "Read Error", libjpeg's warnings); what they say
// while this thread reads is kept here instead, and the verdict is told in Russian.
class ReaderMessages {
public:
    ReaderMessages()
    {
        static std::once_flag installed;
        std::call_once(installed, [] { g_otherMessages = qInstallMessageHandler(&keepReaderMessages); });
        t_readerMessages = &m_messages;
    }
    ~ReaderMessages() { t_readerMessages = nullptr; }
    ReaderMessages(const ReaderMessages&) = delete;
    ReaderMessages& operator=(const ReaderMessages&) = delete;

    // libjpeg fills what a cut-off file lacks with grey and only warns.
    bool saidDataEndedEarly() const
    {
        for (const QString& message : m_messages)
            if (message.contains(QStringLiteral("premature end"), Qt::CaseInsensitive))
                return true;
        return false;
    }

private:
    std::vector<QString> m_messages;
};

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

// Qt's BMP reader fills what a cut-off file lacks with black and reports success; an uncompressed BMP tells its size.
bool bmpEndsEarly(std::string_view bytes)
{
    constexpr std::size_t InfoHeaderEnd = 34;
    if (bytes.size() < InfoHeaderEnd || !bytes.starts_with("BM") || littleEndianAt(bytes, 14, 4) < 40)
        return false;
    const std::uint32_t compression = littleEndianAt(bytes, 30, 4);
    constexpr std::uint32_t Uncompressed = 0, BitFields = 3;
    if (compression != Uncompressed && compression != BitFields)
        return false;
    const auto width = static_cast<std::int32_t>(littleEndianAt(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndianAt(bytes, 22, 4));
    const std::uint64_t bitsPerPixel = littleEndianAt(bytes, 28, 2);
    const std::uint64_t rowBytes =
        (std::uint64_t{static_cast<std::uint32_t>(std::abs(width))} * bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t pixelsEnd =
        littleEndianAt(bytes, 10, 4) + rowBytes * static_cast<std::uint32_t>(std::abs(height));
    return bytes.size() < pixelsEnd;
}

} // namespace

QImage readImage(files::InputFile& file)
{
    const std::string bytes = files::readWholeFile(file, MaxPictureFileSize, texts::PictureTooLarge);
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const ReaderMessages messages;
    QImage image = reader.read();
    if (image.isNull())
        throw files::FileError(files::fillIn(texts::NotAPicture, file.path().string()));
    if (messages.saidDataEndedEarly() || bmpEndsEarly(bytes))
        throw files::FileError(files::fillIn(texts::PictureCutOff, file.path().string()));
    return image;
}

lessons::RgbPicture rgbPicture(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    lessons::RgbPicture picture;
    picture.width = rgb.width();
    picture.height = rgb.height();
    const auto rowBytes = static_cast<std::size_t>(3 * picture.width);
    picture.bytes.resize(rowBytes * static_cast<std::size_t>(picture.height));
    for (int row = 0; row < picture.height; ++row)
        std::memcpy(picture.bytes.data() + rowBytes * static_cast<std::size_t>(row), rgb.constScanLine(row), rowBytes);
    return picture;
}

lessons::RgbPicture readPicture(files::InputFile& file) { return rgbPicture(readImage(file)); }

QImage pictureImage(const lessons::RgbPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    const auto rowBytes = static_cast<std::size_t>(3 * picture.width);
    for (int row = 0; row < picture.height; ++row)
        std::memcpy(image.scanLine(row), picture.bytes.data() + rowBytes * static_cast<std::size_t>(row), rowBytes);
    return image;
}

void writePng(const QImage& image, const files::OutputTarget& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw files::FileError(files::fillIn(texts::PngNotWritten, target.path.string()));
    files::writeTextFile(target, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QImage examplePicture()
{
    constexpr int Width = 480;
    constexpr int Height = 270;
    const std::array<QColor, 3> letterColours{QColor(0x1F, 0x3A, 0x93), QColor(0xC0, 0x39, 0x2B),
                                              QColor(0x1E, 0x84, 0x49)};
    QImage image(Width, Height, QImage::Format_RGB888);
    image.fill(QColor(0xF4, 0xEC, 0xD8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(190);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QString letters = QString::fromUtf8(texts::ExampleLetters);
    const int letterWidth = Width / static_cast<int>(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        painter.setPen(letterColours[static_cast<std::size_t>(i) % letterColours.size()]);
        painter.drawText(QRect(static_cast<int>(i) * letterWidth, 0, letterWidth, Height), Qt::AlignCenter,
                         letters.at(i));
    }
    return image;
}

} // namespace paint
