// Exports: multi-cell symbols over the grid.

#include "tr10/multi_cell_symbols.h"

#include "engine/file/multi_cell_symbol_file.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/model/text_result.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace multi_cell_symbols_exports {

using namespace tr10::model;
using namespace tr10::file;

namespace {

// Out-arguments may be null; the routines then write into a scratch value.
int32_t& orScratch(int32_t* value, int32_t& scratch) { return value ? *value : scratch; }

} // namespace

// The last three values travel as one braced group in the order pixel offset, cell offset,
// placement type. All three are int32_t, so a swapped pair would still compile and only show up as
// a wrong position.
TR10_API int32_t GETMULTICELLSYMBOLX(int32_t pane, int32_t firstColumn, int32_t width, int32_t pixelOffset,
                                     int32_t cellOffset, int32_t placementType) {
    return multiCellSymbolX(pane, firstColumn, width, {pixelOffset, cellOffset, placementType});
}

TR10_API int32_t GETMULTICELLSYMBOLY(int32_t pane, int32_t firstRung, int32_t height, int32_t pixelOffset,
                                     int32_t cellOffset, int32_t placementType) {
    return multiCellSymbolY(pane, firstRung, height, {pixelOffset, cellOffset, placementType});
}

TR10_API void SETALLMULTICELLSYMBOLOBJECTVALUES(void) { setAllMultiCellSymbolObjectValues(); }

// The flag arrives as a number and becomes a bool by comparison with zero, so -1 and 1 both count
// as set.
TR10_API void SETMULTICELLSYMBOLOBJECTVALUES(int32_t pane, int32_t symbol, int32_t object, int32_t itemFlag) {
    setMultiCellSymbolObjectValues(pane, symbol, object, itemFlag != 0);
}

// The model writes straight into the caller's rectangle. With a null pointer the model isn't
// called at all, and the void return gives the caller no sign of it.
TR10_API void GETMULTICELLSYMBOLOUTLINERECT(int32_t pane, int32_t symbol, PaneRect* outline) {
    if (outline) multiCellSymbolOutline(pane, symbol, *outline);
}

TR10_API void SETMULTICELLSYMBOLOUTLINERECT(int32_t symbol) { setMultiCellSymbolOutlineRect(symbol); }

TR10_API void SETALLMULTICELLSYMBOLOUTLINERECTS(void) { setAllMultiCellSymbolOutlineRects(); }

// The result is 0 on every call, so it says nothing about how the work went.
TR10_API int32_t SETALLMULTICELLSYMBOLPICTUREITEMPTRS(void) {
    setAllMultiCellSymbolPictureItemPtrs();
    return 0;
}

TR10_API int32_t GETMULTICELLSYMBOLIDFROMXY(int32_t pane, int32_t x, int32_t y, int32_t horizontalScroll,
                                            int32_t verticalScroll) {
    return multiCellSymbolIdFromXY(pane, x, y, horizontalScroll, verticalScroll);
}

TR10_API int32_t GETMULTICELLSYMBOLTEXTBOXID(int32_t pane, int32_t symbol, int32_t x, int32_t y,
                                             int32_t horizontalScroll, int32_t verticalScroll) {
    return multiCellSymbolTextBoxId(pane, symbol, x, y, horizontalScroll, verticalScroll);
}

TR10_API int32_t GETMULTICELLSYMBOLIDFROMPOSITION(int32_t rung, int32_t side, int32_t column) {
    return multiCellSymbolIdFromPosition(rung, side, column);
}

// Yes is -1 and no is 0. With -1 all bits are set, so a bitwise NOT in the caller gives 0, where
// NOT of 1 would give -2. Callers should test for nonzero, not for 1.
TR10_API int32_t ISAREANEEDEDFORMULTICELLSYMBOLEMPTY(int32_t rung, int32_t column, int32_t width, int32_t height) {
    return isAreaEmptyForMultiCellSymbol(rung, column, width, height) ? -1 : 0;
}

// Yes is 1 here, unlike the -1 of the two highlight and empty-area tests. Either output may be
// null by itself: with a null foundRung the rung lands in the scratch value while the column still
// reaches the caller.
TR10_API int32_t GETSTARTINGPOSITIONFORMULTICELLSYMBOL(int32_t rung, int32_t column, int32_t width, int32_t height,
                                                      int32_t* foundRung, int32_t* foundColumn) {
    // Two separate scratch values keep the two output references from naming the same variable
    // when both pointers are null.
    int32_t scratchRung = 0, scratchColumn = 0;
    return startingPositionForMultiCellSymbol(rung, column, width, height, orScratch(foundRung, scratchRung),
                                              orScratch(foundColumn, scratchColumn))
               ? 1
               : 0;
}

TR10_API int32_t ISENTIREMULTICELLSYMBOLHIGHLIGHTED(int32_t symbol) {
    return isEntireMultiCellSymbolHighlighted(symbol) ? -1 : 0;
}

// The bits are passed on as they come and not reduced to yes or no, so callers must not compare
// the result with 1 or -1. The symbol goes out through the pointer if there is one.
TR10_API int32_t ISCELLPARTOFMULTICELLSYMBOL(int32_t rung, int32_t side, int32_t column, int32_t* symbol) {
    int32_t scratch = 0;
    return multiCellPositionBits(rung, side, column, orScratch(symbol, scratch));
}

TR10_API int32_t DOESCOLUMNINTERSECTMULTICELLSYMBOL(int32_t column, int32_t side, int32_t* symbol) {
    int32_t scratch = 0;
    return columnMultiCellPositionBits(column, side, orScratch(symbol, scratch));
}

TR10_API int32_t DOESRUNGINTERSECTMULTICELLSYMBOL(int32_t rung, int32_t side, int32_t* symbol) {
    int32_t scratch = 0;
    return rungMultiCellPositionBits(rung, side, orScratch(symbol, scratch));
}

// The three outputs are written only when the result is kSymbolAdded. On any other result the
// caller's variables keep their old values, so the result must be checked before they are read.
TR10_API int32_t LOADMULTICELLSYMBOLDATAFILE(const char* path, int32_t kind, int32_t startRung, int32_t startColumn,
                                             int32_t* symbol, int32_t* firstRung, int32_t* firstColumn) {
    // The loader fills this local record instead of the caller's variables, which is what keeps
    // them untouched on a failed load.
    AddedSymbol added;
    const int32_t result = loadMultiCellSymbolDataFile(textArgument(path), kind, startRung, startColumn, added);
    if (result != kSymbolAdded) return result;
    // Each pointer is tested separately, so a caller may ask for just the symbol or just the
    // position.
    if (symbol) *symbol = added.symbol;
    if (firstRung) *firstRung = added.rung;
    if (firstColumn) *firstColumn = added.column;
    return result;
}

} // namespace multi_cell_symbols_exports
