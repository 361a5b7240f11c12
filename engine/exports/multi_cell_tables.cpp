// Exports: the multi-cell symbol and placement tables.

#include "tr10/multi_cell_tables.h"

#include "engine/state/multi_cell_tables.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace multi_cell_tables_exports {

using namespace tr10::state;

namespace {

std::vector<MultiCellSymbolObjectInfo>& placements() { return multiCellObjectInfo(); }

} // namespace

TR10_API int32_t SIZEMULTICELLSYMBOLARRAY(int32_t upperBound, int32_t keep) {
    return sizeTable(multiCellSymbols(), upperBound, keep != 0) ? 1 : 0;
}

TR10_API int32_t SIZEMULTICELLSYMBOLOBJECTINFOARRAY(int32_t upperBound, int32_t keep) {
    return sizeTable(placements(), upperBound, keep != 0) ? 1 : 0;
}

TR10_API int32_t GETUBMULTICELLSYMBOLS(void) { return upperBoundOf(multiCellSymbols()); }

TR10_API int32_t GETUBMULTICELLSYMBOLOBJECTINFO(void) { return upperBoundOf(placements()); }

TR10_API void GETMULTICELLSYMBOLSTRUCTURE(int32_t n, MultiCellSymbol* record) {
    copyRecord(multiCellSymbols(), n, record);
}

TR10_API void SETMULTICELLSYMBOLSTRUCTURE(int32_t n, const MultiCellSymbol* record) {
    storeRecord(multiCellSymbols(), n, record);
}

TR10_API void GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(int32_t n, MultiCellSymbolObjectInfo* record) {
    copyRecord(placements(), n, record);
}

TR10_API void SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(int32_t n, const MultiCellSymbolObjectInfo* record) {
    storeRecord(placements(), n, record);
}

} // namespace multi_cell_tables_exports
