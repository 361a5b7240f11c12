// Reading a WMF's records, pairing a mask's bitmap record with the colour
// bitmap drawn onto it, and writing the records back with the pair made one;
// checking each record's bitmap against the bytes that hold it.

#include "app/documents/pictures/wmf_masks.h"

#include <QImage>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace documents {
namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableHeader = 22;
constexpr qsizetype kHeader = 18;
// The standard header's file size and longest record, in 16-bit words.
constexpr qsizetype kFileWordsAt = 6;
constexpr qsizetype kLongestRecordAt = 12;
constexpr qsizetype kRecordHeader = 6;

// The bitmap records and where their fields stand after the record header.
constexpr quint16 kStretchDib = 0x0F43;
constexpr quint16 kDibStretchBlt = 0x0B41;
constexpr quint16 kDibBitBlt = 0x0940;
constexpr quint16 kDibCreatePatternBrush = 0x0142;
constexpr quint16 kSetDibToDevice = 0x0D33;
constexpr quint32 kSourceAnd = 0x008800C6;
constexpr quint32 kSourceInvert = 0x00660046;
constexpr quint32 kSourcePaint = 0x00EE0086;
constexpr quint32 kSourceCopy = 0x00CC0020;
constexpr qsizetype kBitmapInfoHeader = 40;
constexpr qsizetype kBitmapCoreHeader = 12;
// Uncompressed bitmaps, their colours given whole or through masks.
constexpr quint32 kWholeColours = 0;
constexpr quint32 kColourMasks = 3;
// Run lengths give at most 255 pixels for every two bytes.
constexpr double kMostPixelsAByte = 128;

