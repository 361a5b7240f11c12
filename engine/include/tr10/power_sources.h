/* The power points (terminals of the supplies and transformer secondaries)
   and the transformers. Neither table exists before the program sizes it:
   its upper bound reads -1 until then. Sizing discards the table and creates
   0..n with every record zero, resizing keeps the records still in range; n
   outside 0..32767 is refused and leaves the table as it was. A record
   outside a table is never touched: getters give 0 or leave the caller's
   record alone, setters do nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

TR10_API void SIZEPOWERPOINTARRAY(int32_t n);
TR10_API void RESIZEPOWERPOINTARRAY(int32_t n);
TR10_API int32_t GETUBPOWERPOINT(void);
TR10_API void GETPOWERPOINTSTRUCTURE(int32_t n, PowerPoint* record);
TR10_API void SETPOWERPOINTSTRUCTURE(int32_t n, const PowerPoint* record);
/* The kind (PowerPointType) of power point n. */
TR10_API int32_t GETPOWERPOINTPOWERTYPE(int32_t n);
TR10_API int32_t GETPOWERPOINTCOLORINDEX(int32_t n);
TR10_API void SETPOWERPOINTCOLORINDEX(int32_t n, int32_t value);

TR10_API void SIZEXFMRARRAY(int32_t n);
TR10_API void RESIZEXFMRARRAY(int32_t n);
TR10_API int32_t GETUBXFMR(void);
/* Direction 0 copies transformer n into the record (labels widened to four
   characters); any other direction stores the record as transformer n
   (labels cut to two). */
TR10_API void ACCESSXFMRSTRUCTURE(int32_t n, Xfmr* record, int32_t direction);
