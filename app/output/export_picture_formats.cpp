// The TGA, GIF and EMF encoders of the export's pictures: byte layouts written
// field by field in little-endian order.
#include "app/output/export_picture_formats.h"

#include <gif_lib.h>

#include <QtEndian>

#include <cstdint>
#include <memory>

namespace output {

namespace {

constexpr uint32_t kEmrHeader = 1;
constexpr uint32_t kEmrStretchDiBits = 81;
constexpr uint32_t kEmrEof = 14;
constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kEmfVersion = 0x10000;
constexpr uint32_t kEmfHeaderSize = 88;
constexpr uint32_t kStretchDiBitsFixedSize = 80;
constexpr uint32_t kBitmapInfoHeaderSize = 40;
constexpr uint32_t kEmfEofSize = 20;
constexpr uint32_t kSourceCopy = 0x00CC0020;
// Hundredths of a millimetre per pixel at 96 pixels an inch, as a fraction.
constexpr int64_t kFrameUnitsPerInch = 2540;
constexpr int64_t kPixelsPerInch = 96;

void putU8(QByteArray& bytes, uint8_t value) { bytes.append(static_cast<char>(value)); }

void putU16(QByteArray& bytes, uint16_t value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void putU32(QByteArray& bytes, uint32_t value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void putI32(QByteArray& bytes, int32_t value) { putU32(bytes, static_cast<uint32_t>(value)); }

void putRect(QByteArray& bytes, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (const int32_t value : {left, top, right, bottom}) putI32(bytes, value);
}

// Rows from the bottom up, blue-green-red, each padded to whole 32-bit words
// when padded is set.
QByteArray bottomUpBgrRows(const QImage& picture, bool padded) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const int rowBytes = rgb.width() * 3;
    const int padding = padded ? (4 - rowBytes % 4) % 4 : 0;
    QByteArray rows;
    rows.reserve((rowBytes + padding) * rgb.height());
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            for (const int channel : {2, 1, 0}) putU8(rows, line[x * 3 + channel]);
        }
        rows.append(padding, '\0');
    }
    return rows;
}

int32_t frameUnits(int pixels) { return static_cast<int32_t>(pixels * kFrameUnitsPerInch / kPixelsPerInch); }

void putEmfHeader(QByteArray& bytes, const QImage& picture, uint32_t fileSize) {
    const int w = picture.width();
    const int h = picture.height();
    putU32(bytes, kEmrHeader);
    putU32(bytes, kEmfHeaderSize);
    putRect(bytes, 0, 0, w - 1, h - 1);                                  // bounds, inclusive pixels
    putRect(bytes, 0, 0, frameUnits(w) - 1, frameUnits(h) - 1);          // frame, 0.01 mm
    putU32(bytes, kEmfSignature);
    putU32(bytes, kEmfVersion);
    putU32(bytes, fileSize);
    putU32(bytes, 3);  // records
    putU16(bytes, 1);  // handles: the reserved entry 0 only
    putU16(bytes, 0);
    putU32(bytes, 0);  // description length and offset
    putU32(bytes, 0);
    putU32(bytes, 0);  // palette entries
    putI32(bytes, w);  // reference device: the picture itself at 96 pixels an inch
    putI32(bytes, h);
    putI32(bytes, frameUnits(w) / 100);
    putI32(bytes, frameUnits(h) / 100);
}

void putStretchDiBits(QByteArray& bytes, const QImage& picture, const QByteArray& bits) {
    const int32_t w = picture.width();
    const int32_t h = picture.height();
    putU32(bytes, kEmrStretchDiBits);
    putU32(bytes, kStretchDiBitsFixedSize + kBitmapInfoHeaderSize + static_cast<uint32_t>(bits.size()));
    putRect(bytes, 0, 0, w - 1, h - 1);
    for (const int32_t value : {0, 0, 0, 0, w, h}) putI32(bytes, value);  // destination, source corner and size
    putU32(bytes, kStretchDiBitsFixedSize);                                // bitmap info offset and size
    putU32(bytes, kBitmapInfoHeaderSize);
    putU32(bytes, kStretchDiBitsFixedSize + kBitmapInfoHeaderSize);        // bits offset and size
    putU32(bytes, static_cast<uint32_t>(bits.size()));
    putU32(bytes, 0);  // colours as RGB
    putU32(bytes, kSourceCopy);
    putI32(bytes, w);
    putI32(bytes, h);
    // BITMAPINFOHEADER: bottom-up, one plane, 24 bits, uncompressed.
    putU32(bytes, kBitmapInfoHeaderSize);
    putI32(bytes, w);
    putI32(bytes, h);
    putU16(bytes, 1);
    putU16(bytes, 24);
    for (int i = 0; i < 6; ++i) putU32(bytes, 0);
    bytes.append(bits);
}

void putEmfEof(QByteArray& bytes) {
    putU32(bytes, kEmrEof);
    putU32(bytes, kEmfEofSize);
    putU32(bytes, 0);   // palette entries
    putU32(bytes, 16);  // palette offset
    putU32(bytes, kEmfEofSize);
}

int appendGifBytes(GifFileType* gif, const GifByteType* data, int count) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

struct GifColourMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, GifColourMapFree> gifColourMap(const QImage& indexed) {
    std::unique_ptr<ColorMapObject, GifColourMapFree> map(GifMakeMapObject(256, nullptr));
    if (!map) return map;
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < table.size() ? table.at(i) : qRgb(0, 0, 0);
        map->Colors[i] = {static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                          static_cast<GifByteType>(qBlue(colour))};
    }
    return map;
}

