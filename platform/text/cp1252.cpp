// Windows-1252 <-> QString through one table. Bytes outside 0x80..0x9F are the
// code points of the same value; the five codes Windows-1252 leaves undefined
// map to the C1 control of the same value, so every byte survives a round trip.

#include "platform/text/cp1252.h"

#include <QList>

#include <array>
#include <cstdint>

namespace platform::text {
namespace {

constexpr uint8_t kTableStart = 0x80;

// Code points of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char16_t codePointOf(uint8_t byte) {
    const bool inTable = byte >= kTableStart && byte < kTableStart + kHighControls.size();
    return inTable ? kHighControls[byte - kTableStart] : char16_t{byte};
}

} // namespace

QChar cp1252Character(uint8_t byte) { return QChar(codePointOf(byte)); }

std::optional<char> cp1252Byte(char32_t codePoint) {
    const bool sameValue = codePoint < kTableStart || (codePoint >= 0xA0 && codePoint <= 0xFF);
    if (sameValue) return static_cast<char>(codePoint);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) return static_cast<char>(kTableStart + i);
    }
    return std::nullopt;
}

std::optional<char32_t> firstWithoutCp1252Code(const QString& text) {
    for (const uint codePoint : text.toUcs4()) {
        if (!cp1252Byte(codePoint)) return codePoint;
    }
    return std::nullopt;
}

QString fromCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) text.append(QChar(codePointOf(static_cast<uint8_t>(byte))));
    return text;
}

std::string toCp1252(const QString& text) {
    // Whole code points, so a character outside the basic plane gives one '?'.
    const QList<uint> codePoints = text.toUcs4();
    std::string bytes;
    bytes.reserve(static_cast<size_t>(codePoints.size()));
    for (const uint codePoint : codePoints) bytes.push_back(cp1252Byte(codePoint).value_or('?'));
    return bytes;
}

} // namespace platform::text
