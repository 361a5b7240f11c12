// Painting the export drawing into a picture and encoding it by extension:
// Qt's writers where Qt has one, ours for TGA, GIF and EMF.
#include "app/output/export_picture_writers.h"

#include "app/base/local_path.h"
#include "app/output/cad_painter.h"
#include "app/output/export_picture_formats.h"
#include "app/output/export_save.h"
#include "platform/kernel/files.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace output {

namespace {

// The drawing's extents turn a chosen height into a pixel size, the size is held against the
// picture limits, the drawing is painted into an RGB32 image, and the image becomes bytes before
// the target is replaced. The format table picks the encoder by extension, so painting knows
// nothing of file types. RenderExportPicture signals failure with a null image, which
// WriteExportPicture accepts and turns into an error, so the one's result can go straight to the
// other.
enum class PictureEncoder { Qt, Tga, Gif, Emf };

struct PictureFormat {
    const char* extension;
    PictureEncoder encoder;
    const char* qtFormat;
};

// The Qt name is read for PictureEncoder::Qt rows alone, so the others leave it empty. The array's
// size must follow its rows: a row too few leaves an entry with a null extension, which an empty
// extension would match.
constexpr std::array<PictureFormat, 7> kPictureFormats{{
    {"bmp", PictureEncoder::Qt, "bmp"},
    {"emf", PictureEncoder::Emf, ""},
    {"gif", PictureEncoder::Gif, ""},
    {"jpg", PictureEncoder::Qt, "jpeg"},
    {"png", PictureEncoder::Qt, "png"},
    {"tga", PictureEncoder::Tga, ""},
    {"tif", PictureEncoder::Qt, "tiff"},
}};

// Matches the table's spellings in either case and without a dot: "JPG" finds its row, "jpeg" and
// ".jpg" find none. The pointer leads into the constant table and needs no owner.
const PictureFormat* findPictureFormat(const QString& extension) {
    for (const PictureFormat& format : kPictureFormats) {
        if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0) return &format;
    }
    return nullptr;
}

std::optional<QByteArray> qtPictureBytes(const QImage& picture, const char* format, int32_t quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Qt takes a quality of -1 as a wish for its default; the clamp makes it 1 instead.
    writer.setQuality(std::clamp(quality, 1, 100));
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodePicture(const QImage& picture, const PictureFormat& format, int32_t quality) {
    switch (format.encoder) {
    case PictureEncoder::Qt: return qtPictureBytes(picture, format.qtFormat, quality);
    case PictureEncoder::Tga: return TgaPictureBytes(picture);
    case PictureEncoder::Gif: return GifPictureBytes(picture);
    case PictureEncoder::Emf: return EmfPictureBytes(picture);
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return std::nullopt;
}

// A side of zero (a drawing of one straight line) counts as one unit.
double extentSide(double from, double to) { return std::max(to - from, 1.0); }

// The drawing's width over its height.
double aspectOf(const CadDocument& drawing) {
    const CadBox box = drawing.extents();
    return box.empty ? 1.0 : extentSide(box.x1, box.x2) / extentSide(box.y1, box.y2);
}

} // namespace

ExportPictureSize ExportPictureSizeAt(const CadDocument& drawing, int32_t height) {
    // At height 100 an aspect of 2.504 gives a width of 250; an aspect of 0.001 rounds to 0 and is
    // raised to 1.
    return {std::max(1.0, std::round(height * aspectOf(drawing))), height};
}

bool ExportPictureFits(const ExportPictureSize& size) {
    // The width is a double, so the product is one too and cannot wrap as an int32_t product
    // would.
    return size.height >= 1 && size.height <= kExportPictureMaxSide && size.width <= kExportPictureMaxSide &&
           size.width * size.height <= kExportPictureMaxPixels;
}

// Each limit bounds the height; the width's rounding may still pass one, so
// the height steps down from there to the first that fits.
int32_t LargestFittingExportHeight(const CadDocument& drawing, int32_t height) {
    const double aspect = aspectOf(drawing);
    // With the width at height times aspect, the side limit gives height <= side / aspect and the
    // pixel limit height <= sqrt(pixels / aspect). Were the pixel limit 10000, an aspect of 4
    // would give 50, since 200 x 50 is 10000.
    const double bound = std::min({static_cast<double>(height), kExportPictureMaxSide / aspect,
                                   std::sqrt(kExportPictureMaxPixels / aspect)});
    // Starts one above the bound because a width rounded down may let that height fit too, but
    // never above the height asked for. The loop stops at 0 at the latest.
    int32_t fitting = static_cast<int32_t>(std::min(std::floor(bound) + 1, static_cast<double>(height)));
    while (fitting > 0 && !ExportPictureFits(ExportPictureSizeAt(drawing, fitting))) --fitting;
    return fitting;
}

QImage RenderExportPicture(const CadDocument& drawing, int32_t height) {
    const ExportPictureSize size = ExportPictureSizeAt(drawing, height);
    if (!ExportPictureFits(size)) return {};
    // The cast relies on the check above, which has bounded the width; before it the double may
    // exceed an int.
    QImage picture(static_cast<int>(size.width), height, QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    const CadBox box = drawing.extents();
    const double unitsHigh = box.empty ? 1.0 : extentSide(box.y1, box.y2);
    const double unitsWide = box.empty ? 1.0 : extentSide(box.x1, box.x2);
    const QSizeF device(picture.width(), picture.height());
    // The larger ratio wins so that both sides fit: 200 x 100 units on 400 x 100 pixels give 0.5
    // and 1, so 1 is used. Dividing by the framed share then scales the result for the frame.
    const double unitsPerPixel = std::max(unitsWide / device.width(), unitsHigh / device.height()) / kCadFramedShare;
    QPainter painter(&picture);
    PaintCadDocument(painter, drawing, CadDeviceTransform(box.centre(), unitsPerPixel, device), device);
    return picture;
}

ExportFailure WriteExportPicture(const QImage& picture, const QString& extension, int32_t quality,
                                 const QString& path) {
    // A null picture is reported as lack of memory, so a caller should rule out an oversized one
    // with ExportPictureFits first.
    if (picture.isNull()) return {kExportErrorMemory, path};
    const PictureFormat* format = findPictureFormat(extension);
    if (format == nullptr) return {kExportErrorUnsupportedType, path};
    // Encoding is finished before the file is replaced, so a failing encoder leaves an existing
    // target as it was.
    const std::optional<QByteArray> bytes = encodePicture(picture, *format, quality);
    if (!bytes) return {kExportErrorCannotCreate, path};
    const int32_t error =
        platform::kernel::replaceFileContents(shell::localPath(path), bytes->constData(), bytes->size());
    return ExportFailureOfFileError(error, path);
}

} // namespace output
