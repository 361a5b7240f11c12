// Exports: the texts of the cells.

#include "tr10/cell_texts.h"

#include "engine/model/text_result.h"
#include "engine/render/cell_texts.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace cell_texts_exports {

using namespace tr10::render;

namespace {

using PassDrawing = void (*)(Handle, const CellTextPass&);

// Turns flat exported calls into calls on the cell-text renderers, checking pointers and packing
// loose numbers into structures on the way. The three display exports share one helper, which
// takes the renderer as a function pointer; this works because those renderers all have the
// PassDrawing signature. The helper draws nothing when the clip rectangle or the outlines pointer
// is null. The other exports skip it and draw a single text each, either in a rectangle built from
// four edges or in a box the caller supplies.
void drawPass(PassDrawing draw, int32_t deviceContext, int32_t pane, const PaneRect* clip, const int32_t* outlines,
              CellRange range, int32_t horizontalScroll, int32_t verticalScroll, int32_t printFlag, float zoom) {
    if (!clip || !outlines) return;
    // The braces fill CellTextPass by position, so this order has to follow its fields. Both flags
    // are compared with 0, so -1 and 1 count alike as set. The clip and outlines pointers are read
    // here, which is why the null check comes first.
    draw(deviceContext,
         {pane, *clip, *outlines != 0, range, horizontalScroll, verticalScroll, printFlag != 0, zoom});
}

} // namespace

TR10_API void DRAWDESCRIPTIONTEXT(int32_t deviceContext, int32_t textWindow, const char* text, int32_t lineHeight,
                                  int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t formatBits) {
    // The window number is resolved to a FormatTextWindow through the handle table on each call,
    // so no window pointer is kept here between calls.
    drawDescriptionText(deviceContext, platform::handles().find<FormatTextWindow>(textWindow),
                        tr10::model::textArgument(text), lineHeight, {left, top, right, bottom}, formatBits);
}

TR10_API void DISPLAYDRAWDESCRIPTIONTEXT(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                         const int32_t* outlines, int32_t firstRung, int32_t lastRung,
                                         int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                         int32_t verticalScroll, int32_t printFlag, float zoom) {
    drawPass(drawDescriptionTexts, deviceContext, pane, clip, outlines, {firstRung, lastRung, firstColumn, lastColumn},
             horizontalScroll, verticalScroll, printFlag, zoom);
}

TR10_API void DISPLAYDRAWWIRENUMBERSTEXT(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                         const int32_t* outlines, int32_t firstRung, int32_t lastRung,
                                         int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                         int32_t verticalScroll, int32_t printFlag, float zoom) {
    drawPass(drawWireNumberTexts, deviceContext, pane, clip, outlines, {firstRung, lastRung, firstColumn, lastColumn},
             horizontalScroll, verticalScroll, printFlag, zoom);
}

TR10_API void DISPLAYDRAWTERMINALIDTEXT(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t outlines,
                                        int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                        int32_t horizontalScroll, int32_t verticalScroll, int32_t printFlag,
                                        float zoom) {
    // Outlines comes by value in this export, so the address of the parameter is passed on. It is
    // never null and lives until the helper returns, which leaves a null clip as the one reason
    // for the helper to draw nothing.
    drawPass(drawTerminalIdTexts, deviceContext, pane, clip, &outlines, {firstRung, lastRung, firstColumn, lastColumn},
             horizontalScroll, verticalScroll, printFlag, zoom);
}

TR10_API void DRAWLTTERMINALIDTEXT(int32_t deviceContext, int32_t n, const PaneRect* box) {
    // The left/top end is drawn with a fixed side of 1, while the right/bottom export passes on
    // the side its caller gives. A null box draws nothing.
    if (box) drawTerminalIdText(deviceContext, n, *box, tr10::geometry::kLeftTopEnd, 1);
}

TR10_API void DRAWRBTERMINALIDTEXT(int32_t deviceContext, int32_t n, int32_t side, const PaneRect* box) {
    if (box) drawTerminalIdText(deviceContext, n, *box, tr10::geometry::kRightBottomEnd, side);
}

} // namespace cell_texts_exports