bool putGifPicture(GifFileType* gif, const QImage& indexed) {
    const auto map = gifColourMap(indexed);
    if (!map || EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) != GIF_OK) return false;
    if (EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) != GIF_OK) return false;
    for (int y = 0; y < indexed.height(); ++y) {
        auto* line = const_cast<GifPixelType*>(indexed.constScanLine(y));
        if (EGifPutLine(gif, line, indexed.width()) != GIF_OK) return false;
    }
    return true;
}

} // namespace

QByteArray TgaPictureBytes(const QImage& picture) {
    QByteArray bytes;
    putU8(bytes, 0);  // no image id
    putU8(bytes, 0);  // no colour map
    putU8(bytes, 2);  // uncompressed true colour
    bytes.append(5, '\0');  // colour map: first entry, length, entry size
    putU16(bytes, 0);  // origin
    putU16(bytes, 0);
    putU16(bytes, static_cast<uint16_t>(picture.width()));
    putU16(bytes, static_cast<uint16_t>(picture.height()));
    putU8(bytes, 24);
    putU8(bytes, 0);  // rows from the bottom, no alpha
    bytes.append(bottomUpBgrRows(picture, false));
    // The footer of the format's second version: no extension or developer area.
    putU32(bytes, 0);
    putU32(bytes, 0);
    bytes.append("TRUEVISION-XFILE.", 18);
    return bytes;
}

std::optional<QByteArray> GifPictureBytes(const QImage& picture) {
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendGifBytes, &error));
    if (!gif) return std::nullopt;
    EGifSetGifVersion(gif.get(), true);
    if (!putGifPicture(gif.get(), indexed)) return std::nullopt;
    // Closing writes the trailer; the closer must not close it a second time.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK) return std::nullopt;
    return bytes;
}

QByteArray EmfPictureBytes(const QImage& picture) {
    const QByteArray bits = bottomUpBgrRows(picture, true);
    const uint32_t fileSize = kEmfHeaderSize + kStretchDiBitsFixedSize + kBitmapInfoHeaderSize +
                              static_cast<uint32_t>(bits.size()) + kEmfEofSize;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(fileSize));
    putEmfHeader(bytes, picture, fileSize);
    putStretchDiBits(bytes, picture, bits);
    putEmfEof(bytes);
    return bytes;
}

} // namespace output
