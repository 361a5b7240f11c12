// Placing, colouring and flood-filling a cell's test spots inside its
// symbol box.

#include "engine/render/test_spots.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/record_forms.h"
#include "engine/render/power_view.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/data_file_tables.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tr10::render {
namespace {

namespace gdi = platform::gdi;

// A box edge moved outwards, held within 32 bits.
int32_t widened(int32_t edge, int32_t by) {
    // The sum is made in 64 bits, so an edge at INT32_MAX widened by 2 stays there instead of
    // overflowing.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{edge} + by, INT32_MIN, INT32_MAX));
}

gdi::ColorRef screenColour(int32_t entry) {
    return static_cast<gdi::ColorRef>(schemeColour(kScreenScheme, entry));
}

// The table's offset of a spot, or null outside the table.
const TestSpotPair* spotOffset(int32_t pane, int32_t side, int32_t spot) {
    const state::TestSpotTable& table = state::dataFile().testSpots;
    // The table's last pane and side are valid indexes counted from 0, while spots count from 1.
    if (pane < 0 || pane > table.lastPane || side < 0 || side > table.lastSide) return nullptr;
    if (spot < 1 || spot > table.lastPoint) return nullptr;
    // Offsets run by pane, then side, then spot. With a last side of 1 and 6 points, pane 1, side
    // 0, spot 3 is entry (1 * 2 + 0) * 6 + 2 = 14.
    const int64_t index = (int64_t{pane} * (table.lastSide + 1) + side) * table.lastPoint + (spot - 1);
    // The pairs are checked by their real number as well, since the table may hold fewer than its
    // limits announce.
    return static_cast<size_t>(index) < table.pairs.size() ? &table.pairs[static_cast<size_t>(index)] : nullptr;
}

int16_t spotCoordinate(float zoom, int32_t offset, int32_t edge) {
    // Only the offset grows with the zoom; the edge is already in pane pixels. Offset 10 at zoom 2
    // from edge 100 gives 120.
    const long double place = static_cast<long double>(zoom) * offset + edge;
    return static_cast<int16_t>(std::clamp(geometry::roundHalfEven(place), INT16_MIN, INT16_MAX));
}

// How far a spot's dot reaches round its pixel: the symbol pictures draw it
// two pixels round at 100 %, in a 31-pixel symbol box.
int32_t spotDotReach(const PaneRect& box) {
    constexpr int32_t kDotReach = 2;
    constexpr int32_t kBoxSide = 31;
    // Box edges are inclusive, hence the + 1. Boxes smaller than 31 count as 31, so the reach does
    // not fall below 2.
    const int64_t side = std::max<int64_t>(int64_t{box.right} - box.left + 1, kBoxSide);
    // Adding half of 31 rounds to the nearest pixel: a side of 31 gives 2, 46 gives 3 and 62 gives
    // 4.
    return static_cast<int32_t>((kDotReach * side + kBoxSide / 2) / kBoxSide);
}

} // namespace

bool hasTestSpot(const LadIndexCell& cell, int32_t spot) {
    // Spots 1 to 4 use every second bit, 0, 2, 4 and 6, so spot 3 tests the value 16. The spot
    // must be at least 1, or the shift count would be negative.
    if (spot <= 4) return (cell.lineShortBits & (1 << (2 * (spot - 1)))) != 0;
    return ((spot == 5 ? cell.leftTopLine : cell.rightBottomLine) & 0x01) != 0;
}

void setSpotColourIndexes(SymbolTestSpot* spots, const std::array<uint32_t, 6>& words) {
    const std::vector<PowerPoint>& points = state::powerSources().powerPoints;
    for (int32_t spot = 1; spot <= kTestSpots; ++spot) {
        // Words count from 0 and spots from 1. A bit without a power point in the table gives
        // colour index 0.
        const PowerPoint* point = state::recordAt(points, lastFlowBit(words[static_cast<size_t>(spot - 1)]));
        spots[spot].colorIndex = static_cast<int16_t>(point ? point->colorIndex : 0);
    }
}

void placeTestSpots(int32_t pane, int32_t side, const PaneRect& box, const LadIndexCell& cell, SymbolTestSpot* spots,
                    float zoom) {
    for (int32_t spot = 1; spot <= kTestSpots; ++spot) {
        const TestSpotPair* offset = spotOffset(pane, side, spot);
        // Skipped spots keep their old coordinates, which does no harm as long as the painting
        // asks hasTestSpot about the same cell.
        if (!offset || !hasTestSpot(cell, spot)) continue;
        spots[spot].x = spotCoordinate(zoom, offset->x, box.left);
        spots[spot].y = spotCoordinate(zoom, offset->y, box.top);
    }
}

