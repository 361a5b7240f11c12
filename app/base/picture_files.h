// The program's one picture-file loader and saver: pictures are read in any
// format Qt reads (BMP, PNG, JPG, GIF, ...) and written as Windows bitmap
// files. Clips, legend pictures and the legend editor all go through these.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace shell {

// The picture as a 32-bit image; none when the file cannot be read as one.
std::optional<QImage> LoadPictureFile(const QString& path);
// A picture file's bytes read as a picture; none when they are not one.
std::optional<QImage> PictureFromBytes(const QByteArray& bytes);
// The image as the bytes of a Windows bitmap file (24 bits a pixel).
QByteArray WindowsBitmapBytes(const QImage& image);
// Writes the image as a Windows bitmap file, replacing the target whole or
// not at all; 0 or the run-time error number.
int32_t SavePictureFile(const QImage& image, const QString& path);

} // namespace shell
