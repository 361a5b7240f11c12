// The pane's layers in their order: cells, transformer lines, test spots,
// cell texts, orientation letters, status labels, junction marks, multi-cell
// symbols, snap grid, drawing objects and, over the whole pane, the highlight.

#include "engine/render/screen_pipeline.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/display_geometry.h"
#include "engine/render/cell_highlight.h"
#include "engine/render/cell_texts.h"
#include "engine/render/junction_marks.h"
#include "engine/render/layer_drawing.h"
#include "engine/render/multi_cell_drawing.h"
#include "engine/render/pane_buffer.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/snap_grid.h"
#include "engine/render/status_overlays.h"
#include "engine/render/test_spots.h"
#include "engine/render/transformers.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/table_access.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/region.h"
#include "tr10/constants.h"

namespace tr10::render {
namespace {

constexpr int32_t kSolidPen = 0;
constexpr int32_t kTextBoxesOnly = 10;     // the drawing layer's kind filter while running
constexpr int32_t kSmallestSnapStepShown = 3;
// Pixels added on every side of the background rectangle.
constexpr int32_t kBackgroundMargin = 10;

// The clip rectangle as a region selected into the device context for the
// whole pass; layers that change the clip get it back with `select`.
class PassClip {
public:
    PassClip(Handle deviceContext, const PaneRect& clip)
        : m_deviceContext(deviceContext),
          m_region(platform::gdi::createRectRgn(clip.left, clip.top, clip.right, clip.bottom)) {
        // Selected at once, so drawing is clipped from the moment the object exists.
        select();
    }
    // The platform clips with its own copy of the region, so deleting this one does not lift the
    // clip from the device context.
    ~PassClip() { platform::gdi::deleteObject(m_region); }
    PassClip(const PassClip&) = delete;
    PassClip& operator=(const PassClip&) = delete;

