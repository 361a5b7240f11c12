/* The multi-cell symbol table and its placement table, parallel to drawing-
   object set 1. Records cross as they are (376 and 52 bytes). A record number
   outside 0..upper bound does nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* keep non-zero resizes keeping records, 0 re-creates the table all zero.
   Returns 1, or 0 (nothing changed) for a bound beyond 32767. */
TR10_API int32_t SIZEMULTICELLSYMBOLARRAY(int32_t upperBound, int32_t keep);
TR10_API int32_t SIZEMULTICELLSYMBOLOBJECTINFOARRAY(int32_t upperBound, int32_t keep);

TR10_API int32_t GETUBMULTICELLSYMBOLS(void);
TR10_API int32_t GETUBMULTICELLSYMBOLOBJECTINFO(void);

TR10_API void GETMULTICELLSYMBOLSTRUCTURE(int32_t n, MultiCellSymbol* record);
TR10_API void SETMULTICELLSYMBOLSTRUCTURE(int32_t n, const MultiCellSymbol* record);

TR10_API void GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(int32_t n, MultiCellSymbolObjectInfo* record);
TR10_API void SETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(int32_t n, const MultiCellSymbolObjectInfo* record);
