// Exports: zoom, diagram size, visible range, the boxes of a cell and their
// visibility tests. A null record makes an export do nothing and return 0.

#include "tr10/geometry.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/display_geometry.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace geometry_exports {

using namespace tr10::geometry;

namespace {

// Computes where the parts of a ladder cell lie in a pane, whether they meet a clip rectangle, and
// how sizes change with the zoom. The exports check their pointers, then call the geometry
// functions with references. Boxes build on one another: the symbol box comes first, and the boxes
// of lines, crossover marks, identifiers and descriptions are derived from it. Zooms and visible
// ranges are kept per pane in shared tables, while most box functions work only from the records
// passed in. Truth is returned as -1, which has all bits set, so a bitwise NOT turns it into 0.
constexpr int32_t kTrue = -1;

// Turns a bool into the -1 or 0 that the visibility tests here return. A caller that compares with
// 1 would miss a true answer.
int32_t flag(bool value) { return value ? kTrue : 0; }

// Computes a box into *out and tests it against the clip rectangle as the
// platform intersects rectangles.
int32_t boxMeetsClip(const PaneRect& box, const PaneRect* clip, PaneRect* out) {
    *out = box;
    // The box has already been written when the clip rectangle is read, so the two must be
    // different records. If they were the same one, the box would be tested against itself. The
    // caller also gets the box when the answer is 0.
    return flag(rectanglesMeet(box, *clip));
}

// Shared body of four exports; the end argument selects the left/top or the right/bottom
// identifier. A null pointer returns 0 and leaves the box unwritten, unlike a box that merely
// misses the clip rectangle, which also returns 0 but is written.
int32_t terminalIdVisible(const FontOptions* style, const DisplayStructure* display,
                          const SymbolSizeStructure* sizes, int32_t rung, int32_t side, int32_t column,
                          int32_t horizontalScroll, int32_t verticalScroll, const PaneRect* clip, PaneRect* box,
                          int32_t end) {
    if (!style || !display || !sizes || !clip || !box) return 0;
    // Bundles the measures, position and scrolls so that the box function can place the identifier
    // itself. That is why these exports need no symbol box from the caller, while
    // GETLTBOXIDXYFROMSYMXY and its counterpart do.
    const PlacedCell cell{*display, *sizes, rung, side, column, horizontalScroll, verticalScroll};
    return boxMeetsClip(placedIdentifierBox(*style, cell, end), clip, box);
}

// Tests a connecting line starting from a symbol box the caller already has. No scroll is passed,
// so the symbol box must be in the same coordinates as the clip rectangle. The line's box is
// handed back even when the answer is 0.
int32_t lineVisible(const SymbolSizeStructure* sizes, int32_t side, const PaneRect* clip, const PaneRect* symbolBox,
                    PaneRect* box, int32_t end) {
    if (!sizes || !clip || !symbolBox || !box) return 0;
    *box = lineBox(*sizes, side, end, *symbolBox, 0);
    // Uses intersectRectShort, the test that INTERSECTRECTSHORT exports, and not the
    // rectanglesMeet of boxMeetsClip. Keep the two apart when changing either.
    return flag(intersectRectShort(*box, *clip));
}

// Common body of the two identifier box exports. It computes the box only, with no clip test, and
// leaves the output alone if a pointer is null.
void identifierBoxExport(const FontOptions* style, int32_t side, const PaneRect* symbolBox, PaneRect* idBox,
                         int32_t end) {
    if (style && symbolBox && idBox) *idBox = identifierBox(*style, side, end, *symbolBox);
}

} // namespace

// ---- Zoom -------------------------------------------------------------------

TR10_API float SETSCREENZOOMVALUE(int32_t pane, float zoom) { return setScreenZoom(pane, zoom); }

// A pane without a zoom entry gives 0, so a caller that divides by the result has to check it
// first.
TR10_API float GETSCREENZOOMVALUE(int32_t pane) {
    const float* zoom = tr10::state::recordAt(tr10::state::panes().zooms, pane);
    return zoom ? *zoom : 0.0f;
}

TR10_API void ZOOMSYMBOLSTRUCTURE(int32_t pane, float zoom) { zoomSymbolSizes(pane, zoom); }

