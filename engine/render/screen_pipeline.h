// The picture of a diagram pane: every layer painted in order into the pane's
// back buffer for a part or the whole of it, and the copies to its window.
#pragma once

#include "engine/render/cell_layer.h"
#include "platform/handles/handle_registry.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

#include <cstdint>

namespace tr10::render {

using platform::Handle;

// What one pass of the layers paints: the cells of the range that meet the
// clip, at the scrolls. The snap offsets move the snap grid's origin; the
// grid is drawn only when `snapAllowed` is set.
struct DrawRequest {
    int32_t pane = 0;
    CellRange range;
    bool erase = false;
    PaneRect clip{};
    int32_t horizontalScroll = 0;
    int32_t verticalScroll = 0;
    int32_t snapOffsetX = 0;
    int32_t snapOffsetY = 0;
    bool snapAllowed = true;
};

// Paints the layers of the request into the device context, then the
// highlight over the whole pane.
void displayDraw(Handle deviceContext, const DrawRequest& request, const HighlightArea& highlight);

// The stored scroll positions of pane 0 or 1; not known for another pane or
// before the engine has its geometry.
struct PaneScrolls {
    bool known = false;
    int32_t horizontal = 0;
    int32_t vertical = 0;
};
PaneScrolls paneScrolls(int32_t pane);

// Records which cells show anywhere in the whole pane at the scrolls.
void recordVisibleRange(int32_t pane, int32_t horizontalScroll, int32_t verticalScroll);

// Whether pane 0 or 1 shows its snap grid when its layers are painted now.
bool paneShowsSnapGrid(int32_t pane);

// Fills pane 0 or 1's back buffer with the background, one pixel past its size.
void eraseDisplay(int32_t pane);

// Repaints the whole of pane 0 or 1 at its stored scrolls, leaves its visible
// range describing the whole pane and, with `refresh`, copies it to the window.
void displayScreen(int32_t pane, bool refresh, const HighlightArea& highlight);

// Copies the rectangle (right and bottom inside) of the back buffer to the
// window; with `fill` the window's rectangle is first painted with the background.
void invalidateDisplayRect(int32_t pane, const PaneRect& area, bool fill);

// The geometry of the cells whose background is erased.
struct BackgroundArea {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    const FontOptions& terminalIds;
    const FontOptions& wireIds;
    CellRange range;
    int32_t horizontalScroll = 0;
    int32_t verticalScroll = 0;
};

// The rectangle (both corners inside) from the first cell's side-0 symbol box
// to the last cell's side-1 symbol box, widened for wire numbers and lines on
// the left and top and for lines and terminal ids on the right, 10 pixels more
// on every side.
PaneRect backgroundRectangle(const BackgroundArea& area);
void eraseBackground(Handle deviceContext, const BackgroundArea& area);

} // namespace tr10::render
