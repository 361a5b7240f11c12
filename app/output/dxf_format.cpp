// What the DXF writer and reader share: the versions by their codes, the
// CP1252 text with \U+XXXX escapes, numbers without locale and the codes.

#include "app/output/dxf_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace output {

namespace {

// Turns versions, text, numbers, line weights, line types and text alignment into the form a DXF
// file holds, and back again. The functions keep no state and lean on constant tables, so they can
// be called in any order. Encoding and decoding share one CP1252 table and one escape form, and
// integers are parsed by way of the number parser. Input that cannot be converted gives an empty
// optional, a null pointer or a neutral default, and reporting it is left to the caller.
constexpr std::array<DxfVersion, 6> kDxfVersions = {{
    {0, "AC1006", "Version 10", false, false, false, false, false},
    {4, "AC1009", "Version 11", false, false, false, false, false},
    {5, "AC1012", "Version 13", true, true, false, false, false},
    {6, "AC1014", "Version 14", true, true, true, false, false},
    {7, "AC1015", "2000", true, true, true, true, false},
    {8, "AC1018", "2004", true, true, true, true, true},
}};

// The characters of bytes 0x80..0x9F in CP1252; 0 where it has none.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The standard DXF line weights, hundredths of a millimetre.
constexpr std::array<int32_t, 24> kDxfLineWeights = {0,  5,  9,  13, 15,  18,  20,  25,  30,  35,  40,  50,
                                                     53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
// A heavier weight added to the table without raising the header's limit stops the build here.
static_assert(kDxfLineWeights.back() == kDxfLineWeightMost);
constexpr double kDxfHundredthsPerPixel = 2540.0 / 96.0;

// The backslash is left out of the plain range, so a literal "\U+0041" in a text is not taken for
// an escape when it is read back.
std::optional<char> cp1252Byte(char16_t unit) {
    if ((unit >= 0x20 && unit < 0x80 && unit != u'\\') || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    const auto found = std::find(kCp1252High.begin(), kCp1252High.end(), unit);
    // The table marks its gaps with 0, so a null character would be found at the first gap and
    // must be refused by itself.
    if (unit == 0 || found == kCp1252High.end()) return std::nullopt;
    // The index is the offset from 0x80: U+20AC stands first and gives 0x80, U+201A stands third
    // and gives 0x82.
    return static_cast<char>(0x80 + (found - kCp1252High.begin()));
}

std::optional<char16_t> dxfEscape(std::string_view bytes, size_t at) {
    if (bytes.substr(at, 3) != "\\U+" || at + 7 > bytes.size()) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(bytes.data() + at + 3, bytes.data() + at + 7, value, 16);
    // All four digits must be used up; "\U+12G4" stops at the G and stays ordinary text.
    if (error != std::errc() || end != bytes.data() + at + 7) return std::nullopt;
    return static_cast<char16_t>(value);
}

} // namespace

const DxfVersion* FindDxfVersion(int32_t code) {
    const auto found = std::find_if(kDxfVersions.begin(), kDxfVersions.end(),
                                    [code](const DxfVersion& version) { return version.code == code; });
    // The pointer leads into the constant table, so it stays valid and is not to be freed.
    return found == kDxfVersions.end() ? nullptr : &*found;
}

const DxfVersion* FindDxfVersionByName(std::string_view acadVersion) {
    const auto found = std::find_if(kDxfVersions.begin(), kDxfVersions.end(), [acadVersion](const DxfVersion& version) {
        return acadVersion == version.acadVersion;
    });
    return found == kDxfVersions.end() ? nullptr : &*found;
}

// Works on UTF-16 units, so a character outside the basic plane becomes two escapes, which
// decoding joins again as two units.
std::string EncodeDxfText(const QString& text, size_t maxBytes) {
    std::string bytes;
    for (const QChar c : text) {
        const std::optional<char> byte = cp1252Byte(c.unicode());
        char escape[8] = {};
        if (!byte) std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c.unicode()));
        const std::string_view piece = byte ? std::string_view(&*byte, 1) : std::string_view(escape);
        // A piece goes in whole or not at all: with 250 bytes of 255 used, a seven-byte escape
        // ends the text.
        if (bytes.size() + piece.size() > maxBytes) break;
        bytes += piece;
    }
    return bytes;
}

