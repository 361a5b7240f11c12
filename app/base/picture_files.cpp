// Reading pictures and writing Windows bitmap files.

#include "app/base/picture_files.h"

#include "app/base/local_path.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"

#include <QBuffer>

namespace shell {
namespace {

// Decodes pictures from a file or from bytes in memory, and encodes images as bitmap bytes or
// files. Both readers convert to one opaque 32-bit layout, so callers need not handle the source's
// pixel format. The saver builds the whole bitmap in memory before it hands it on to replace the
// target.
QImage asScreenImage(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

} // namespace

std::optional<QImage> LoadPictureFile(const QString& path) {
    QImage picture;
    if (!picture.load(path) || picture.isNull()) return std::nullopt;
    return asScreenImage(picture);
}

std::optional<QImage> PictureFromBytes(const QByteArray& bytes) {
    QImage picture;
    if (!picture.loadFromData(bytes) || picture.isNull()) return std::nullopt;
    return asScreenImage(picture);
}

QByteArray WindowsBitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Without an alpha channel the bitmap is written with 24 bits a pixel.
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

int32_t SavePictureFile(const QImage& image, const QString& path) {
    namespace kernel = platform::kernel;
    // A null image is refused before the target is touched, so an existing file stays as it is.
    if (image.isNull()) return kernel::kIllegalFunctionCall;
    const QByteArray bytes = WindowsBitmapBytes(image);
    return kernel::replaceFileContents(localPath(path), bytes.constData(), bytes.size());
}

} // namespace shell
