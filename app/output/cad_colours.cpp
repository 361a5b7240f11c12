// The colour index table of CAD drawings: index 7 contrasts with the
// background, the others are fixed RGB colours.

#include "app/output/cad_colours.h"

#include <QColor>

#include <array>

namespace output {

namespace {

// Turns colour indexes into RGB values and back, without any state. CadIndexRgb picks a table or
// the hue formula by the index range, NearestCadIndex searches through its results, and CadPenRgb
// settles the contrast index against a background.
constexpr std::array<uint32_t, 10> kCadFirstIndexes = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                                       0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
constexpr std::array<uint32_t, 6> kCadGreyIndexes = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
// Each hue of 10..249 comes in five brightnesses, each pure and half white.
constexpr std::array<int, 5> kCadHueValues = {255, 204, 153, 127, 76};

uint32_t cadHueIndexRgb(int32_t index) {
    // Each ten indexes share a hue, 15 degrees apart; odd steps have half the saturation. Index 33
    // is step 23: hue 30, saturation 127, brightness entry 1 (204).
    const int32_t step = index - 10;
    const QColor colour = QColor::fromHsv((step / 10) * 15 % 360, step % 2 == 0 ? 255 : 127,
                                          kCadHueValues[static_cast<size_t>(step % 10 / 2)]);
    // The mask drops the alpha byte that QColor sets.
    return colour.rgb() & 0xFFFFFFu;
}

int64_t cadColourDistance(uint32_t a, uint32_t b) {
    int64_t sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int64_t d = static_cast<int64_t>((a >> shift) & 0xFF) - static_cast<int64_t>((b >> shift) & 0xFF);
        sum += d * d;
    }
    return sum;
}

} // namespace

uint32_t CadIndexRgb(int32_t index) {
    if (index >= 1 && index <= 9) return kCadFirstIndexes[static_cast<size_t>(index)];
    if (index >= 10 && index <= 249) return cadHueIndexRgb(index);
    if (index >= 250 && index <= 255) return kCadGreyIndexes[static_cast<size_t>(index - 250)];
    return 0;
}

int32_t NearestCadIndex(uint32_t rgb) {
    rgb &= 0xFFFFFFu;
    // The search below skips the contrast index, so only exact black and white reach it. On equal
    // distances the lowest index wins: 0xFF0000 gives 1, though 10 has the same colour.
    if (rgb == 0 || rgb == 0xFFFFFFu) return CadColour::kContrastIndex;
    int32_t best = 1;
    for (int32_t index = 2; index <= 255; ++index)
        if (index != CadColour::kContrastIndex &&
            cadColourDistance(CadIndexRgb(index), rgb) < cadColourDistance(CadIndexRgb(best), rgb))
            best = index;
    return best;
}

uint32_t CadPenRgb(const CadColour& pen, uint32_t backgroundRgb) {
    if (pen.isTrueColour()) return pen.rgb;
    if (pen.index != CadColour::kContrastIndex) return CadIndexRgb(pen.index);
    // The lightness is the HSL one, midway between the largest and smallest channel.
    return QColor(backgroundRgb).lightness() >= 128 ? 0x000000u : 0xFFFFFFu;
}

} // namespace output
