// Pictures of imported documents: raster kinds through QImageReader, EMF and
// WMF as the SVG emf2svg or libwmf writes of them, drawn by Qt's SVG renderer on a white page.

#include "app/documents/pictures/picture_decoding.h"

#include "app/documents/pictures/wmf_svg.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>
#include <emf2svg.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace documents {
namespace {

// An EMF begins with its header record (type 1) and carries " EMF" at byte 40.
constexpr int kEmfSignatureOffset = 40;
constexpr char kEmfSignature[] = " EMF";
// A WMF begins with the placeable header's key, or the plain header's type and size.
constexpr unsigned char kPlaceableWmf[] = {0xD7, 0xCD, 0xC6, 0x9A};
constexpr unsigned char kMemoryWmf[] = {0x01, 0x00, 0x09, 0x00};
constexpr unsigned char kDiskWmf[] = {0x02, 0x00, 0x09, 0x00};
// Metafiles larger than this are no document's picture.
constexpr qsizetype kMostMetafileBytes = 32 * 1024 * 1024;

bool startsWith(const QByteArray& bytes, const unsigned char* head, size_t size) {
    return bytes.size() >= qsizetype(size) && std::memcmp(bytes.constData(), head, size) == 0;
}

bool isEmf(const QByteArray& bytes) {
    return bytes.size() > kEmfSignatureOffset + 4 && bytes.at(0) == 1 && bytes.at(1) == 0 && bytes.at(2) == 0 &&
           bytes.at(3) == 0 && std::memcmp(bytes.constData() + kEmfSignatureOffset, kEmfSignature, 4) == 0;
}

// The SVG of the EMF; empty when emf2svg cannot read it.
QByteArray svgOfEmf(const QByteArray& emf) {
    if (emf.size() > kMostMetafileBytes) return {};
    QByteArray copy = emf;  // emf2svg takes its input as writable
    char* svg = nullptr;
    size_t length = 0;
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("svg");
    options.svgDelimiter = true;
    options.emfplus = true;
    const int done = emf2svg(copy.data(), size_t(copy.size()), &svg, &length, &options);
    QByteArray result;
    if (done != 0 && svg != nullptr) result = QByteArray(svg, qsizetype(length));
    std::free(svg);
    return result;
}

QImage drawnSvg(const QByteArray& svg, int64_t& pixelBudget) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QSize size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    size = size.scaled(std::min(size.width(), kMostMetafileSide), std::min(size.height(), kMostMetafileSide),
                       Qt::KeepAspectRatio);
    const int64_t pixels = int64_t(size.width()) * size.height();
    if (size.isEmpty() || pixels > pixelBudget) return {};
    pixelBudget -= pixels;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage readImage(const QByteArray& bytes, int64_t& pixelBudget) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const int64_t pixels = int64_t(size.width()) * size.height();
    if (!size.isValid() || pixels <= 0 || pixels > pixelBudget) return {};
    pixelBudget -= pixels;
    return reader.read();
}

} // namespace

PictureKind KindOfPicture(const QByteArray& bytes) {
    if (isEmf(bytes)) return PictureKind::Emf;
    if (startsWith(bytes, kPlaceableWmf, 4) || startsWith(bytes, kMemoryWmf, 4) || startsWith(bytes, kDiskWmf, 4)) {
        return PictureKind::Wmf;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).isEmpty() ? PictureKind::Unknown : PictureKind::Readable;
}

QImage DecodePicture(const QByteArray& bytes, int64_t& pixelBudget) {
    switch (KindOfPicture(bytes)) {
    case PictureKind::Readable:
        return readImage(bytes, pixelBudget);
    case PictureKind::Emf:
        return drawnSvg(svgOfEmf(bytes), pixelBudget);
    case PictureKind::Wmf:
        return bytes.size() > kMostMetafileBytes ? QImage() : drawnSvg(SvgOfWmf(bytes), pixelBudget);
    default:
        return {};
    }
}

} // namespace documents
