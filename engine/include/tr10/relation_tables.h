/* The relation tables: the symbols' draw commands (SymbolDraw) and their
   ranges (LadDrawPtrs), the members and ranges of common-point groups,
   switch groups and assignments; and two operations on the symbol table
   that keep the drawing data consistent. Every table starts as 0..0.

   Sizing takes (n, keep): keep non-zero resizes to 0..n keeping the records
   still in range, keep 0 re-creates 0..n with every record zero; n outside
   0..32767 is refused and leaves the table as it was, except that the two
   switch-group tables take a negative n as 0. A record outside a table is
   never touched: getters give 0 or leave the caller's record alone, setters
   do nothing. Pair setters store the low 16 bits of their value. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

TR10_API void SIZELADDRAWARRAY(int32_t n, int32_t keep);
TR10_API void SIZELADDRAWPTRSARRAY(int32_t n, int32_t keep);
TR10_API void SIZECOMMONPOINTARRAY(int32_t n, int32_t keep);
TR10_API void SIZECOMMONPOINTPTRARRAY(int32_t n, int32_t keep);
TR10_API void SIZELADSWITCHGROUPARRAY(int32_t n, int32_t keep);
TR10_API void SIZELADSWITCHGROUPPTRSARRAY(int32_t n, int32_t keep);
TR10_API void SIZELADASSIGNMENTARRAY(int32_t n, int32_t keep);
TR10_API void SIZELADASSIGNMENTPTRSARRAY(int32_t n, int32_t keep);

TR10_API int32_t GETUBLADDRAW(void);
TR10_API int32_t GETUBLADDRAWPTRS(void);
TR10_API int32_t GETUBCOMMONPOINTS(void);
TR10_API int32_t GETUBCOMMONPOINTPTR(void);
TR10_API int32_t GETUBSWITCHGROUP(void);
TR10_API int32_t GETUBSWITCHGROUPPTRS(void);
TR10_API int32_t GETUBLADASSIGNMENT(void);
TR10_API int32_t GETUBLADASSIGNMENTPTRS(void);

/* Whole records; draw commands, common points and assignments cross in
   their long form. */
TR10_API void GETLADDRAWSTRUCTURE(int32_t n, SymbolDraw* record);
TR10_API void SETLADDRAWSTRUCTURE(int32_t n, const SymbolDraw* record);
TR10_API void GETLADDRAWPTRSSTRUCTURE(int32_t n, LadDrawPtrs* record);
TR10_API void SETLADDRAWPTRSSTRUCTURE(int32_t n, const LadDrawPtrs* record);
TR10_API void GETCOMMONPOINTSTRUCTURE(int32_t n, CommonPoint* record);
TR10_API void SETCOMMONPOINTSTRUCTURE(int32_t n, const CommonPoint* record);
TR10_API void GETCOMMONPOINTPTRSTRUCTURE(int32_t n, CommonPointPtrs* record);
TR10_API void SETCOMMONPOINTPTRSTRUCTURE(int32_t n, const CommonPointPtrs* record);
TR10_API void GETLADSWITCHGROUPSTRUCTURE(int32_t n, LadSwitchGroup* record);
TR10_API void SETLADSWITCHGROUPSTRUCTURE(int32_t n, const LadSwitchGroup* record);
TR10_API void GETLADSWITCHPTRSSTRUCTURE(int32_t n, LadSwitchGroupPtrs* record);
TR10_API void SETLADSWITCHGROUPPTRSSTRUCTURE(int32_t n, const LadSwitchGroupPtrs* record);
TR10_API void GETLADASSIGNMENTSTRUCTURE(int32_t n, LadAssignment* record);
TR10_API void SETLADASSIGNMENTSTRUCTURE(int32_t n, const LadAssignment* record);
TR10_API void GETLADASSIGNMENTPTRSSTRUCTURE(int32_t n, LadAssignmentPtrs* record);
TR10_API void SETLADASSIGNMENTPTRSSTRUCTURE(int32_t n, const LadAssignmentPtrs* record);

/* The first and last of one range pair; getters sign-extend. The
   switch-group ranges have no getter of their last. */
TR10_API void SETLADDRAWPTRSSTART(int32_t n, int32_t value);
TR10_API void SETLADDRAWPTRSEND(int32_t n, int32_t value);
TR10_API int32_t GETLADDRAWPTRSSTART(int32_t n);
TR10_API int32_t GETLADDRAWPTRSEND(int32_t n);
TR10_API void SETCOMMONPOINTPTRSTART(int32_t n, int32_t value);
TR10_API void SETCOMMONPOINTPTREND(int32_t n, int32_t value);
TR10_API int32_t GETCOMMONPOINTPTRSTART(int32_t n);
TR10_API int32_t GETCOMMONPOINTPTREND(int32_t n);
TR10_API void SETLADSWITCHGROUPPTRSTART(int32_t n, int32_t value);
TR10_API void SETLADSWITCHGROUPPTREND(int32_t n, int32_t value);
TR10_API int32_t GETLADSWITCHGROUPPTRSTART(int32_t n);
TR10_API void SETLADASSIGNMENTPTRSSTART(int32_t n, int32_t value);
TR10_API void SETLADASSIGNMENTPTRSEND(int32_t n, int32_t value);
TR10_API int32_t GETLADASSIGNMENTPTRSSTART(int32_t n);
TR10_API int32_t GETLADASSIGNMENTPTRSEND(int32_t n);

/* The key of assignment n: 0 instantaneous, 1 delayed (0..255). */
TR10_API int32_t GETLADASSIGNMENTMODE(int32_t n);

/* The first symbol 1..n whose library name and symbol name equal the
   arguments, compared regardless of case and trailing blanks (leading blanks
   count); 0 when none does. A null argument counts as empty. */
TR10_API int32_t ISSYMBOLLOADEDINLADSYMBOLARRAY(const char* libraryName, const char* symbolName);

/* Removes symbol n with its draw ranges and commands, moving the later ones
   down and lowering the later ranges, draw pointers and every cell's symbol
   pointer above n to match. Nothing for n outside 1..upper bound, nor when
   the symbol's ranges or commands lie outside their tables. */
TR10_API void DELETEDATAINLADARRAYS(int32_t n);
