// Exports: crossover marks and the junction layer.

#include "tr10/junction_marks.h"

#include "engine/render/crossover_marks.h"
#include "engine/render/junction_marks.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace junction_marks_exports {

using namespace tr10::render;

// Crossover marks are drawn through these calls, either one mark in a given box or the junction
// layer for a range of cells or a single grid point. A null box or clip rectangle means nothing is
// drawn. The three colours are grouped in the order horizontal, vertical, background, and the
// layer calls bundle their pane, clip, scroll and flags into one pass description.
TR10_API void DRAWLARGEXOVER(int32_t deviceContext, int32_t size, int32_t style, const PaneRect* box,
                             int32_t horizontalColour, int32_t verticalColour, int32_t backgroundColour, float zoom) {
    if (box) {
        drawCrossoverMark(deviceContext, size, style, *box, {horizontalColour, verticalColour, backgroundColour},
                          zoom);
    }
}

// This variant takes a pane where the large one takes a zoom factor, so the caller has no scale to
// pass.
TR10_API void DRAWXOVER(int32_t deviceContext, int32_t pane, int32_t size, int32_t style, const PaneRect* box,
                        int32_t horizontalColour, int32_t verticalColour, int32_t backgroundColour) {
    if (box) {
        drawPaneCrossoverMark(deviceContext, pane, size, style, *box,
                              {horizontalColour, verticalColour, backgroundColour});
    }
}

TR10_API void DRAWLARGEXOVERBOX(int32_t deviceContext, int32_t size, const PaneRect* box, int32_t standardColour) {
    if (box) drawCrossoverBoxOutline(deviceContext, size, *box, standardColour);
}

TR10_API void DISPLAYDRAWXOVERS(int32_t deviceContext, int32_t pane, int32_t firstRung, int32_t lastRung,
                                int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                int32_t verticalScroll, int32_t outlines, const PaneRect* clip, int32_t printFlag) {
    if (!clip) return;
    // The clip is dereferenced here, hence the null test above. Flags become true for any nonzero
    // value, so 2 and -1 both switch outlines on.
    const JunctionPass pass{pane, *clip, horizontalScroll, verticalScroll, outlines != 0, printFlag != 0};
    // The range is given as rungs first, then columns, each from first to last; all four are
    // integers, so a swap would go unnoticed.
    drawJunctionMarks(deviceContext, pass, {firstRung, lastRung, firstColumn, lastColumn});
}

// Builds the same pass as the range version, so both draw under the same settings, but hands over
// one rung and column instead of a range.
TR10_API void DISPLAYDRAWCELLXOVER(int32_t deviceContext, int32_t pane, int32_t rung, int32_t column,
                                   int32_t horizontalScroll, int32_t verticalScroll, int32_t outlines,
                                   const PaneRect* clip, int32_t printFlag) {
    if (!clip) return;
    const JunctionPass pass{pane, *clip, horizontalScroll, verticalScroll, outlines != 0, printFlag != 0};
    drawGridPointMarks(deviceContext, pass, rung, column);
}

} // namespace junction_marks_exports
