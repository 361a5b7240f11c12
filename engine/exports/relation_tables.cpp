// Exports: the relation tables, finding a symbol by name and removing a
// symbol with its drawing data.

#include "tr10/relation_tables.h"

#include "engine/model/relation_tables.h"
#include "engine/model/symbol_data.h"
#include "engine/model/text_result.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace relation_tables_exports {

using namespace tr10::model;
using namespace tr10::state;

// Any nonzero keep asks for the existing records to survive the new size. The draws and drawPtrs
// tables are sized by separate calls, so changing one leaves the size of the other alone.
TR10_API void SIZELADDRAWARRAY(int32_t n, int32_t keep) { sizeTable(relations().draws, n, keep != 0); }
TR10_API void SIZELADDRAWPTRSARRAY(int32_t n, int32_t keep) { sizeTable(relations().drawPtrs, n, keep != 0); }
TR10_API void SIZECOMMONPOINTARRAY(int32_t n, int32_t keep) { sizeTable(relations().commonPoints, n, keep != 0); }
// The pointer table has its own size, independent of commonPoints, so a caller that grows both
// must make both calls.
TR10_API void SIZECOMMONPOINTPTRARRAY(int32_t n, int32_t keep) {
    sizeTable(relations().commonPointPtrs, n, keep != 0);
}
TR10_API void SIZELADSWITCHGROUPARRAY(int32_t n, int32_t keep) {
    // Both switch group tables go through sizeSwitchGroupTable instead of sizeTable, so a change
    // to the general sizing rule has to be checked against that function as well.
    sizeSwitchGroupTable(relations().switchGroups, n, keep != 0);
}
TR10_API void SIZELADSWITCHGROUPPTRSARRAY(int32_t n, int32_t keep) {
    // Uses the same sizing function as switchGroups, so the two tables follow one rule, though
    // each is sized by its own call.
    sizeSwitchGroupTable(relations().switchGroupPtrs, n, keep != 0);
}
// Back to the general sizeTable: of the tables sized here, the two for switch groups are the
// exceptions.
TR10_API void SIZELADASSIGNMENTARRAY(int32_t n, int32_t keep) { sizeTable(relations().assignments, n, keep != 0); }
TR10_API void SIZELADASSIGNMENTPTRSARRAY(int32_t n, int32_t keep) {
    sizeTable(relations().assignmentPtrs, n, keep != 0);
}

// The upper bound and the whole-record getter and setter of one table.
#define RELATION_TABLE_EXPORTS(TABLE, Exchanged, UPPER, GET, SET)                                            \
    TR10_API int32_t UPPER(void) { return upperBoundOf(relations().TABLE); }                                \
    TR10_API void GET(int32_t n, Exchanged* record) { getExchangedRecord(relations().TABLE, n, record); }     \
    TR10_API void SET(int32_t n, const Exchanged* record) { setExchangedRecord(relations().TABLE, n, record); }

// Each of these lines expands to three exports. This one gives GETUBLADDRAW for the upper bound,
// GETLADDRAWSTRUCTURE to read record n and SETLADDRAWSTRUCTURE to write it. The second argument is
// the type exchanged with the caller, and changing it changes the exported signatures. For the
// Ptrs tables, the single-end exports further down reach the same records, so a whole-record write
// replaces what those setters stored.
RELATION_TABLE_EXPORTS(draws, SymbolDraw, GETUBLADDRAW, GETLADDRAWSTRUCTURE, SETLADDRAWSTRUCTURE)
RELATION_TABLE_EXPORTS(drawPtrs, LadDrawPtrs, GETUBLADDRAWPTRS, GETLADDRAWPTRSSTRUCTURE, SETLADDRAWPTRSSTRUCTURE)
RELATION_TABLE_EXPORTS(commonPoints, CommonPoint, GETUBCOMMONPOINTS, GETCOMMONPOINTSTRUCTURE, SETCOMMONPOINTSTRUCTURE)
RELATION_TABLE_EXPORTS(commonPointPtrs, CommonPointPtrs, GETUBCOMMONPOINTPTR, GETCOMMONPOINTPTRSTRUCTURE,
                       SETCOMMONPOINTPTRSTRUCTURE)
