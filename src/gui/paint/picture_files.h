#pragma once

// Pictures for the lesson "Картинка через шифр": read from the files Qt's image readers take (PNG, JPEG, BMP among
// them), written as PNG, and the built-in example, so that no sample file is shipped.

#include "files/atomic_file_writer.h"
#include "files/input_file.h"
#include "lessons/picture_cipher.h"

#include <QImage>

namespace paint {

// The picture in the file, read to its end; files::FileError with texts::NotAPicture when its bytes are no picture
// Qt can read (or one too large for its readers), with texts::PictureTooLarge for a file or stream of more than
// 256 MiB, and the file layer's messages when the file cannot be read.
QImage readImage(files::InputFile& file);

// The pixels of an image, row by row, three bytes each; transparency is dropped.
lessons::RgbPicture rgbPicture(const QImage& image);
lessons::RgbPicture readPicture(files::InputFile& file);

QImage pictureImage(const lessons::RgbPicture& picture);

// The image as a PNG file, through files::AtomicFileWriter.
void writePng(const QImage& image, const files::OutputTarget& target);

// Large letters of three colours on a plain background, drawn without smoothing: four colours in all, so that the
// cipher picture shows four.
QImage examplePicture();

} // namespace paint
