// WMF pictures with masked bitmaps (an icon as Windows records it: its mask
// ANDed onto the page, its colours XORed or ORed onto that) are drawn as they
// show on a white page, not on the black of their colour bitmap.

#include "app/documents/pictures/picture_decoding.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace picture_decoding_test {
namespace {

constexpr int kSide = 16;  // the bitmaps' pixels a side, and their place's in the picture's units (pixels)
constexpr quint32 kSourceAnd = 0x008800C6;
constexpr quint32 kSourceInvert = 0x00660046;
constexpr quint32 kSourcePaint = 0x00EE0086;
constexpr quint32 kSourceCopy = 0x00CC0020;
constexpr quint16 kStretchDib = 0x0F43;
constexpr quint16 kDibStretchBlt = 0x0B41;

void words(QByteArray& bytes, std::initializer_list<int> values) {
    for (const int value : values) {
        const quint16 word = quint16(value);
        bytes.append(char(word & 0xFF));
        bytes.append(char(word >> 8));
    }
}

void doubleWord(QByteArray& bytes, quint32 value) { words(bytes, {int(value & 0xFFFF), int(value >> 16)}); }

bool inIcon(int x, int y) { return x >= 4 && x < 12 && y >= 4 && y < 12; }

QByteArray infoHeader(int bits) {
    QByteArray header;
    for (const quint32 value : {40u, quint32(kSide), quint32(kSide)}) doubleWord(header, value);
    words(header, {1, bits});
    for (int field = 0; field < 6; ++field) doubleWord(header, 0);
    return header;
}

// One bit a pixel, white (1) outside the icon and black (0) in it, rows from the bottom.
QByteArray maskBitmap() {
    QByteArray dib = infoHeader(1);
    doubleWord(dib, 0x00000000);
    doubleWord(dib, 0x00FFFFFF);
    for (int y = kSide - 1; y >= 0; --y) {
        quint32 row = 0;
        for (int x = 0; x < kSide; ++x) {
            if (!inIcon(x, y)) row |= 0x80000000u >> x;
        }
        dib.append(char(row >> 24));
        dib.append(char(row >> 16));
        dib.append(char(row >> 8));
        dib.append(char(row));
    }
    return dib;
}

// 24 bits a pixel, red in the icon and black outside it.
QByteArray colourBitmap() {
    QByteArray dib = infoHeader(24);
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; ++x) {
            dib.append(char(0));
            dib.append(char(0));
            dib.append(char(inIcon(x, y) ? 0xFF : 0));
        }
    }
    return dib;
}

QByteArray record(quint16 function, const QByteArray& parameters) {
    QByteArray bytes;
    doubleWord(bytes, quint32((6 + parameters.size()) / 2));
    words(bytes, {function});
    return bytes + parameters;
}

// A bitmap record of the function drawing the whole bitmap over the whole picture.
QByteArray bitmapRecord(quint16 function, quint32 operation, const QByteArray& dib) {
    QByteArray parameters;
    doubleWord(parameters, operation);
    if (function == kStretchDib) words(parameters, {0});
    words(parameters, {kSide, kSide, 0, 0, kSide, kSide, 0, 0});
    return record(function, parameters + dib);
}