    void select() const { platform::gdi::selectClipRgn(m_deviceContext, m_region); }

private:
    Handle m_deviceContext;
    Handle m_region;
};

void fillWithBackground(Handle deviceContext, const PaneRect& area) {
    const int32_t background = schemeColour(kScreenScheme, kBackgroundEntry);
    // drawBox includes both corners, so an area of (0, 0)-(9, 9) fills 10 by 10 pixels. The pen
    // has the fill's colour, so no border shows.
    drawBox(deviceContext, BoxShape::Rectangle, area.left, area.top, area.right, area.bottom, 0, 0,
            {kSolidPen, 1, background}, {FillRequest::Kind::Solid, background});
}

BackgroundArea backgroundOfPane(const geometry::PaneGeometry& geometry, const DrawRequest& request) {
    // Filled by position: the order here must stay that of the fields of BackgroundArea.
    return {geometry.display,  geometry.sizes,           geometry.terminalIds, geometry.wireIds,
            request.range,     request.horizontalScroll, request.verticalScroll};
}

void drawGridLayer(Handle deviceContext, const DrawRequest& request, const PassClip& clip, bool running) {
    const geometry::PaneGeometry geometry = geometry::paneGeometry(request.pane);
    const bool outlines = state::rendering().outlines != 0;
    const int32_t hs = request.horizontalScroll;
    const int32_t vs = request.verticalScroll;
    // Each layer paints over those before it, so moving a call changes what is covered where
    // pictures overlap.
    drawCellLayer(deviceContext, request.pane, request.clip, request.range, hs, vs, geometry.zoom);
    drawPaneTransformers(deviceContext, request.pane, request.clip, hs, vs);
    if (running) {
        updateSymbolTestSpots(deviceContext, request.pane, request.clip, geometry.display, geometry.sizes, hs, vs,
                              true);
        // Without this the texts, marks and multi-cell symbols that follow would be drawn under
        // whatever clip the test spots left.
        clip.select();
    }
    const CellTextPass texts{request.pane, request.clip, outlines, request.range, hs, vs, false, geometry.zoom};
    drawDescriptionTexts(deviceContext, texts);
    drawTerminalIdTexts(deviceContext, texts);
    drawWireNumberTexts(deviceContext, texts);
    // Orientation letters and status labels exclude each other: the letters appear while power is
    // off or disabled, the labels while it is on or tripped.
    if (!running) drawTransformerOrientation(deviceContext, request.pane, request.range, hs, vs);
    if (running) drawSymbolStatus(deviceContext, request.pane, request.clip, request.range, hs, vs);
    drawJunctionMarks(deviceContext, {request.pane, request.clip, hs, vs, outlines, false}, request.range);
    drawMultiCellSymbols(deviceContext, {request.pane, request.clip, hs, vs, false, outlines});
}

void drawSnapGridLayer(Handle deviceContext, const DrawRequest& request, const PassClip& clip) {
    // Returns before the clip is touched, so a pass without a grid has nothing to put back.
    if (!request.snapAllowed || !paneShowsSnapGrid(request.pane)) return;
    const geometry::PaneGeometry geometry = geometry::paneGeometry(request.pane);
    // The pane's clip is in force for the grid alone; the pass's clip is selected again right
    // after it.
    clipBackBufferToPane(request.pane);
    // Only the remainder of the scroll moves the grid, which keeps its points fixed to the
    // diagram: with a step of 10, a scroll of 25 shifts the start back by 5.
    displaySnapGrid(deviceContext, request.pane,
                    geometry.origin + request.snapOffsetX -
                        request.horizontalScroll % zoomedSnapStep(kSnapX, geometry.zoom),
                    geometry.origin + request.snapOffsetY -
                        request.verticalScroll % zoomedSnapStep(kSnapY, geometry.zoom));
    clip.select();
}

void drawObjectLayer(Handle deviceContext, const DrawRequest& request, bool running) {
    const float zoom = geometry::paneGeometry(request.pane).zoom;
    // Outlines need both the setting and a diagram that is not running. While it runs, the kind
    // filter below also narrows the layer to text boxes.
    const bool outlines = !running && state::rendering().outlines != 0;
    drawDrawingLayer(deviceContext, {request.pane, request.clip, request.horizontalScroll, request.verticalScroll, 0,
                                     outlines, zoom, running ? kTextBoxesOnly : 0});
}

void drawHighlight(int32_t pane, const HighlightArea& highlight, int32_t hs, int32_t vs) {
    // The pane number indexes the array unchecked; displayDraw has already turned away panes that
    // are not diagram panes.
    if (highlight.set == 0 || highlight.paneInactive[pane] != 0) return;
    drawCellHighlightRectangle(pane, highlight, hs, vs);
    drawCellHighlightFrame(pane, highlight, hs, vs);
}

// Whether erasing the whole pane paints every pixel the pass's background
// erase would paint, with the same colour: it does unless a clip smaller
// than the pane or an inverting mix mode on the back buffer holds it back.
bool eraseCoversPass(int32_t pane) {
    const Handle deviceContext = backBufferContext(pane);
    const PaneRect area = paneArea(pane);
    platform::gdi::Rect clip{};
    // Any mix mode other than plain copying counts as not covering, since the colour that reaches
    // the pixels could then depend on what was there. A clip box that cannot be read counts the
    // same.
    if (platform::gdi::getROP2(deviceContext) != platform::gdi::R2_COPYPEN ||
        platform::gdi::getClipBox(deviceContext, &clip) == platform::gdi::RGN_ERROR) {
        return false;
    }
    return clip.left <= area.left && clip.top <= area.top && clip.right >= area.right && clip.bottom >= area.bottom;
}

} // namespace

PaneScrolls paneScrolls(int32_t pane) {
    const int16_t* horizontal = state::recordAt(state::panes().horizontalScrolls, pane);
    const int16_t* vertical = state::recordAt(state::panes().verticalScrolls, pane);
    // The record pointers are tested here before they are read. The empty result has known unset,
    // which tells a failure apart from a true scroll of 0.
    if (!geometry::isDiagramPane(pane) || !geometry::hasPaneGeometry(pane) || !horizontal || !vertical) return {};
    return {true, *horizontal, *vertical};
}

void recordVisibleRange(int32_t pane, int32_t horizontalScroll, int32_t verticalScroll) {
    // The range is written straight into the pane tables, where displayScreen picks it up through
    // its own pointer to the same record.
    DisplayStartStop* visible = state::recordAt(state::panes().visibleRanges, pane);
    if (visible) geometry::findVisibleRange(pane, false, horizontalScroll, verticalScroll, paneArea(pane), *visible);
}

bool paneShowsSnapGrid(int32_t pane) {
    // Only the pane used last can qualify, so the grid shows in one pane at a time at most.
    return geometry::isDiagramPane(pane) && state::settings().drawingLayerShown != 0 &&
           isEditLook(powerView().powerSwitchState()) && pane == state::settings().lastPaneUsed &&
           state::rendering().snapGridVisible != 0 && snapStepsAtLeast(pane, kSmallestSnapStepShown);
}

void displayDraw(Handle deviceContext, const DrawRequest& request, const HighlightArea& highlight) {
    if (!geometry::isDiagramPane(request.pane) || !geometry::hasPaneGeometry(request.pane)) return;
    // Read once, so that the running look and the flow map decision of one pass rest on the same
    // state.
    const int32_t powerState = powerView().powerSwitchState();
    const bool running = isRunLook(powerState);
    // Hatches follow the diagram, not the pane, so that a scrolled picture
    // meets the part drawn after it.
    platform::gdi::Point previousBrushOrigin{};
    platform::gdi::setBrushOrgEx(deviceContext, -request.horizontalScroll, -request.verticalScroll,
                                 &previousBrushOrigin);
    {
        // The clip comes before the erase, so the erase too stays inside the requested rectangle.
        const PassClip clip(deviceContext, request.clip);
        // A tripped circuit is also drawn running, but its flow map is left as it stands; only
        // power on floods it again.
        if (powerState == kPowerOn) powerView().recomputeFlowMap();
        if (request.erase) {
            eraseBackground(deviceContext, backgroundOfPane(geometry::paneGeometry(request.pane), request));
        }
        if (state::settings().gridLayerShown != 0) drawGridLayer(deviceContext, request, clip, running);
        if (state::settings().drawingLayerShown != 0) {
            if (!running) drawSnapGridLayer(deviceContext, request, clip);
            drawObjectLayer(deviceContext, request, running);
        }
        // The highlight may reach beyond the part being redrawn, so the clip is opened to the
        // pane. The pass's clip is not selected again after this.
        clipBackBufferToPane(request.pane);
        drawHighlight(request.pane, highlight, request.horizontalScroll, request.verticalScroll);
    }
    platform::gdi::setBrushOrgEx(deviceContext, previousBrushOrigin.x, previousBrushOrigin.y, nullptr);
}

void eraseDisplay(int32_t pane) {
    const PaneRect area = paneArea(pane);
    // Starts at the corner (0, 0), not at the area's own left and top, and reaches one pixel past
    // its right and bottom.
    fillWithBackground(backBufferContext(pane), {0, 0, area.right + 1, area.bottom + 1});
}

void displayScreen(int32_t pane, bool refresh, const HighlightArea& highlight) {
    const PaneScrolls scrolls = paneScrolls(pane);
    DisplayStartStop* visible = state::recordAt(state::panes().visibleRanges, pane);
    // Leaves before anything is erased, so a pane without scrolls or a range record keeps its
    // picture.
    if (!scrolls.known || !visible) return;
    const int32_t hs = scrolls.horizontal;
    const int32_t vs = scrolls.vertical;
    // The pass erases its background again only where this erase could not.
    const bool eraseAgain = !eraseCoversPass(pane);
    eraseDisplay(pane);
    const PaneRect clip = paneArea(pane);
    // Must come before the range is built below: visible points at the record this call updates.
    recordVisibleRange(pane, hs, vs);
    const CellRange range{visible->firstRung, visible->lastRung, visible->firstColumn, visible->lastColumn};
    // The two zeros are the snap grid's offsets, and the last value allows the grid, which still
    // has to pass paneShowsSnapGrid.
    displayDraw(backBufferContext(pane), {pane, range, eraseAgain, clip, hs, vs, 0, 0, true}, highlight);
    // Without refresh the new picture stays in the back buffer and the window keeps the old one.
    if (refresh) copyBackBufferToWindow(pane);
}

void invalidateDisplayRect(int32_t pane, const PaneRect& area, bool fill) {
    if (!geometry::isDiagramPane(pane)) return;
    // The fill goes to the picture box itself, not to the back buffer, so the copy that follows
    // lands on top of it.
    if (fill) fillWithBackground(state::panes().pictureBoxes[static_cast<size_t>(pane)].deviceContext, area);
    copyBackBufferAreaToWindow(pane, area);
}

PaneRect backgroundRectangle(const BackgroundArea& area) {
    // The top left cell on side 0 and the bottom right cell on side 1 span the whole range between
    // them.
    const PaneRect first = geometry::symbolBox(area.display, area.sizes, area.range.firstRung, 0,
                                               area.range.firstColumn, area.horizontalScroll, area.verticalScroll);
    const PaneRect last = geometry::symbolBox(area.display, area.sizes, area.range.lastRung, 1, area.range.lastColumn,
                                              area.horizontalScroll, area.verticalScroll);
    // The cell boxes alone are too small: wire numbers on the left, vertical lines above, and
    // horizontal lines with terminal ids on the right lie outside them. With a first box at 50 and
    // a wire number width of 20, the left edge is 50 - 20 - 10 = 20.
    return {first.left - area.wireIds.widths[1] - kBackgroundMargin,
            first.top - area.sizes.verticalLineLength - kBackgroundMargin,
            last.right + area.sizes.horizontalLineLength + area.terminalIds.widths[1] + kBackgroundMargin,
            last.bottom + kBackgroundMargin};
}

void eraseBackground(Handle deviceContext, const BackgroundArea& area) {
    fillWithBackground(deviceContext, backgroundRectangle(area));
}

} // namespace tr10::render