QString DecodeDxfText(std::string_view bytes) {
    QString text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (const std::optional<char16_t> escaped = dxfEscape(bytes, i)) {
            text += QChar(*escaped);
            // Six here and one from the loop step over the seven bytes of the escape.
            i += 6;
            continue;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Bytes without a CP1252 character keep their own value: 0x81 becomes U+0081.
        const char16_t high = byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : 0;
        text += QChar(high != 0 ? high : static_cast<char16_t>(byte));
    }
    return text;
}

std::string FormatDxfNumber(double value) {
    // Negative zero compares equal to 0 too, so "-0" is not written.
    if (!std::isfinite(value) || value == 0) return "0";
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<double> ParseDxfNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // std::from_chars takes no leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" gives none; std::from_chars also reads "inf" and
    // "nan", which the last test refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> ParseDxfInteger(std::string_view text) {
    const std::optional<double> value = ParseDxfNumber(text);
    // The limit lies below 2^53, where a double still holds whole numbers exactly and the cast
    // cannot overflow. "7.0" counts as 7.
    if (!value || *value != std::trunc(*value) || std::abs(*value) > 9.0e15) return std::nullopt;
    return static_cast<int64_t>(*value);
}

// One pixel is about 26.46 hundredths and becomes 25; of two equally near weights the lighter one
// wins, as it stands first.
int32_t DxfLineWeight(double penWidth) {
    const double wanted = std::isfinite(penWidth) ? penWidth * kDxfHundredthsPerPixel : 0;
    return *std::min_element(kDxfLineWeights.begin(), kDxfLineWeights.end(), [wanted](int32_t a, int32_t b) {
        return std::abs(a - wanted) < std::abs(b - wanted);
    });
}

// Zero and the negative special values give width 0; 25 gives about 0.94 pixels, so a width need
// not come back exactly.
double PenWidthOfDxfLineWeight(int32_t lineWeight) {
    return lineWeight > 0 ? lineWeight / kDxfHundredthsPerPixel : 0;
}

const char* DxfLineTypeName(CadLineType type) {
    switch (type) {
    case CadLineType::Solid: return "CONTINUOUS";
    case CadLineType::Dotted: return "DOT";
    case CadLineType::ByLayer: break;
    }
    return nullptr;
}

// Case and outer blanks do not matter, and a name other than these two falls back to ByLayer.
CadLineType CadLineTypeOfDxf(std::string_view name) {
    const QString upper = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).trimmed().toUpper();
    if (upper == QLatin1String("CONTINUOUS")) return CadLineType::Solid;
    if (upper == QLatin1String("DOT")) return CadLineType::Dotted;
    return CadLineType::ByLayer;
}

int32_t DxfHorizontal(CadHorizontal horizontal) {
    return horizontal == CadHorizontal::Centre ? 1 : horizontal == CadHorizontal::Right ? 2 : 0;
}

int32_t DxfVertical(CadVertical vertical) { return vertical == CadVertical::Top ? 3 : 0; }

CadHorizontal CadHorizontalOfDxf(int64_t code) {
    // Code 4 is DXF's "middle", which counts as centred here though DxfHorizontal does not write
    // it.
    return code == 1 || code == 4 ? CadHorizontal::Centre : code == 2 ? CadHorizontal::Right : CadHorizontal::Left;
}

CadVertical CadVerticalOfDxf(int64_t code) { return code == 3 ? CadVertical::Top : CadVertical::Baseline; }

} // namespace output