// A placeable WMF of 16 by 16 pixels holding the records.
QByteArray wmfOf(const std::vector<QByteArray>& drawing) {
    QByteArray records;
    QByteArray parameters;
    words(parameters, {0, 0});
    records += record(0x020B, parameters);  // window origin
    parameters.clear();
    words(parameters, {kSide, kSide});
    records += record(0x020C, parameters);  // window extent
    for (const QByteArray& each : drawing) records += each;
    records += record(0x0000, {});
    qsizetype longest = 0;
    for (qsizetype at = 0; at < records.size(); at += qFromLittleEndian<quint32>(records.constData() + at) * 2) {
        longest = std::max<qsizetype>(longest, qFromLittleEndian<quint32>(records.constData() + at));
    }
    QByteArray wmf;
    doubleWord(wmf, 0x9AC6CDD7);
    words(wmf, {0, 0, 0, kSide, kSide, 96});
    doubleWord(wmf, 0);
    quint16 check = 0;
    for (int at = 0; at < 20; at += 2) check ^= qFromLittleEndian<quint16>(wmf.constData() + at);
    words(wmf, {check});
    words(wmf, {1, 9, 0x0300});
    doubleWord(wmf, quint32((18 + records.size()) / 2));
    words(wmf, {0});
    doubleWord(wmf, quint32(longest));
    words(wmf, {0});
    return wmf + records;
}

bool near(const QColor& shown, const QColor& expected) {
    return std::abs(shown.red() - expected.red()) < 40 && std::abs(shown.green() - expected.green()) < 40 &&
           std::abs(shown.blue() - expected.blue()) < 40;
}

TEST(PictureDecoding, AWmfsMaskedBitmapsShowOnWhite) {
    struct Case {
        const char* what;
        std::vector<QByteArray> records;
        QColor corner;
    };
    const std::vector<Case> cases{
        {"colours XORed onto their mask",
         {bitmapRecord(kStretchDib, kSourceAnd, maskBitmap()), bitmapRecord(kStretchDib, kSourceInvert, colourBitmap())},
         Qt::white},
        {"colours ORed onto their mask",
         {bitmapRecord(kDibStretchBlt, kSourceAnd, maskBitmap()),
          bitmapRecord(kDibStretchBlt, kSourcePaint, colourBitmap())},
         Qt::white},
        {"a bitmap copied as it is", {bitmapRecord(kStretchDib, kSourceCopy, colourBitmap())}, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t budget = 1 << 20;
        const QImage picture = documents::DecodePicture(wmfOf(c.records), budget);
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(near(picture.pixelColor(picture.width() / 2, picture.height() / 2), Qt::red)) << "the icon";
        EXPECT_TRUE(near(picture.pixelColor(2, 2), c.corner)) << picture.pixelColor(2, 2).name().toStdString();
    }
}

// A bitmap whose header claims more pixels or colours than its record holds
// would have the WMF drawer size its buffers by the claim (gigabytes): the
// picture is refused as damaged, and a sound one beside it still draws.
TEST(PictureDecoding, AWmfBitmapClaimingMoreThanItsRecordHoldsIsRefused) {
    const auto changed = [](QByteArray dib, qsizetype at, quint32 value) {
        qToLittleEndian<quint32>(value, dib.data() + at);
        return dib;
    };
    const auto depth = [](QByteArray dib, quint16 bits) {
        qToLittleEndian<quint16>(bits, dib.data() + 14);
        return dib;
    };
    struct Case {
        const char* what;
        QByteArray dib;
    };
    const std::vector<Case> damaged{
        {"a width of a billion pixels", changed(colourBitmap(), 4, 1000000000)},
        {"a height of minus a billion", changed(colourBitmap(), 8, quint32(-1000000000))},
        {"a colour table of two billion entries", changed(maskBitmap(), 32, 0x73405902)},
        {"no bits a pixel", depth(colourBitmap(), 0)},
        {"run lengths for a billion pixels", changed(changed(maskBitmap(), 16, 1), 4, 1000000000)},
        {"a header of no known size", changed(colourBitmap(), 0, 20)},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        int64_t budget = 1 << 20;
        EXPECT_TRUE(documents::DecodePicture(wmfOf({bitmapRecord(kStretchDib, kSourceCopy, c.dib)}), budget).isNull());
    }
    int64_t budget = 1 << 20;
    EXPECT_FALSE(documents::DecodePicture(wmfOf({bitmapRecord(kStretchDib, kSourceCopy, colourBitmap())}), budget).isNull());
}

} // namespace
} // namespace picture_decoding_test
