// Flood-filling a cell's test spots inside its symbol box.

#include "engine/render/test_spots.h"

#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"

#include <algorithm>
#include <cstdint>

namespace tr10::render {
namespace {

namespace gdi = platform::gdi;

// Whether the cell has test spot k (1..6).
bool hasSpot(const LadIndexCell& cell, int32_t spot) {
    if (spot <= 4) return (cell.lineShortBits & (1 << (2 * (spot - 1)))) != 0;
    return ((spot == 5 ? cell.leftTopLine : cell.rightBottomLine) & 0x01) != 0;
}

// A box edge moved outwards, held within 32 bits.
int32_t widened(int32_t edge, int32_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{edge} + by, INT32_MIN, INT32_MAX));
}

gdi::ColorRef screenColour(int32_t entry) {
    return static_cast<gdi::ColorRef>(schemeColour(kScreenScheme, entry));
}

} // namespace

void repaintTestSpots(platform::Handle deviceContext, const PaneRect& box, const LadIndexCell& cell,
                      const SymbolTestSpot* spots, bool clip) {
    const platform::Handle region =
        clip ? gdi::createRectRgn(widened(box.left, -1), widened(box.top, -1), widened(box.right, 2),
                                  widened(box.bottom, 2))
             : 0;
    if (region) gdi::selectClipRgn(deviceContext, region);
    const gdi::ColorRef border = screenColour(kBackgroundEntry);
    for (int32_t spot = 1; spot <= 6; ++spot) {
        if (!hasSpot(cell, spot)) continue;
        const int32_t entry = kFirstStandardColourEntry + spots[spot].colorIndex;
        ScopedSelection brush(deviceContext, gdi::createSolidBrush(screenColour(entry)));
        gdi::floodFill(deviceContext, spots[spot].x, spots[spot].y, border);
    }
    if (region) gdi::deleteObject(region);
}

} // namespace tr10::render
