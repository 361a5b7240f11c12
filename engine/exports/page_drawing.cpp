// Exports: the cells of a diagram on a printed page.

#include "tr10/page_drawing.h"

#include "engine/render/page_drawing.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace page_drawing_exports {

using namespace tr10::render;
using tr10::geometry::CellEnd;

namespace {

// Draws diagram cells, wires, connecting lines and page outlines on a page by passing each request
// to the render code. The connecting-line exports come in two pairs, solid and by line code, and
// each pair shares one helper that tests the pointers; the exports differ only in the cell end
// they name. Colour and the dashed flag travel together as one PageLine. A null sizes, box, clip,
// range or page record makes the call do nothing.
void solidLine(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, CellEnd end,
               const PaneRect* box, PageLine line, int32_t extension, int32_t shortened) {
    if (sizes && box) drawPageConnectingLine(deviceContext, *sizes, side, end, *box, line, extension, shortened != 0);
}

// Here the line code comes before the extension, whereas in solidLine the extension comes first
// and the shortened flag last. Both trailing values are int32_t, so a mix-up would compile.
void lineOfCode(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, CellEnd end,
                const PaneRect* box, PageLine line, int32_t lineCode, int32_t extension) {
    if (sizes && box) drawPageConnectingLineOfCode(deviceContext, *sizes, side, end, *box, line, lineCode, extension);
}

} // namespace

TR10_API void DISPLAYPDRAWSYMBOLS(int32_t deviceContext, int32_t geometryEntry, const PaneRect* clip,
                                  const int16_t* verticalRange, const int16_t* horizontalRange,
                                  int32_t horizontalOffset, int32_t verticalOffset, int32_t powerState,
                                  int32_t extension) {
    // Both ranges are needed as well as the clip rectangle, because they are converted by
    // cellRangeOf in the next statement.
    if (!clip || !verticalRange || !horizontalRange) return;
    // The vertical range goes before the horizontal one, but the horizontal offset goes before the
    // vertical one. Keep this order when changing the group.
    drawPageCells(deviceContext, {geometryEntry, *clip, cellRangeOf(verticalRange), cellRangeOf(horizontalRange),
                                  horizontalOffset, verticalOffset, powerState, extension});
}

// Draws the wire of a side with no cell end to choose, so it calls the render code directly
// instead of through the helpers.
TR10_API void DRAWPLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, const PaneRect* box,
                        int32_t colour, int32_t dashed) {
    if (sizes && box) drawPageWire(deviceContext, *sizes, side, *box, {colour, dashed != 0});
}

// Names the left or top end; its counterpart DRAWPRBSOLIDCONNECTINGLINE names the right or bottom
// one. Which of the two applies depends on the side passed in.
TR10_API void DRAWPLTSOLIDCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                         const PaneRect* box, int32_t colour, int32_t dashed, int32_t extension,
                                         int32_t shortened) {
    solidLine(deviceContext, sizes, side, tr10::geometry::kLeftTopEnd, box, {colour, dashed != 0}, extension,
              shortened);
}

TR10_API void DRAWPRBSOLIDCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                         const PaneRect* box, int32_t colour, int32_t dashed, int32_t extension,
                                         int32_t shortened) {
    solidLine(deviceContext, sizes, side, tr10::geometry::kRightBottomEnd, box, {colour, dashed != 0}, extension,
              shortened);
}

// The line code takes the place of the shortened flag of the solid version and is passed on as a
// number.
TR10_API void DRAWPLTCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                    const PaneRect* box, int32_t colour, int32_t dashed, int32_t lineCode,
                                    int32_t extension) {
    lineOfCode(deviceContext, sizes, side, tr10::geometry::kLeftTopEnd, box, {colour, dashed != 0}, lineCode,
               extension);
}

TR10_API void DRAWPRBCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                    const PaneRect* box, int32_t colour, int32_t dashed, int32_t lineCode,
                                    int32_t extension) {
    lineOfCode(deviceContext, sizes, side, tr10::geometry::kRightBottomEnd, box, {colour, dashed != 0}, lineCode,
               extension);
}

TR10_API void DISPLAYDRAWPAGEOUTLINES2(int32_t deviceContext, const PaneRect* clip, int32_t horizontalOffset,
                                       int32_t verticalOffset, const int32_t* pageRecord) {
    // The page record is a bare pointer, so the caller must supply at least four int32_t values.
    // Only elements 2 and 3 are read; the first two are skipped.
    if (clip && pageRecord) {
        drawPageOutlines(deviceContext, *clip, horizontalOffset, verticalOffset, pageRecord[2], pageRecord[3]);
    }
}

} // namespace page_drawing_exports
