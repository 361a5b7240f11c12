// Exports: the picture of a diagram pane and its copies to the window.

#include "tr10/screen_pipeline.h"

#include "engine/render/pane_buffer.h"
#include "engine/render/screen_pipeline.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace screen_pipeline_exports {

using namespace tr10::render;

TR10_API void DISPLAYSCREEN(int32_t pane, int32_t refresh, const HighlightArea* highlight) {
    // The highlight is passed by reference, so a call without one leaves the screen as it is.
    if (highlight) displayScreen(pane, refresh != 0, *highlight);
}

TR10_API void DISPLAYDRAW(int32_t deviceContext, int32_t pane, int32_t firstRung, int32_t lastRung,
                          int32_t firstColumn, int32_t lastColumn, int32_t erase, const PaneRect* clip,
                          int32_t horizontalScroll, int32_t verticalScroll, const HighlightArea* highlight,
                          int32_t snapOffsetX, int32_t snapOffsetY, int32_t snapFlag) {
    // Both records are dereferenced below. Leaving early means a call without either one draws
    // nothing at all, not even the erase.
    if (!clip || !highlight) return;
    // The members are filled by position. The rung and column limits form one nested range with
    // rungs first, and the horizontal scroll stands before the vertical; all are integers, so a
    // swap would compile unnoticed.
    const DrawRequest request{pane,    {firstRung, lastRung, firstColumn, lastColumn},
                              erase != 0, *clip, horizontalScroll, verticalScroll, snapOffsetX, snapOffsetY,
                              snapFlag != 0};
    displayDraw(deviceContext, request, *highlight);
}

TR10_API void ERASEDISPLAY(int32_t pane) { eraseDisplay(pane); }

// Only copies the finished picture of one pane, so changes to the diagram must be drawn before
// this call to be seen.
TR10_API void DISPLAYREFRESH(int32_t pane) { copyBackBufferToWindow(pane); }

TR10_API void REFRESHALLSCREENS(void) { copyShownPanesToWindows(); }

TR10_API void INVALIDATEDISPLAYRECT(int32_t pane, const PaneRect* rectangle, int32_t fill) {
    // Without a rectangle nothing is invalidated; null does not stand for the whole pane.
    if (rectangle) invalidateDisplayRect(pane, *rectangle, fill != 0);
}

TR10_API void SETCLIPAREATOFULL(int32_t pane) { clipBackBufferToPane(pane); }

TR10_API void DISPLAYERASEBACKGROUND(int32_t deviceContext, const DisplayStructure* display,
                                     const SymbolSizeStructure* sizes, const FontOptions* terminalIds,
                                     const FontOptions* wireIds, int32_t firstRung, int32_t lastRung,
                                     int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                     int32_t verticalScroll, float /*zoom*/) {
    // All four settings records are needed to build the request, so one missing pointer cancels
    // the erase.
    if (!display || !sizes || !terminalIds || !wireIds) return;
    // The zoom argument has no name and no effect: it is accepted so that callers can pass it, but
    // it never enters the request.
    eraseBackground(deviceContext, {*display, *sizes, *terminalIds, *wireIds,
                                    {firstRung, lastRung, firstColumn, lastColumn}, horizontalScroll,
                                    verticalScroll});
}

} // namespace screen_pipeline_exports