TR10_API void ZOOMDISPLAYSTRUCTURE(int32_t pane, float zoom) { zoomCellSize(pane, zoom); }

TR10_API void ZOOMXOVERSTRUCTURE(int32_t pane, float zoom) { zoomCrossoverMark(pane, zoom); }

// The target is the first argument and the source the second. The source is const, so zooming from
// an unzoomed source each time avoids adding up rounding from earlier zooms.
TR10_API void ZOOMTEXTBOXSTRUCTURE(FontOptions* target, const FontOptions* source, float zoom) {
    if (target && source) zoomTextBoxStyle(*target, *source, zoom);
}

TR10_API void SETDISPLAYSTRUCTURE(int32_t pane, int32_t copyToReference) {
    setDisplayStructure(pane, copyToReference != 0);
}

TR10_API void ZOOMRECT(PaneRect* rectangle, float zoom) {
    // The result replaces its own input, so a second call starts from the rectangle already
    // zoomed. To go from one zoom to another, keep the unzoomed rectangle and start from that.
    if (rectangle) *rectangle = zoomRect(*rectangle, zoom);
}

// The value comes first here but the factor comes first in zoomed. Both are numbers that convert
// to each other, so swapped arguments would compile and lose the fraction of the zoom.
TR10_API int32_t ZOOMINDRAWINGOBJECTXY(int32_t value, float zoom) { return zoomed(zoom, value); }

// Takes a pane where ZOOMINDRAWINGOBJECTXY takes a factor.
TR10_API int32_t ZOOMOUTVALUE(int32_t pane, int32_t value) { return zoomOut(pane, value); }

// ---- Size of the diagram ----------------------------------------------------

TR10_API int32_t GETDIAGRAMTOTALSIZEX(int32_t pane, int32_t column, int32_t side) {
    // The column is passed before the side, as in the height export the rung is.
    return diagramWidthTo(pane, column, side);
}

TR10_API int32_t GETDIAGRAMTOTALSIZEY(int32_t pane, int32_t rung, int32_t side) {
    return diagramHeightTo(pane, rung, side);
}

TR10_API int32_t GETTOTALSIZEXFROMCONNECTINGLINESIZE(int32_t horizontalLineLength) {
    return totalWidthForLineLength(horizontalLineLength);
}

TR10_API int32_t GETTOTALSIZEYFROMCONNECTINGLINESIZE(int32_t verticalLineLength) {
    return totalHeightForLineLength(verticalLineLength);
}

TR10_API int32_t GETMAXCOLS(int32_t cellWidth) { return maxColumns(cellWidth); }

TR10_API int32_t GETMAXRUNGS(int32_t cellHeight) { return maxRungs(cellHeight); }

TR10_API int32_t GETVERTICALCELLLEFTWIDTH(int32_t pane) { return verticalCellLeftWidth(pane); }

TR10_API int32_t GETVERTICALCELLRIGHTWIDTH(int32_t pane) { return verticalCellRightWidth(pane); }

// ---- Visible range ----------------------------------------------------------

TR10_API void GETDISPLAYSTARTEND(int32_t pane, int32_t whole, int32_t horizontalScroll, int32_t verticalScroll,
                                 const PaneRect* rectangle, DisplayStartStop* range, float /*zoom*/) {
    // A null pointer or a pane number that isPaneOrReference rejects leaves the range as it was.
    // There is no return value to tell the caller, so a range that was not preset may hold old
    // values.
    if (rectangle && range && isPaneOrReference(pane)) {
        // The zoom argument of the export is ignored, so passing another zoom does not change the
        // range.
        findVisibleRange(pane, whole != 0, horizontalScroll, verticalScroll, *rectangle, *range);
    }
}

TR10_API void SETDISPLAYSTARTSTOPSTRUCTURE(int32_t pane, const DisplayStartStop* range) {
    // Stores the caller's range in the per-pane table that GETDISPLAYSTARTSTOPSTRUCTURE reads.
    // GETDISPLAYSTARTEND fills only the caller's record through its range argument, so a caller
    // that wants that range kept under a pane passes it on to this function.
    tr10::state::storeRecord(tr10::state::panes().visibleRanges, pane, range);
}