RELATION_TABLE_EXPORTS(switchGroups, LadSwitchGroup, GETUBSWITCHGROUP, GETLADSWITCHGROUPSTRUCTURE,
                       SETLADSWITCHGROUPSTRUCTURE)
RELATION_TABLE_EXPORTS(switchGroupPtrs, LadSwitchGroupPtrs, GETUBSWITCHGROUPPTRS, GETLADSWITCHPTRSSTRUCTURE,
                       SETLADSWITCHGROUPPTRSSTRUCTURE)
RELATION_TABLE_EXPORTS(assignments, LadAssignment, GETUBLADASSIGNMENT, GETLADASSIGNMENTSTRUCTURE,
                       SETLADASSIGNMENTSTRUCTURE)
RELATION_TABLE_EXPORTS(assignmentPtrs, LadAssignmentPtrs, GETUBLADASSIGNMENTPTRS, GETLADASSIGNMENTPTRSSTRUCTURE,
                       SETLADASSIGNMENTPTRSSTRUCTURE)

// One end of a range pair: its getter or its setter.
#define PAIR_END_GETTER(TABLE, END, NAME) \
    TR10_API int32_t NAME(int32_t n) { return pairEnd(relations().TABLE, n, PairEnd::END); }
#define PAIR_END_SETTER(TABLE, END, NAME) \
    TR10_API void NAME(int32_t n, int32_t value) { setPairEnd(relations().TABLE, n, PairEnd::END, value); }

PAIR_END_SETTER(drawPtrs, First, SETLADDRAWPTRSSTART)
PAIR_END_SETTER(drawPtrs, Last, SETLADDRAWPTRSEND)
PAIR_END_GETTER(drawPtrs, First, GETLADDRAWPTRSSTART)
PAIR_END_GETTER(drawPtrs, Last, GETLADDRAWPTRSEND)
PAIR_END_SETTER(commonPointPtrs, First, SETCOMMONPOINTPTRSTART)
PAIR_END_SETTER(commonPointPtrs, Last, SETCOMMONPOINTPTREND)
PAIR_END_GETTER(commonPointPtrs, First, GETCOMMONPOINTPTRSTART)
PAIR_END_GETTER(commonPointPtrs, Last, GETCOMMONPOINTPTREND)
PAIR_END_SETTER(switchGroupPtrs, First, SETLADSWITCHGROUPPTRSTART)
PAIR_END_SETTER(switchGroupPtrs, Last, SETLADSWITCHGROUPPTREND)
PAIR_END_GETTER(switchGroupPtrs, First, GETLADSWITCHGROUPPTRSTART)
PAIR_END_SETTER(assignmentPtrs, First, SETLADASSIGNMENTPTRSSTART)
PAIR_END_SETTER(assignmentPtrs, Last, SETLADASSIGNMENTPTRSEND)
PAIR_END_GETTER(assignmentPtrs, First, GETLADASSIGNMENTPTRSSTART)
PAIR_END_GETTER(assignmentPtrs, Last, GETLADASSIGNMENTPTRSEND)

TR10_API int32_t GETLADASSIGNMENTMODE(int32_t n) { return assignmentMode(relations().assignments, n); }

// Both names are passed to the search, since a symbol name is looked up together with its library.
// The number found is returned as it comes and is not reduced to a yes or no, so callers must not
// compare it with 1 or -1.
TR10_API int32_t ISSYMBOLLOADEDINLADSYMBOLARRAY(const char* libraryName, const char* symbolName) {
    return findLoadedSymbol(symbols(), textArgument(libraryName), textArgument(symbolName));
}

// Takes only the symbol's number and returns nothing, so the caller cannot learn from it whether
// anything was removed.
TR10_API void DELETEDATAINLADARRAYS(int32_t n) { deleteSymbolData(n); }

} // namespace relation_tables_exports
