// Exports: cell maintenance.

#include "tr10/cell_maintenance.h"

#include "engine/model/cell_maintenance.h"
#include "engine/state/ladder_index.h"
#include "engine/state/text_object_tables.h"
#include "outside/convert/tr10convert.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace cell_maintenance_exports {

using namespace tr10::model;

// Coordinates are passed on as they come; this layer makes no range check, here or in the other
// exports that take a rung, side and column.
TR10_API void SETSYMBOLLINESHORTBITS(int32_t rung, int32_t side, int32_t column) {
    setSymbolLineShortBits(rung, side, column);
}

TR10_API void SETADJOININGSYMBOLLINESHORTBITS(int32_t rung, int32_t side, int32_t column) {
    setAdjoiningSymbolLineShortBits(rung, side, column);
}

// Clears the bits in the caller's short record in place; the LONG export below does the same for
// the wide record. Both ignore null.
TR10_API void RESETSYMBOLLINESHORTBITS(LadIndexCellShort* cell) {
    if (cell) resetSymbolLineShortBits(*cell);
}

TR10_API void RESETSYMBOLLINESHORTBITSLONG(LadIndexCell* cell) {
    if (cell) resetSymbolLineShortBitsLong(*cell);
}

// The connecting line is a single byte, changed in place through the pointer.
TR10_API void RESETCONNECTINGLINE(uint8_t* line) {
    if (line) resetConnectingLine(*line);
}

// Two steps in a fixed order: the flags go into the line byte, then the short bits of the cell at
// rung, side and column are set. A null line skips only the first step; the second still runs.
TR10_API void SETCONNECTINGLINEPROCEDURE(uint8_t* line, int32_t flag1, int32_t flag2, int32_t flag3, int32_t flag4,
                                         int32_t rung, int32_t side, int32_t column, int32_t save) {
    if (line) SETCONNECTINGLINE(line, flag1, flag2, flag3, flag4, save);
    setSymbolLineShortBits(rung, side, column);
}

TR10_API void ERASECELLSTRUCTURE(int32_t rung, int32_t side, int32_t column) {
    eraseCellStructure(rung, side, column);
}

// The source comes first, then the destination; six integers in a row give the compiler no way to
// notice a swap.
TR10_API void MOVESYMBOL(int32_t fromRung, int32_t fromSide, int32_t fromColumn, int32_t toRung, int32_t toSide,
                         int32_t toColumn) {
    moveSymbol(fromRung, fromSide, fromColumn, toRung, toSide, toColumn);
}

// The model function takes its tables as arguments, and the export supplies the engine's shared
// ladder index and text table. DELETEALLCELLTEXT passes the same two, without a part.
TR10_API void DELETESYMBOLTEXTINARRAY(int32_t rung, int32_t side, int32_t column, int32_t part) {
    deleteSymbolTextInArray(tr10::state::ladderIndex(), tr10::state::textObjects().texts, rung, side, column, part);
}

TR10_API void DELETEALLCELLTEXT(int32_t rung, int32_t side, int32_t column) {
    deleteAllCellText(tr10::state::ladderIndex(), tr10::state::textObjects().texts, rung, side, column);
}

TR10_API void UPDATEWIREIDPTRSAFTERDELETE(int32_t n) { updateWireIdPtrsAfterDelete(tr10::state::ladderIndex(), n); }

// Takes no area: what counts as highlighted comes from state held elsewhere, so the highlight must
// be set before the call. The same holds for the symbols export below.
TR10_API void DELETEHIGHLIGHTEDMCSDRAWOBJECTS(void) { deleteHighlightedMultiCellObjects(); }

TR10_API void DELETEHIGHLIGHTEDMULTICELLSYMBOLS(void) { deleteHighlightedMultiCellSymbols(); }

} // namespace cell_maintenance_exports