void updateSymbolTestSpots(platform::Handle deviceContext, int32_t pane, const PaneRect& clipRectangle,
                           const DisplayStructure& display, const SymbolSizeStructure& sizes,
                           int32_t horizontalScroll, int32_t verticalScroll, bool clip) {
    const float* zoom = state::recordAt(state::panes().zooms, pane);
    DisplayStartStop* range = state::recordAt(state::panes().visibleRanges, pane);
    // Below 100 % it returns before the visible range is written, so the pane keeps the range it
    // had.
    if (!zoom || *zoom < 1.0f || !range) return;
    // The range is a reference into the pane tables, so this call also updates state that outlives
    // the repaint.
    geometry::findVisibleRange(pane, false, horizontalScroll, verticalScroll, clipRectangle, *range);
    for (int32_t rung = range->firstRung; rung <= range->lastRung; ++rung) {
        for (int32_t column = range->firstColumn; column <= range->lastColumn; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* stored = state::ladderIndex().cell(rung, side, column);
                if (!stored || stored->symbolPointer <= 0) continue;
                // Fresh zeroed spots for each cell keep positions and colours from passing to the
                // next one. Element 0 is unused.
                std::array<SymbolTestSpot, kTestSpots + 1> spots{};
                setSpotColourIndexes(spots.data(), powerView().cellFlowWords(rung, side, column));
                const PaneRect box =
                    geometry::symbolBox(display, sizes, rung, side, column, horizontalScroll, verticalScroll);
                // The range is made of whole rungs and columns, so a symbol box in it can still
                // miss the clip.
                if (!geometry::rectanglesMeet(box, clipRectangle)) continue;
                const LadSymbolShort* symbol = state::recordAt(state::symbols(), stored->symbolPointer);
                // A rotated common point's spot 1 shows what reaches its spot 2.
                if (symbol && symbol->symbolClass == kCommonPointClass && stored->rotation != 0) {
                    // This must follow setSpotColourIndexes, which would otherwise overwrite the
                    // borrowed colour.
                    spots[1].colorIndex = spots[2].colorIndex;
                }
                LadIndexCell cell{};
                model::shortToLong(*stored, cell);
                placeTestSpots(pane, side, box, cell, spots.data(), *zoom);
                repaintTestSpots(deviceContext, box, cell, spots.data(), clip);
            }
        }
    }
}

void repaintTestSpots(platform::Handle deviceContext, const PaneRect& box, const LadIndexCell& cell,
                      const SymbolTestSpot* spots, bool clip) {
    gdi::Rect held{};
    if (clip) {
        // The box is grown by one pixel on each side; right and bottom add 2 because a clip
        // rectangle excludes them. Edges 10 and 40 become 9 and 42, covering 9 to 41.
        held = {widened(box.left, -1), widened(box.top, -1), widened(box.right, 2), widened(box.bottom, 2)};
    } else if (gdi::getClipBox(deviceContext, &held) == gdi::RGN_ERROR) {
        // Without a readable clip there are no bounds to hold the fills to or to restore, so
        // nothing is painted.
        return;
    }
    const int32_t reach = spotDotReach(box);
    // The flood fill spreads over every connected colour until it meets this one, so the
    // surroundings must be painted in exactly the scheme's background.
    const gdi::ColorRef border = screenColour(kBackgroundEntry);
    // Spots of one colour, the usual case, share one brush.
    ReusedSelection<int32_t> brush(deviceContext);
    for (int32_t spot = 1; spot <= 6; ++spot) {
        if (!hasTestSpot(cell, spot)) continue;
        const int32_t entry = kFirstStandardColourEntry + spots[spot].colorIndex;
        brush.select(entry, [entry] { return gdi::createSolidBrush(screenColour(entry)); });
        // The fill stays inside the spot's dot: the dot touches its lead and
        // the symbol's outline, and the body behind them keeps its frame's look.
        const int32_t x = spots[spot].x;
        const int32_t y = spots[spot].y;
        // The dot's square includes its last pixel, hence the + 1: reach 2 round x = 50 covers 48
        // to 52. Intersecting with the held rectangle stops a dot at the edge from painting
        // outside it.
        gdi::selectClipBox(deviceContext, gdi::intersect(held, {x - reach, y - reach, x + reach + 1, y + reach + 1}));
        gdi::floodFill(deviceContext, x, y, border);
    }
    brush.release();
    // Takes away the last dot's square. The held rectangle remains the clip on return: the grown
    // cell box with `clip`, else the clip box read at the start.
    gdi::selectClipBox(deviceContext, held);
}

} // namespace tr10::render
