// Exports: layer flags, outlines, the snap grid, highlight groups and the
// block highlight.

#include "tr10/display_settings.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/cell_highlight.h"
#include "engine/render/snap_grid.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/pane_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace display_settings_exports {

using namespace tr10::render;
using namespace tr10::state;

namespace {

// Reads and writes the display state that drawing relies on: layer flags, outlines, the snap grid
// and highlight groups. Simple values go straight to the shared settings and rendering state,
// while records kept per pane or per group are looked up first and skipped when the lookup gives
// null. Snap-grid bitmaps are copied as whole records in either direction, and a copy happens just
// when both the stored record and the caller's record exist. Drawing itself is passed on to the
// render functions.
void copyIn(BitmapObject* stored, const BitmapObject* record) {
    if (stored && record) *stored = *record;
}

void copyOut(const BitmapObject* stored, BitmapObject* record) {
    // When either side is missing the caller's record keeps its old contents, so it should be
    // initialised before the call.
    if (stored && record) *record = *stored;
}

} // namespace

TR10_API int32_t GETGLBDISPLAYGRIDLAYER(void) { return settings().gridLayerShown; }
TR10_API int32_t GETGLBDISPLAYDRAWINGLAYER(void) { return settings().drawingLayerShown; }
TR10_API int32_t GETGLBDISPLAYGRIDLAYERLOCK(void) { return settings().gridLayerLocked; }
TR10_API int32_t GETGLBDISPLAYDRAWINGLAYERLOCK(void) { return settings().drawingLayerLocked; }

// Setting and resetting take no argument and store exactly 1 or 0, unlike the visible flag of the
// snap grid, which keeps whatever number it is given.
TR10_API void SETGLBDISPLAYOUTLINES(void) { rendering().outlines = 1; }
TR10_API void RESETGLBDISPLAYOUTLINES(void) { rendering().outlines = 0; }
TR10_API int32_t GETGLBDISPLAYOUTLINES(void) { return rendering().outlines; }

TR10_API void SETSNAPGRIDVISIBLE(int32_t value) { rendering().snapGridVisible = value; }
TR10_API int32_t GETSNAPGRIDVISIBLE(void) { return rendering().snapGridVisible; }
// This setter goes through a render function instead of writing the field as its neighbours do;
// keep that call when changing it. The getter reads the field directly.
TR10_API void SETSNAPGRIDENABLED(int32_t value) { setSnapGridEnabled(value); }
TR10_API int32_t GETSNAPGRIDENABLED(void) { return rendering().snapGridEnabled; }
TR10_API void SETSNAPGRIDCOLOR(int32_t colour) { rendering().snapGridColour = colour; }
TR10_API int32_t GETSNAPGRIDCOLOR(void) { return rendering().snapGridColour; }

TR10_API void SETSNAPGRIDVALUESTRUCTURE(const SnapGridValue* steps) {
    // The steps are stored as given, without any zoom. A null pointer leaves the current steps in
    // place.
    if (steps) rendering().snapSteps = *steps;
}

// Any axis other than kSnapX changes the y step, so an unknown axis number is not rejected.
TR10_API void SETSNAPGRIDVALUE(int32_t axis, int32_t value) {
    (axis != kSnapX ? rendering().snapSteps.y : rendering().snapSteps.x) = value;
}

// The zoom is applied on reading, not on storing, so the result can differ from the step that was
// set.
TR10_API int32_t GETSNAPGRIDVALUE(int32_t axis, float zoom) { return zoomedSnapStep(axis, zoom); }

TR10_API void GETSNAPGRIDVALUESTRUCTURE(SnapGridValue* steps, float zoom) {
    // Both steps are worked out with the same zoom through the function the single-axis getter
    // uses, so the two exports agree.
    if (steps) *steps = {zoomedSnapStep(kSnapX, zoom), zoomedSnapStep(kSnapY, zoom)};
}

TR10_API void SETSNAPGRIDBITMAPSTRUCTURE(int32_t pane, const BitmapObject* bitmap) {
    // The dots and their mask are separate records for each pane, so a caller replacing both has
    // to make both calls.
    copyIn(snapGridDots(pane), bitmap);
}
TR10_API void GETSNAPGRIDBITMAPSTRUCTURE(int32_t pane, BitmapObject* bitmap) { copyOut(snapGridDots(pane), bitmap); }
TR10_API void SETSNAPGRIDBITMAPMASKSTRUCTURE(int32_t pane, const BitmapObject* bitmap) {
    copyIn(snapGridMask(pane), bitmap);
}
TR10_API void GETSNAPGRIDBITMAPMASKSTRUCTURE(int32_t pane, BitmapObject* bitmap) {
    copyOut(snapGridMask(pane), bitmap);
}