TR10_API void GETDISPLAYSTARTSTOPSTRUCTURE(int32_t pane, DisplayStartStop* range) {
    tr10::state::copyRecord(tr10::state::panes().visibleRanges, pane, range);
}

// ---- Boxes of a cell --------------------------------------------------------

TR10_API int32_t GETSYMBOLLC(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t column,
                             int32_t side) {
    // A null record gives 0, which cannot be told apart from a real coordinate of 0. The same
    // holds for the right, top and bottom edges below.
    return display && sizes ? symbolLeft(*display, *sizes, column, side) : 0;
}

TR10_API int32_t GETSYMBOLRC(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t column,
                             int32_t side) {
    return display && sizes ? symbolRight(*display, *sizes, column, side) : 0;
}

TR10_API int32_t GETSYMBOLUR(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                             int32_t side) {
    // The vertical edges depend on the rung, where the left and right edges depend on the column.
    // No scroll is passed to any of the four; GETSYMBOLBOXXY is the one that takes the scrolls
    // into account.
    return display && sizes ? symbolTop(*display, *sizes, rung, side) : 0;
}

TR10_API int32_t GETSYMBOLLR(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                             int32_t side) {
    return display && sizes ? symbolBottom(*display, *sizes, rung, side) : 0;
}

TR10_API void GETSYMBOLBOXXY(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                             int32_t side, int32_t column, PaneRect* box, int32_t horizontalScroll,
                             int32_t verticalScroll) {
    // This box is the starting point for the functions below that take a symbol box, so it has to
    // be computed before them and again after a scroll.
    if (display && sizes && box) {
        *box = symbolBox(*display, *sizes, rung, side, column, horizontalScroll, verticalScroll);
    }
}

TR10_API void GETLINEXYFROMSYMXY(const SymbolSizeStructure* sizes, int32_t side, int32_t end,
                                 const PaneRect* symbolBox, PaneRect* lineBoxOut, int32_t widen) {
    // Here the caller chooses widen, whereas the visibility tests of lines pass 0. With a widen
    // other than 0, this box need not match the one those tests return.
    if (sizes && symbolBox && lineBoxOut) *lineBoxOut = lineBox(*sizes, side, end, *symbolBox, widen);
}

TR10_API void GETXOVERXYFROMSYMXY(const SymbolSizeStructure* sizes, int32_t markSize, const PaneRect* symbolBox,
                                  PaneRect* markBox) {
    // The size of the mark comes from the caller and not from the crossover record of a pane, so
    // after a zoom the caller has to supply the new size.
    if (sizes && symbolBox && markBox) *markBox = crossoverBox(*sizes, markSize, *symbolBox);
}

TR10_API void GETLTBOXIDXYFROMSYMXY(const FontOptions* style, int32_t side, const PaneRect* symbolBox,
                                    PaneRect* idBox) {
    identifierBoxExport(style, side, symbolBox, idBox, kLeftTopEnd);
}

TR10_API void GETRBBOXIDXYFROMSYMXY(const FontOptions* style, int32_t side, const PaneRect* symbolBox,
                                    PaneRect* idBox) {
    identifierBoxExport(style, side, symbolBox, idBox, kRightBottomEnd);
}

TR10_API void GETDESCBOXXY(int32_t layoutType, const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                           int32_t column, const PaneRect* symbolBox, PaneRect* descriptionBox) {
    // The description box is an input as well as the output: its present content is handed to the
    // calculation. Callers must therefore fill it before the call and not pass an uninitialised
    // record.
    if (sizes && symbolBox && descriptionBox) {
        *descriptionBox = cellDescriptionBox(layoutType, *sizes, rung, side, column, *symbolBox, *descriptionBox);
    }
}

TR10_API int32_t ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(int32_t operation, int32_t value) {
    // Operation 0 reads the layout type and ignores value; any other operation stores value and
    // returns 0. For example, (1, 2) stores 2 and returns 0, and (0, 0) then reads the stored
    // type. A 0 from a store is thus not the layout type.
    if (operation == 0) return textLayoutType();
    setTextLayoutType(value);
    return 0;
}

