// A scroll step: remove the highlight at the old position, move the kept
// pixels, fill what was uncovered and paint a strip 32 pixels wider than it.

#include "engine/render/scrolling.h"

#include "engine/geometry/cell_visibility.h"
#include "engine/render/cell_highlight.h"
#include "engine/render/pane_buffer.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/screen_pipeline.h"
#include "engine/state/diagram_settings.h"
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstdlib>

namespace tr10::render {
namespace {

// How far past the uncovered area the strip reaches, so that marks and texts
// crossing the old edge are completed.
constexpr int32_t kStripOverlap = 32;

struct ScrollPlan {
    PaneRect strip;        // painted; right and bottom outside
    PaneRect uncovered;    // filled with the background; right and bottom outside
    bool keepsPixels;      // some pixels stay in view
    platform::gdi::Point from;  // where the kept pixels are taken from
    platform::gdi::Point to;
    int32_t keptWidth;
    int32_t keptHeight;
};

bool isHorizontal(ScrollDirection direction) {
    return direction == ScrollDirection::Left || direction == ScrollDirection::Right;
}

ScrollPlan planScroll(ScrollDirection direction, int32_t m, int32_t w, int32_t h) {
    switch (direction) {
    case ScrollDirection::Left:
        return {{w - m - kStripOverlap, 0, w + 1, h}, {std::max(0, w - m), 0, w, h}, m < w, {m, 0}, {0, 0}, w - m, h};
    case ScrollDirection::Right:
        return {{0, 0, m + kStripOverlap, h}, {0, 0, std::min(m, w), h}, m < w, {0, 0}, {m, 0}, w - m, h};
    case ScrollDirection::Up:
        return {{0, h - m - kStripOverlap, w, h + 1}, {0, std::max(0, h - m), w, h}, m < h, {0, m}, {0, 0}, w, h - m};
    case ScrollDirection::Down:
        break;
    }
    return {{0, 0, w, m + kStripOverlap}, {0, 0, w, std::min(m, h)}, m < h, {0, 0}, {0, m}, w, h - m};
}

// The cells of the strip, with the end towards the uncovered edge held
// within the diagram.
CellRange stripRange(int32_t pane, ScrollDirection direction, const PaneRect& strip, int32_t hs, int32_t vs) {
    DisplayStartStop visible{};
    geometry::findVisibleRange(pane, false, hs, vs, strip, visible);
    CellRange range{visible.firstRung, visible.lastRung, visible.firstColumn, visible.lastColumn};
    const DiagramSize size = state::settings().diagramSize;
    switch (direction) {
    case ScrollDirection::Left: range.firstColumn = std::max(range.firstColumn, 1); break;
    case ScrollDirection::Right: range.lastColumn = std::min<int32_t>(range.lastColumn, size.columns); break;
    case ScrollDirection::Up: range.firstRung = std::max(range.firstRung, 1); break;
    case ScrollDirection::Down: range.lastRung = std::min<int32_t>(range.lastRung, size.rungs); break;
    }
    return range;
}

void removeHighlight(int32_t pane, const HighlightArea& highlight, int32_t hs, int32_t vs) {
    if (highlight.set == 0 || highlight.paneInactive[pane] != 0) return;
    drawCellHighlightRectangle(pane, highlight, hs, vs);
    drawCellHighlightFrame(pane, highlight, hs, vs);
}

} // namespace

void scrollPane(int32_t pane, ScrollDirection direction, int32_t step, int32_t horizontalScroll,
                int32_t verticalScroll, const HighlightArea& highlight) {
    const PaneScrolls stored = paneScrolls(pane);
    if (!stored.known) return;
    // The snap grid is laid from the pane's corner, not the diagram's, so a
    // moved grid does not meet the grid of the strip: repaint everything.
    if (paneShowsSnapGrid(pane)) {
        displayScreen(pane, false, highlight);
        return;
    }
    const bool horizontal = isHorizontal(direction);
    removeHighlight(pane, highlight, horizontalScroll - (horizontal ? step : 0),
                    verticalScroll - (horizontal ? 0 : step));
    const PaneRect area = paneArea(pane);
    const ScrollPlan plan = planScroll(direction, std::abs(step), area.right, area.bottom);
    const CellRange range = stripRange(pane, direction, plan.strip, horizontalScroll, verticalScroll);
    const platform::Handle buffer = backBufferContext(pane);
    if (plan.keepsPixels) {
        platform::gdi::bitBlt(buffer, plan.to.x, plan.to.y, plan.keptWidth, plan.keptHeight, buffer, plan.from.x,
                              plan.from.y, platform::gdi::SRCCOPY);
    }
    const int32_t background = schemeColour(kScreenScheme, kBackgroundEntry);
    drawBox(buffer, BoxShape::Rectangle, plan.uncovered.left, plan.uncovered.top, plan.uncovered.right,
            plan.uncovered.bottom, 0, 0, {0, 1, background}, {FillRequest::Kind::Solid, background});
    displayDraw(buffer, {pane, range, false, plan.strip, stored.horizontal, stored.vertical, 0, 0, true}, highlight);
    recordVisibleRange(pane, stored.horizontal, stored.vertical);
}

} // namespace tr10::render
