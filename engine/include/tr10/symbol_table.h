/* The symbol table: one record per symbol the diagram uses, numbered
   1..n. Single-field setters store the low 8 or 16 bits of their value. A
   record outside the table is never touched: getters give 0 and setters do
   nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* keep nonzero: resizes to 0..n keeping the records still in range; keep 0:
   discards the table and creates 0..n with every record empty. n outside
   0..32767 is refused and leaves the table as it was. */
TR10_API void SIZELADSYMBOLARRAY(int32_t n, int32_t keep);

/* The table's upper bound; -1 before the first sizing. */
TR10_API int32_t GETUBLADSYMBOL(void);

TR10_API void GETLADSYMBOLSTRUCTURE(int32_t symbol, LadSymbol* record);
TR10_API void SETLADSYMBOLSTRUCTURE(int32_t symbol, const LadSymbol* record);

TR10_API int32_t GETLADSYMBOLCLASSTYPE(int32_t symbol);
TR10_API void SETLADSYMBOLCLASSTYPE(int32_t symbol, int32_t value);
TR10_API int32_t GETLADSYMBOLCLASS(int32_t symbol);
TR10_API void SETLADSYMBOLCLASS(int32_t symbol, int32_t value);
TR10_API int32_t GETLADSYMBOLDRAWPTR(int32_t symbol);
TR10_API void SETLADSYMBOLDRAWPTR(int32_t symbol, int32_t value);
TR10_API int32_t GETLADSYMBOLMAPVALUE(int32_t symbol);
TR10_API void SETLADSYMBOLMAPVALUE(int32_t symbol, int32_t value);

/* The property block, copied whole; the other fields stay as they were. */
TR10_API void GETLADSYMBOLPROPERTY(int32_t symbol, SymbolProperties* properties);
TR10_API void SETLADSYMBOLPROPERTY(int32_t symbol, const SymbolProperties* properties);
