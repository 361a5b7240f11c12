// The snap grid: a bitmap of dots per pane, made once per size and zoom and
// blended into the pane with a mask, so the grid costs two copies per draw.

#include "engine/render/snap_grid.h"

#include "engine/geometry/display_geometry.h"
#include "engine/model/bitmap_objects.h"
#include "engine/render/pane_buffer.h"
#include "engine/render/primitives.h"
#include "engine/state/pane_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/table_access.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

namespace tr10::render {

using state::recordAt;

namespace {

using namespace platform::gdi;

// Below this many pixels a zoomed step draws no grid.
constexpr int32_t kSmallestStepDrawn = 3;

// Null for a pane that is not a diagram pane, and callers test for that before they use the size.
state::SnapGridSize* snapGridSize(int32_t pane) {
    return geometry::isDiagramPane(pane) ? recordAt(state::panes().snapGridSizes, pane) : nullptr;
}

using state::paneZoom;

} // namespace

int32_t zoomedSnapStep(int32_t axis, float zoom) {
    const SnapGridValue& steps = state::rendering().snapSteps;
    return geometry::zoomed(zoom, axis != kSnapX ? steps.y : steps.x);
}

// Both axes must pass: at zoomed steps of 8 and 2 a least of 3 fails, so neither drawing function
// shows a grid.
bool snapStepsAtLeast(int32_t pane, int32_t least) {
    const float zoom = paneZoom(pane);
    return zoomedSnapStep(kSnapX, zoom) >= least && zoomedSnapStep(kSnapY, zoom) >= least;
}

// Switching the grid off also hides it. Switching it on leaves snapGridVisible as it was, so the
// grid does not appear through this call alone.
void setSnapGridEnabled(int32_t value) {
    state::RenderState& rendering = state::rendering();
    rendering.snapGridEnabled = value;
    if (value == 0) rendering.snapGridVisible = 0;
}

BitmapObject* snapGridDots(int32_t pane) {
    return geometry::isDiagramPane(pane) ? recordAt(state::panes().snapGridDots, pane) : nullptr;
}

BitmapObject* snapGridMask(int32_t pane) {
    return geometry::isDiagramPane(pane) ? recordAt(state::panes().snapGridMasks, pane) : nullptr;
}

// For another pane both lookups give null and nothing is released.
void deleteSnapGridBitmaps(int32_t pane) {
    for (BitmapObject* bitmap : {snapGridDots(pane), snapGridMask(pane)}) {
        if (bitmap) model::releaseBitmapObject(*bitmap);
    }
}

void drawSnapGridOnBitmap(Handle deviceContext, int32_t pane, int32_t dotColour, int32_t backgroundColour) {
    const state::SnapGridSize* size = snapGridSize(pane);
    // Besides leaving out a grid too dense to read, this test keeps the loops below moving: a
    // zoomed step of 0 would never end them.
    if (!size || !snapStepsAtLeast(pane, kSmallestStepDrawn)) return;
    const int32_t stepX = zoomedSnapStep(kSnapX, paneZoom(pane));
    const int32_t stepY = zoomedSnapStep(kSnapY, paneZoom(pane));
    drawBox(deviceContext, BoxShape::Rectangle, 0, 0, size->width, size->height, 0, 0,
            {PS_SOLID, 1, backgroundColour}, {FillRequest::Kind::Solid, backgroundColour});
    // One row of dots, then copies of it every y step.
    for (int32_t x = 0; x <= size->width; x += stepX) setPixel(deviceContext, x, 0, static_cast<ColorRef>(dotColour));
    // Row 0 already holds the dots, so the copies start one step down. With a y step of 8 they
    // land on rows 8, 16, 24 and so on, each a single pixel high.
    for (int32_t y = stepY; y <= size->height; y += stepY) {
        bitBlt(deviceContext, 0, y, size->width, 1, deviceContext, 0, 0, SRCCOPY);
    }
}

void displaySnapGrid(Handle deviceContext, int32_t pane, int32_t x, int32_t y) {
    const state::SnapGridSize* size = snapGridSize(pane);
    const BitmapObject* mask = snapGridMask(pane);
    const BitmapObject* dots = snapGridDots(pane);
    if (!size || !mask || !dots) return;
    // The order matters. The AND keeps the pane's pixels where the mask is all ones and clears
    // them where it is zero; the XOR then puts the dots' pixels into the cleared places.
    bitBlt(deviceContext, x, y, size->width, size->height, mask->memoryDc, 0, 0, SRCAND);
    bitBlt(deviceContext, x, y, size->width, size->height, dots->memoryDc, 0, 0, SRCINVERT);
}

void displaySnapGridOnPane(int32_t pane, int32_t horizontalScroll, int32_t verticalScroll) {
    if (!geometry::isDiagramPane(pane)) return;
    // The step test also protects the remainders below from a division by zero.
    if (state::rendering().snapGridVisible == 0 || !snapStepsAtLeast(pane, kSmallestStepDrawn)) return;
    const float zoom = paneZoom(pane);
    const int32_t origin = state::panes().origins[static_cast<size_t>(pane)];
    clipBackBufferToPane(pane);
    // The remainder lets one bitmap serve each scroll position: at scroll 37 and step 8 it starts
    // 5 pixels before the origin, so the dots move with the diagram.
    displaySnapGrid(backBufferContext(pane), pane, origin - horizontalScroll % zoomedSnapStep(kSnapX, zoom),
                    origin - verticalScroll % zoomedSnapStep(kSnapY, zoom));
    copyBackBufferToWindow(pane);
}

} // namespace tr10::render