// ---- Visibility tests -------------------------------------------------------

TR10_API int32_t ISSYMBOLAREAVISIBLE(const DisplayStructure* display, const SymbolSizeStructure* sizes,
                                     int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                                     int32_t verticalScroll, const PaneRect* clip, PaneRect* box) {
    if (!display || !sizes || !clip || !box) return 0;
    // Makes the symbol box with the same call as GETSYMBOLBOXXY, so for equal arguments both give
    // the same box.
    return boxMeetsClip(symbolBox(*display, *sizes, rung, side, column, horizontalScroll, verticalScroll), clip, box);
}

TR10_API int32_t ISDESCBOXAREAVISIBLE(const FontOptions* /*unused*/, const DisplayStructure* display,
                                      const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                      int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                      const PaneRect* clip, PaneRect* box) {
    // The font options are not checked because they are not used, so a null there does not make
    // the answer 0 as it does in the identifier tests.
    if (!display || !sizes || !clip || !box) return 0;
    const PlacedCell cell{*display, *sizes, rung, side, column, horizontalScroll, verticalScroll};
    // The caller's box is read before it is overwritten, as in GETDESCBOXXY, so it must hold
    // defined values on entry.
    return boxMeetsClip(placedDescriptionBox(cell, *box), clip, box);
}

TR10_API int32_t ISLTTERMINALIDAREAVISIBLE(const FontOptions* style, const DisplayStructure* display,
                                           const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                           int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                           const PaneRect* clip, PaneRect* box) {
    return terminalIdVisible(style, display, sizes, rung, side, column, horizontalScroll, verticalScroll, clip, box,
                             kLeftTopEnd);
}

TR10_API int32_t ISRBTERMINALIDAREAVISIBLE(const FontOptions* style, const DisplayStructure* display,
                                           const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                           int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                           const PaneRect* clip, PaneRect* box) {
    return terminalIdVisible(style, display, sizes, rung, side, column, horizontalScroll, verticalScroll, clip, box,
                             kRightBottomEnd);
}

TR10_API int32_t ISLTWIREIDAREAVISIBLE_UNUSED(const FontOptions* style, const DisplayStructure* display,
                                              const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                              int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                              const PaneRect* clip, PaneRect* box) {
    // Makes the same call as ISLTTERMINALIDAREAVISIBLE, so both return the same box and answer. A
    // change to terminalIdVisible reaches this pair of exports too.
    return terminalIdVisible(style, display, sizes, rung, side, column, horizontalScroll, verticalScroll, clip, box,
                             kLeftTopEnd);
}

TR10_API int32_t ISRBWIREIDAREAVISIBLE_UNUSED(const FontOptions* style, const DisplayStructure* display,
                                              const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                              int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                              const PaneRect* clip, PaneRect* box) {
    return terminalIdVisible(style, display, sizes, rung, side, column, horizontalScroll, verticalScroll, clip, box,
                             kRightBottomEnd);
}

TR10_API int32_t ISLTCONNECTINGLINEVISIBLE(const SymbolSizeStructure* sizes, int32_t side, const PaneRect* clip,
                                           const PaneRect* symbolBox, PaneRect* lineBoxOut) {
    // The arguments change order here: clip comes before symbolBox. Both are pointers to PaneRect,
    // so the compiler would accept them swapped.
    return lineVisible(sizes, side, clip, symbolBox, lineBoxOut, kLeftTopEnd);
}

TR10_API int32_t ISRBCONNECTINGLINEVISIBLE(const SymbolSizeStructure* sizes, int32_t side, const PaneRect* clip,
                                           const PaneRect* symbolBox, PaneRect* lineBoxOut) {
    return lineVisible(sizes, side, clip, symbolBox, lineBoxOut, kRightBottomEnd);
}

TR10_API int32_t INTERSECTRECTSHORT(const PaneRect* a, const PaneRect* b) {
    // Returns only whether the rectangles intersect, as -1 or 0; the common area is not handed
    // back. A null rectangle counts as no intersection.
    return a && b ? flag(intersectRectShort(*a, *b)) : 0;
}

} // namespace geometry_exports