quint16 word(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}
qint16 signedWord(const QByteArray& bytes, qsizetype at) { return qint16(word(bytes, at)); }
quint32 doubleWord(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

void appendWord(QByteArray& bytes, quint16 value) {
    const char little[2] = {char(value & 0xFF), char(value >> 8)};
    bytes.append(little, 2);
}
void appendDoubleWord(QByteArray& bytes, quint32 value) {
    appendWord(bytes, quint16(value & 0xFFFF));
    appendWord(bytes, quint16(value >> 16));
}

// One record: where it starts and how many bytes it takes.
struct Record {
    qsizetype at = 0;
    qsizetype size = 0;
};

// A bitmap record's raster operation, its place on the page (left, top,
// width, height in the picture's units) and its device-independent bitmap.
struct Bitmap {
    quint32 operation = 0;
    QRect place;
    QImage image;
};

// Where the standard header starts: after the placeable header where there is one.
qsizetype startOf(const QByteArray& wmf) {
    return wmf.size() >= 4 && doubleWord(wmf, 0) == kPlaceableKey ? kPlaceableHeader : 0;
}

// The records after the headers, each within the file; none when one runs
// past it or the headers do not fit.
std::optional<std::vector<Record>> recordsOf(const QByteArray& wmf) {
    const qsizetype start = startOf(wmf);
    if (wmf.size() < start + kHeader) return std::nullopt;
    std::vector<Record> records;
    for (qsizetype at = start + kHeader; at + kRecordHeader <= wmf.size();) {
        const qint64 size = qint64(doubleWord(wmf, at)) * 2;
        if (size < kRecordHeader || size > wmf.size() - at) return std::nullopt;
        records.push_back({at, qsizetype(size)});
        if (word(wmf, at + 4) == 0) break;
        at += qsizetype(size);
    }
    return records;
}

// A packed bitmap (a BITMAPINFOHEADER, its colours and its pixels) as the
// BMP file Qt reads: the file header goes before it.
QImage imageOfDib(const QByteArray& dib) {
    if (dib.size() < kBitmapInfoHeader || doubleWord(dib, 0) != kBitmapInfoHeader) return {};
    const int bits = word(dib, 14);
    const quint32 used = doubleWord(dib, 32);
    const qsizetype colours = bits <= 8 ? qsizetype(used != 0 ? used : 1u << bits) : 0;
    const qsizetype masks = doubleWord(dib, 16) == 3 ? 12 : 0;  // BI_BITFIELDS
    QByteArray file("BM");
    appendDoubleWord(file, quint32(14 + dib.size()));
    appendDoubleWord(file, 0);
    appendDoubleWord(file, quint32(14 + kBitmapInfoHeader + masks + colours * 4));
    return QImage::fromData(file + dib, "BMP").convertToFormat(QImage::Format_RGB32);
}

// A place as bitmap records give it: its height, width, top and left in
// that order, the left one at `left`.
QRect placeAt(const QByteArray& wmf, qsizetype left) {
    return {signedWord(wmf, left), signedWord(wmf, left - 2), signedWord(wmf, left - 4), signedWord(wmf, left - 6)};
}

// The bitmap of a record that draws a whole bitmap with its colours given
// (not through a palette); none for any other record.
std::optional<Bitmap> bitmapOf(const QByteArray& wmf, const Record& record) {
    const qsizetype at = record.at + kRecordHeader;
    const quint16 function = word(wmf, record.at + 4);
    qsizetype dibAt = 0;
    QRect place;
    if (function == kStretchDib && record.size >= kRecordHeader + 22) {
        if (word(wmf, at + 4) != 0) return std::nullopt;  // the colours index a palette
        place = placeAt(wmf, at + 20);
        dibAt = at + 22;
    } else if (function == kDibStretchBlt && record.size >= kRecordHeader + 20) {
        place = placeAt(wmf, at + 18);
        dibAt = at + 20;
    } else if (function == kDibBitBlt && record.size >= kRecordHeader + 16) {
        place = placeAt(wmf, at + 14);
        dibAt = at + 16;
    } else {
        return std::nullopt;
    }
    QImage image = imageOfDib(wmf.mid(dibAt, record.at + record.size - dibAt));
    if (image.isNull()) return std::nullopt;
    return Bitmap{doubleWord(wmf, at), place, image};
}

// The bitmap's width, height, bits a pixel and compression from its header;
// none for a header of another size.
struct DibLook {
    double width = 0;
    double height = 0;
    double bits = 0;
    quint32 compression = kWholeColours;
    double colours = 0;  // the colour table's entries, as the header counts them
    double header = kBitmapCoreHeader;
};
std::optional<DibLook> dibLookAt(const QByteArray& wmf, qsizetype at, qsizetype end) {
    const quint32 header = end - at >= 4 ? doubleWord(wmf, at) : 0;
    if (header == kBitmapCoreHeader && at + kBitmapCoreHeader <= end) {
        return DibLook{double(word(wmf, at + 4)), double(word(wmf, at + 6)), double(word(wmf, at + 10))};
    }
    if (header < kBitmapInfoHeader || at + kBitmapInfoHeader > end) return std::nullopt;
    return DibLook{std::abs(double(qint32(doubleWord(wmf, at + 4)))), std::abs(double(qint32(doubleWord(wmf, at + 8)))),
                   double(word(wmf, at + 14)),                        doubleWord(wmf, at + 16),
                   double(doubleWord(wmf, at + 32)),                  double(header)};
}

// The colour table's entries: as many as the header says, else all a pixel
// of up to 8 bits can name.
double coloursOf(const DibLook& look) {
    if (look.colours > 0 || look.bits > 8) return look.colours;
    return std::exp2(look.bits);
}

// Where a record's packed bitmap starts; 0 for a record that holds none.
qsizetype dibStartOf(const QByteArray& wmf, const Record& record) {
    const qsizetype at = record.at + kRecordHeader;
    switch (word(wmf, record.at + 4)) {
    case kStretchDib: return at + 22;
    case kDibStretchBlt: return at + 20;
    case kDibBitBlt: return at + 16;
    case kDibCreatePatternBrush: return at + 4;
    case kSetDibToDevice: return at + 18;
    default: return 0;
    }
}

// Whether the record's bitmap, if it holds one, has no more pixels than its
// bytes can give.
bool bitmapFits(const QByteArray& wmf, const Record& record) {
    const qsizetype dibAt = dibStartOf(wmf, record);
    const qsizetype end = record.at + record.size;
    // A copy with no bitmap of its own is shorter than a bitmap's header.
    if (dibAt == 0 || dibAt + kBitmapCoreHeader > end) return true;
    const std::optional<DibLook> look = dibLookAt(wmf, dibAt, end);
    if (!look) return false;
    const double bytes = double(end - dibAt) - look->header - coloursOf(*look) * 4;
    if (bytes < 0) return false;
    if (look->compression != kWholeColours && look->compression != kColourMasks) {
        return look->width * look->height <= bytes * kMostPixelsAByte;
    }
    const bool knownDepth = look->bits == 1 || look->bits == 4 || look->bits == 8 || look->bits == 16 ||
                            look->bits == 24 || look->bits == 32;
    return knownDepth && std::ceil(look->width * look->bits / 32) * 4 * look->height <= bytes;
}

// What the mask and the colours drawn onto it leave on a white page: the
// mask itself, XORed or ORed with the colours.
QImage composed(const QImage& mask, const QImage& colours, quint32 operation) {
    const QImage sized = mask.scaled(colours.size());
    QImage shown(colours.size(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y) {
        const auto* under = reinterpret_cast<const QRgb*>(sized.constScanLine(y));
        const auto* over = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
        auto* pixel = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            pixel[x] = 0xFF000000 | (operation == kSourceInvert ? under[x] ^ over[x] : under[x] | over[x]);
        }
    }
    return shown;
}

// A record that copies the bitmap, 24 bits a pixel from the bottom row up, onto the place.
QByteArray copyRecord(const QImage& image, const QRect& place) {
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    QByteArray dib;
    for (const quint32 value : {quint32(kBitmapInfoHeader), quint32(image.width()), quint32(image.height())}) {
        appendDoubleWord(dib, value);
    }
    appendWord(dib, 1);
    appendWord(dib, 24);
    for (int field = 0; field < 6; ++field) appendDoubleWord(dib, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = char(qBlue(pixels[x]));
            row[3 * x + 1] = char(qGreen(pixels[x]));
            row[3 * x + 2] = char(qRed(pixels[x]));
        }
        dib += row;
    }
    QByteArray record;
    appendDoubleWord(record, quint32((kRecordHeader + 22 + dib.size()) / 2));
    appendWord(record, kStretchDib);
    appendDoubleWord(record, kSourceCopy);
    appendWord(record, 0);
    for (const int value :
         {image.height(), image.width(), 0, 0, place.height(), place.width(), place.top(), place.left()}) {
        appendWord(record, quint16(qint16(value)));
    }
    return record + dib;
}

} // namespace

