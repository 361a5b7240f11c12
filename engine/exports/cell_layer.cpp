// Exports: the cell layer and its line and label routines.

#include "tr10/cell_layer.h"

#include "engine/model/record_forms.h"
#include "engine/model/text_result.h"
#include "engine/render/cell_highlight.h"
#include "engine/render/cell_labels.h"
#include "engine/render/cell_layer.h"
#include "engine/render/cell_lines.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace cell_layer_exports {

using namespace tr10::render;
using namespace tr10::geometry;

namespace {

// Shared by the left/top and right/bottom exports, which differ only in the end they pass. With a
// null sizes or box pointer nothing is drawn, because both are dereferenced for the call. Any
// non-zero shortened value counts as true, so -1 works like 1.
void connectingLine(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, CellEnd end,
                    const PaneRect* box, int32_t colour, int32_t shortened, int32_t penStyle) {
    if (sizes && box) drawConnectingLine(deviceContext, *sizes, side, end, *box, colour, shortened != 0, penStyle);
}

// The counterpart for the two PROCEDURE exports: a line code takes the place of the shortened flag
// and is passed on unchanged, after the pen style. The null rule is the same.
void connectingLineOfCode(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, CellEnd end,
                          const PaneRect* box, int32_t colour, int32_t penStyle, int32_t lineCode) {
    if (sizes && box) drawConnectingLineOfCode(deviceContext, *sizes, side, end, *box, colour, penStyle, lineCode);
}

} // namespace

TR10_API void DISPLAYDRAWSYMBOLS(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t firstRung,
                                 int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                 int32_t horizontalScroll, int32_t verticalScroll, float zoom) {
    // The clip is handed on by reference, so a null one ends the call before any drawing.
    if (!clip) return;
    // The four bounds are packed by position: first rung, last rung, first column, last column.
    // All are int32_t, so a swapped pair would still compile and select the wrong cells.
    drawCellLayer(deviceContext, pane, *clip, {firstRung, lastRung, firstColumn, lastColumn}, horizontalScroll,
                  verticalScroll, zoom);
}

TR10_API void DRAWEXTRALINES(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t powerState,
                             const LadIndexCell* cell, int32_t rung, int32_t side, int32_t column,
                             const PaneRect* box, int32_t standardColour, int32_t extension, int32_t printFlag) {
    // All three pointers are needed: the cell for the conversion, the sizes and the box for the
    // drawing. One null among them means no stubs at all.
    if (!sizes || !cell || !box) return;
    LadIndexCellShort stored{};
    // The stub routine works on the short record, so the caller's long cell is converted into a
    // local copy first; the caller's own record stays as it was.
    tr10::model::longToShort(*cell, stored);
    // The look is filled by position as well: power state, standard colour, extension, then the
    // print flag reduced to true or false.
    drawCornerStubs(deviceContext, *sizes, stored, rung, side, column, *box,
                    StubLook{powerState, standardColour, extension, printFlag != 0});
}

TR10_API void DRAWLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, const PaneRect* box,
                       int32_t colour, int32_t penStyle) {
    if (sizes && box) drawCellWire(deviceContext, *sizes, side, *box, colour, penStyle);
}

TR10_API void DRAWEMPTYSYMBOLBOX(int32_t deviceContext, const PaneRect* box) {
    if (box) drawEmptySymbolBox(deviceContext, *box);
}

TR10_API void DRAWLTCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                   const PaneRect* box, int32_t colour, int32_t shortened, int32_t penStyle) {
    connectingLine(deviceContext, sizes, side, kLeftTopEnd, box, colour, shortened, penStyle);
}

TR10_API void DRAWRBCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                   const PaneRect* box, int32_t colour, int32_t shortened, int32_t penStyle) {
    connectingLine(deviceContext, sizes, side, kRightBottomEnd, box, colour, shortened, penStyle);
}

// The last parameter stays in the signature for the callers but is ignored. Pen style and line
// code are neighbouring integers, so their order must match the helper's.
TR10_API void DRAWLTCONNECTINGLINEPROCEDURE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                            const PaneRect* box, int32_t colour, int32_t penStyle,
                                            int32_t lineCode, int32_t /*unused*/) {
    connectingLineOfCode(deviceContext, sizes, side, kLeftTopEnd, box, colour, penStyle, lineCode);
}

TR10_API void DRAWRBCONNECTINGLINEPROCEDURE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                            const PaneRect* box, int32_t colour, int32_t penStyle,
                                            int32_t lineCode, int32_t /*unused*/) {
    connectingLineOfCode(deviceContext, sizes, side, kRightBottomEnd, box, colour, penStyle, lineCode);
}

// Callers receive exactly 1 or 0 in place of a C++ bool.
TR10_API int32_t ISCELLHIGHLIGHTED(int32_t groupPointer, int32_t groupType, int32_t cellGroupValue,
                                   int32_t classType) {
    return isCellHighlighted(groupPointer, groupType, cellGroupValue, classType) ? 1 : 0;
}

// The place is looked up once and handed out in parts. Each out pointer may be null, and the entry
// is also the return value, so a caller that needs only the entry can pass three nulls.
TR10_API int32_t GETPOWERPOINTNUMBER(int32_t rung, int32_t side, int32_t column, int32_t* entry, int32_t* set,
                                     int32_t* terminal) {
    const PowerPointPlace place = powerPointAt(rung, side, column);
    if (entry) *entry = place.entry;
    if (set) *set = place.set;
    if (terminal) *terminal = place.terminal;
    return place.entry;
}

// Without a box there is nowhere to draw, and the call does nothing; rung, side and column are
// passed on unchecked.
TR10_API void DISPLAYPOWERPOINTID(int32_t deviceContext, const PaneRect* box, int32_t rung, int32_t side,
                                  int32_t column, float zoom) {
    if (box) drawPowerPointId(deviceContext, *box, rung, side, column, zoom);
}

TR10_API void DRAWRUNGNUMBER(int32_t deviceContext, int32_t pane, const PaneRect* box, int32_t number,
                             int32_t printFlag) {
    if (box) drawRungNumber(deviceContext, pane, *box, number, printFlag != 0);
}

// Only the list rectangle is tested for null here; the text goes through textArgument before it
// reaches the drawing routine.
TR10_API void DRAWCELLREFERENCELIST(int32_t deviceContext, int32_t pane, const PaneRect* list, const char* text,
                                    int32_t printFlag) {
    if (list) drawCellReferenceList(deviceContext, pane, *list, tr10::model::textArgument(text), printFlag != 0);
}

} // namespace cell_layer_exports