TR10_API int32_t GETSNAPGRIDBITMAPHDC(int32_t pane) {
    const BitmapObject* bitmap = snapGridDots(pane);
    // Returns the device context number held in the record; 0 also stands for a pane that has no
    // record.
    return bitmap ? bitmap->memoryDc : 0;
}

TR10_API int32_t GETSNAPGRIDBITMAPMASKHDC(int32_t pane) {
    const BitmapObject* bitmap = snapGridMask(pane);
    return bitmap ? bitmap->memoryDc : 0;
}

TR10_API void SETSNAPGRIDBITMAPSIZESTRUCTURE(int32_t pane, int32_t width, int32_t height) {
    tr10::state::SnapGridSize* size = tr10::state::recordAt(panes().snapGridSizes, pane);
    // This records the size alone; the bitmap records of the pane are not changed here.
    if (size) *size = {width, height};
}

TR10_API int32_t GETSNAPGRIDBITMAPSIZE(int32_t pane, int32_t flag) {
    const tr10::state::SnapGridSize* size = tr10::state::recordAt(panes().snapGridSizes, pane);
    if (!size) return 0;
    // With a stored size of 8 by 6, flag 0 gives 8 and any other flag gives 6. A pane without a
    // record gives 0 for both.
    return flag != 0 ? size->height : size->width;
}

TR10_API void DELETESNAPGRIDBITMAP(int32_t pane) { deleteSnapGridBitmaps(pane); }

TR10_API void DRAWSNAPGRIDONBITMAP(int32_t deviceContext, int32_t pane, int32_t dotColour,
                                   int32_t backgroundColour) {
    drawSnapGridOnBitmap(deviceContext, pane, dotColour, backgroundColour);
}

TR10_API void DISPLAYSNAPGRID(int32_t deviceContext, int32_t pane, int32_t x, int32_t y) {
    displaySnapGrid(deviceContext, pane, x, y);
}

TR10_API void DISPLAYSNAPGRIDPROCEDURE(int32_t pane, int32_t horizontalScroll, int32_t verticalScroll) {
    displaySnapGridOnPane(pane, horizontalScroll, verticalScroll);
}

TR10_API void SETGLBHIGHLIGHTGROUPPTR(int32_t group, int32_t value) {
    // The value is narrowed to 16 signed bits, so 40000 becomes -25536. Values from -32768 to
    // 32767 survive unchanged.
    if (HighlightGroup* record = highlightGroup(group)) record->groupPointer = static_cast<int16_t>(value);
}

TR10_API void SETGLBHIGHLIGHTGROUPTYPES(int32_t group, int32_t type) {
    // The type is narrowed to one byte, so 300 is stored as 44.
    if (HighlightGroup* record = highlightGroup(group)) record->groupType = static_cast<uint8_t>(type);
}

TR10_API int32_t GETGLBHIGHLIGHTGROUPPTR(int32_t group) {
    const HighlightGroup* record = highlightGroup(group);
    // A result of 0 does not tell a missing group from a group whose stored value is 0.
    return record ? record->groupPointer : 0;
}

TR10_API int32_t GETGLBHIGHLIGHTGROUPTYPES(int32_t group) {
    const HighlightGroup* record = highlightGroup(group);
    return record ? record->groupType : 0;
}

TR10_API void DRAWCELLHIGHLIGHTRECTANGLE(int32_t pane, const HighlightArea* area, int32_t horizontalScroll,
                                         int32_t verticalScroll) {
    // The area is handed on by reference, so a null pointer has to stop here.
    if (area) drawCellHighlightRectangle(pane, *area, horizontalScroll, verticalScroll);
}

TR10_API void DRAWCELLHIGHLIGHTFRAME(int32_t pane, const HighlightArea* area, int32_t horizontalScroll,
                                     int32_t verticalScroll) {
    if (area) drawCellHighlightFrame(pane, *area, horizontalScroll, verticalScroll);
}

} // namespace display_settings_exports
