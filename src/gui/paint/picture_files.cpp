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

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace paint {

namespace {

// Qt's image readers allocate at most 256 MiB for an image (QImageReader::allocationLimit); a file larger than that
// is no picture they would read, and the standard input does not fill the memory.
constexpr std::uint64_t MaxPictureFileSize = std::uint64_t{256} << 20;

} // namespace

QImage readImage(files::InputFile& file)
{
    const std::string bytes = files::readWholeFile(file, MaxPictureFileSize, texts::PictureTooLarge);
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw files::FileError(files::fillIn(texts::NotAPicture, file.path().string()));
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
