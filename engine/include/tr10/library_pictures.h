/* The library picture that the program fills one command at a time for its
   symbol previews, and the count of a symbol picture's objects by frame. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

/* Re-creates the picture as commands 0..n: every command zero, or keeping
   those still in range when keep is non-zero. The array starts as 0..0; n
   outside 0..32767 changes nothing. */
TR10_API void SIZELIBPICDATAARRAY(int32_t n, int32_t keep);

/* Command n in the long form; nothing for n outside the picture. */
TR10_API void GETLIBPICDATASTRUCTURE(int32_t n, SymbolDraw* record);
TR10_API void SETLIBPICDATASTRUCTURE(int32_t n, const SymbolDraw* record);

/* The address of command 0 in the short form, to hand with the picture's
   upper bound to DRAWSYMBOLFROMDATA. It stays valid until the next sizing. */
TR10_API const SymbolDrawShort* GETLIBPICDATAARRAYPTR(void);

/* How many of objects 1..count of the table (an id of GETDRAWINGOBJECTARRAYPTR
   or GETSYMBOLDRAWEDITARRAYPTR) lie in the frame (group field) and the
   sub-list (option-bits field). */
TR10_API int32_t GETTOTALOBJECTSINFRAME(int32_t objectTable, int32_t count, int32_t frame, int32_t subList);
