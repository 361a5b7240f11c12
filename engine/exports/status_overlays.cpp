// Exports: the running simulation's overlays.

#include "tr10/status_overlays.h"

#include "engine/render/status_overlays.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace status_overlays_exports {

using namespace tr10::render;

// Passes requests for the running simulation's overlays on to the renderer, turning pointers and
// loose integers into the references and cell ranges it takes. Pointers are checked here, and a
// drawing call that lacks a needed one does nothing. No state is kept at this level.
TR10_API void DRAWRUNNINGSTATUSBOX(int32_t deviceContext, int32_t side, PaneRect* box, const PaneRect* cellBox,
                                   float zoom) {
    // The rectangle the renderer returns replaces the caller's box, while cellBox is only read. If
    // either pointer is null, the box keeps its old contents.
    if (box && cellBox) *box = drawRunningStatusBox(deviceContext, side, *cellBox, zoom);
}

TR10_API int32_t SHOWREMAININGDELAY(int32_t rung, int32_t side, int32_t column, float remaining, float previous,
                                    int32_t standardColour) {
    return showRemainingDelay(rung, side, column, remaining, previous, standardColour) ? 1 : 0;
}

TR10_API int32_t SHOWCOUNTERCOUNTVALUE(int32_t rung, int32_t side, int32_t column, int32_t count,
                                       int32_t standardColour) {
    return showCounterValue(rung, side, column, count, standardColour) ? 1 : 0;
}

TR10_API void DISPLAYSYMBOLSTATUS(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t firstRung,
                                  int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                  int32_t horizontalScroll, int32_t verticalScroll) {
    if (!clip) return;
    // The braces hold first rung, last rung, first column, last column; all are int32_t, so a
    // swapped pair would still compile.
    drawSymbolStatus(deviceContext, pane, *clip, {firstRung, lastRung, firstColumn, lastColumn}, horizontalScroll,
                     verticalScroll);
}

TR10_API void UPDATEALLACTIVESYMBOLSTATUS(void) { updateAllSymbolStatus(); }

TR10_API int32_t GETCONNECTINGLINESTATUS(int32_t code, int32_t selector) {
    return connectingLineStatus(code, selector);
}

} // namespace status_overlays_exports
