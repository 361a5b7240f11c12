// Filling cells with the diagram's rung-number symbol.

#include "app/editing/rung_numbers.h"

#include "app/base/pane_buffers.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_placing.h"
#include "tr10.h"

namespace editing {
namespace {

// Finds the diagram's rung-number symbol by its class type and places it cell after cell, starting
// one past the given cell. FillWithRungNumbers picks the direction from the side, wraps the fill
// in one EditStep and redraws. The two directional fills do neither, so their caller has to.
constexpr int32_t kFillUndoKind = 9;
constexpr int32_t kFillBelowSide = 1;

// Places the symbol along rungs (alongRungs) or columns after the cell, up to the first cell in use.
void fillAfter(int32_t rung, int32_t side, int32_t column, bool alongRungs) {
    const int32_t symbol = FindSymbolByClassType(kRungNumberClassType);
    if (symbol == 0) return;
    const int32_t last = GETUBLADINDEX(alongRungs ? 1 : 3);
    for (int32_t i = (alongRungs ? rung : column) + 1; i <= last; ++i) {
        const int32_t r = alongRungs ? i : rung;
        const int32_t c = alongRungs ? column : i;
        // Any non-zero value stops the fill, including the negative ones that mark wires and parts
        // of larger symbols. Starting from rung 4 with rung 7 in use, rungs 5 and 6 are filled.
        if (GETLADINDEXSYMBOLPTR(r, side, c) != 0) break;
        PlaceSymbol(r, side, c, symbol, 0);
    }
    RefreshRungUsage(0, 0);
}

} // namespace

int32_t FindSymbolByClassType(int32_t classType) {
    for (int32_t symbol = 1; symbol <= GETUBLADSYMBOL(); ++symbol) {
        if (GETLADSYMBOLCLASSTYPE(symbol) == classType) return symbol;
    }
    return 0;
}

bool HoldsRungNumber(int32_t rung, int32_t side, int32_t column) {
    const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
    // The sign test comes first because negative cell values are not symbol numbers and have no
    // class type to look up.
    return symbol > 0 && GETLADSYMBOLCLASSTYPE(symbol) == kRungNumberClassType;
}

void FillRungNumbersBelow(int32_t rung, int32_t side, int32_t column) { fillAfter(rung, side, column, true); }

void FillRungNumbersRight(int32_t rung, int32_t side, int32_t column) { fillAfter(rung, side, column, false); }

void FillWithRungNumbers(int32_t rung, int32_t side, int32_t column) {
    EditStep step(kFillUndoKind);
    if (side == kFillBelowSide) FillRungNumbersBelow(rung, side, column);
    else FillRungNumbersRight(rung, side, column);
    step.Changed();
    shell::RedrawDiagram();
}

} // namespace editing
