// Code page 1252 both ways: only bytes 128 to 159 differ from Latin-1.

#include "app/documents/rtf_code_page.h"

#include <array>

namespace documents::rtf {
namespace {

// Bytes 128 to 159; a zero marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControlBytes{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QChar FromCodePage1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return QChar(byte);
    const char16_t mapped = kHighControlBytes[byte - 0x80];
    return QChar(mapped != 0 ? mapped : char16_t(byte));
}

std::optional<unsigned char> ToCodePage1252(QChar character) {
    const char16_t unit = character.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<unsigned char>(unit);
    for (std::size_t index = 0; index < kHighControlBytes.size(); ++index) {
        if (kHighControlBytes[index] == unit) return static_cast<unsigned char>(0x80 + index);
    }
    return std::nullopt;
}

} // namespace documents::rtf
