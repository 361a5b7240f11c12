// Highlight groups and the inverted block highlight.

#include "engine/render/cell_highlight.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/pane_buffer.h"
#include "engine/render/primitives.h"
#include "engine/state/colour_tables.h"
#include "engine/state/table_access.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"

#include <cstdlib>

namespace tr10::render {
namespace {

using namespace platform::gdi;

constexpr int32_t kAnyButClassType5 = 1;
constexpr int32_t kClassType5Only = 2;
constexpr int32_t kClassType2Only = 3;
constexpr int32_t kFrameWidth = 3;

// Draws with every pixel the shape covers inverted; the mix mode goes back
// afterwards.
template <class Draw>
void invertOnBackBuffer(int32_t pane, Draw draw) {
    // This test also guards the draw callbacks, which use the pane as an index into the area's
    // rectangles without checking it themselves.
    if (!geometry::isDiagramPane(pane)) return;
    const Handle dc = backBufferContext(pane);
    // R2_NOT inverts what is already on the buffer and ignores pen and brush colours, which is why
    // the callers pass 0 for theirs. Drawing the same shape again at the same place restores the
    // pixels.
    const int32_t previous = setROP2(dc, R2_NOT);
    // SetROP2 returns 0 on failure; the mode is then unchanged, so there is nothing to draw with
    // or put back.
    if (previous == 0) return;
    draw(dc);
    setROP2(dc, previous);
}

} // namespace

HighlightGroup* highlightGroup(int32_t group) {
    return state::recordAt(state::colours().highlightGroups, group);
}

bool isCellHighlighted(int32_t groupPointer, int32_t groupType, int32_t cellGroupValue, int32_t classType) {
    // Signs are dropped on both sides, so pointer -12 selects cells with value 12 as well as -12.
    // Zero has no special meaning here: pointer 0 matches cells whose value is 0. A match is not
    // enough, as an unknown group type still selects nothing.
    if (std::abs(groupPointer) != std::abs(cellGroupValue)) return false;
    switch (groupType) {
    case kAnyButClassType5: return classType != 5;
    case kClassType5Only: return classType == 5;
    case kClassType2Only: return classType == 2;
    default: return false;
    }
}

void drawCellHighlightRectangle(int32_t pane, const HighlightArea& area, int32_t horizontalScroll,
                                int32_t verticalScroll) {
    invertOnBackBuffer(pane, [&](Handle dc) {
        // The rectangles are held in unscrolled coordinates, so the scrolls are subtracted at
        // drawing time: a left edge of 300 with a scroll of 120 lands at 180.
        const int32_t* r = area.areaRects[pane];
        drawBox(dc, BoxShape::Rectangle, r[0] - horizontalScroll, r[1] - verticalScroll, r[2] - horizontalScroll,
                r[3] - verticalScroll, 0, 0, {PS_SOLID, 1, 0}, {FillRequest::Kind::Solid, 0});
    });
}

void drawCellHighlightFrame(int32_t pane, const HighlightArea& area, int32_t horizontalScroll,
                            int32_t verticalScroll) {
    invertOnBackBuffer(pane, [&](Handle dc) {
        const int32_t* r = area.outlineRects[pane];
        // The frame uses the outline rectangle, not the area rectangle, and passes an empty fill
        // request so that only the pen's pixels are inverted.
        drawBox(dc, BoxShape::Rectangle, r[0] - horizontalScroll, r[1] - verticalScroll, r[2] - horizontalScroll,
                r[3] - verticalScroll, 0, 0, {PS_SOLID, kFrameWidth, 0}, {});
    });
}

} // namespace tr10::render