bool WmfIsSound(const QByteArray& wmf) {
    const std::optional<std::vector<Record>> records = recordsOf(wmf);
    if (!records) return false;
    const qsizetype start = startOf(wmf);
    const qint64 longestRecordBytes = qint64(doubleWord(wmf, start + kLongestRecordAt)) * 2;
    return longestRecordBytes <= wmf.size() - start &&
           std::all_of(records->begin(), records->end(), [&wmf](const Record& record) { return bitmapFits(wmf, record); });
}

QByteArray WmfWithMasksApplied(const QByteArray& wmf) {
    const std::optional<std::vector<Record>> records = recordsOf(wmf);
    if (!records) return wmf;
    QByteArray body;
    bool changed = false;
    for (size_t index = 0; index < records->size(); ++index) {
        const Record& record = (*records)[index];
        const std::optional<Bitmap> mask = bitmapOf(wmf, record);
        const std::optional<Bitmap> colours =
            mask && mask->operation == kSourceAnd && index + 1 < records->size() ? bitmapOf(wmf, (*records)[index + 1])
                                                                                 : std::nullopt;
        if (colours && colours->place == mask->place &&
            (colours->operation == kSourceInvert || colours->operation == kSourcePaint)) {
            body += copyRecord(composed(mask->image, colours->image, colours->operation), colours->place);
            changed = true;
            ++index;
            continue;
        }
        body += wmf.mid(record.at, record.size);
    }
    if (!changed) return wmf;
    const qsizetype start = startOf(wmf);
    QByteArray header = wmf.left(start + kHeader);
    qsizetype longest = 0;
    for (qsizetype at = 0; at + kRecordHeader <= body.size(); at += qsizetype(doubleWord(body, at)) * 2) {
        longest = std::max<qsizetype>(longest, doubleWord(body, at));
    }
    qToLittleEndian<quint32>(quint32((kHeader + body.size()) / 2), header.data() + start + kFileWordsAt);
    qToLittleEndian<quint32>(quint32(longest), header.data() + start + kLongestRecordAt);
    return header + body;
}

} // namespace documents
