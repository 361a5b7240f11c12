// Scheme colours.

#include "engine/render/scheme_colours.h"

#include "engine/model/engine_settings.h"
#include "engine/state/colour_tables.h"
#include "engine/state/table_access.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tr10::render {
namespace {

// Below this the mark is hard to tell from its fill: the least contrast
// asked of large text and of the parts of a picture.
constexpr double kLeastMarkContrast = 3.0;

// A channel byte as linear light.
double linearChannel(int32_t byte) {
    // Built on the first call and shared by all later ones, which spares a power calculation for
    // each channel.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (size_t n = 0; n < linear.size(); ++n) {
            const double c = static_cast<double>(n) / 255.0;
            // The standard sRGB curve: a short straight part near black, then a power.
            linear[n] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    // The mask keeps the index inside the table and lets callers pass a shifted colour with higher
    // channels still in it, even a negative one.
    return table[static_cast<size_t>(byte & 0xFF)];
}

double relativeLuminance(int32_t colour) {
    return 0.2126 * linearChannel(colour) + 0.7152 * linearChannel(colour >> 8) + 0.0722 * linearChannel(colour >> 16);
}

} // namespace

int32_t schemeColour(int32_t row, int32_t entry) {
    const SchemeInfo* scheme = state::recordAt(state::colours().schemes, row);
    if (!scheme || entry < 0 || entry >= kSchemeEntries) return 0;
    return scheme->colors[entry];
}

int32_t objectColourEntry(int32_t storedColour) {
    const int32_t standard = model::standardColourIndex(state::colours(), storedColour);
    return standard < 0 ? kOtherColourEntry : kFirstStandardColourEntry + standard;
}

int32_t objectColour(int32_t storedColour, int32_t row) { return schemeColour(row, objectColourEntry(storedColour)); }

double contrastRatio(int32_t first, int32_t second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int32_t markOverFillColour(int32_t storedMark, int32_t storedFill, int32_t row) {
    const int32_t mark = objectColour(storedMark, row);
    const int32_t fill = objectColour(storedFill, row);
    const double kept = contrastRatio(mark, fill);
    // Stored colours 21:1 apart that the row brings to 1.5:1 fail the test and the mark changes. A
    // pair stored at 2:1 and drawn at 2.5:1 keeps its own colour, as it was no clearer before.
    if (kept >= std::min(kLeastMarkContrast, contrastRatio(storedMark, storedFill))) return mark;
    const int32_t black = schemeColour(row, kFirstStandardColourEntry);
    const int32_t white = schemeColour(row, kFirstStandardColourEntry + 15);
    const int32_t better = contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
    // The row's black and white can be any colours the scheme holds, so the better of them may
    // still be no improvement; the mark then stays as it was.
    return contrastRatio(better, fill) > kept ? better : mark;
}

} // namespace tr10::render
