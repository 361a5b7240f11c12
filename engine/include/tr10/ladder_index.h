/* The ladder index: the grid of cells addressed (rung, side, column), side 1
   the cell on the rung line and side 0 the cell on the column line above it.
   Single-field setters store the low 8 or 16 bits of their value; getters
   widen bytes to 0..255 and sign-extend 16-bit fields. A cell outside the
   table is never touched: getters give 0 and setters do nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Discards the whole ladder index and creates (0..rungs, 0..1, 0..columns)
   with every cell empty. Counts outside 0..32767, or a grid too large to
   hold, are refused and leave the table as it was. */
TR10_API void SIZELADINDEXARRAY(int32_t rungs, int32_t columns);

/* The upper bound of dimension 1 (rungs), 2 (sides, 1) or 3 (columns); -1
   before the first sizing, 0 for any other dimension. */
TR10_API int32_t GETUBLADINDEX(int32_t dimension);

/* The upper bound of the crossover table in dimension 1 (rungs) or 2
   (columns); 0 for any other dimension. */
TR10_API int32_t GETUBLADXOVER(int32_t dimension);

/* Whole cells in the long form. */
TR10_API void SETLADINDEX(int32_t rung, int32_t side, int32_t column, const LadIndexCell* cell);
TR10_API void GETLADINDEX(int32_t rung, int32_t side, int32_t column, LadIndexCell* cell);

TR10_API int32_t GETLADINDEXSYMBOLPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXSYMBOLPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXLTLINE(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXLTLINE(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXRBLINE(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXRBLINE(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXLTWIREPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXLTWIREPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXRBWIREPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXRBWIREPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXLTTERMINALPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXLTTERMINALPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXRBTERMINALPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXRBTERMINALPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXDESCRIPTIONPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXDESCRIPTIONPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXASSIGNMENTPTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXASSIGNMENTPTR(int32_t rung, int32_t side, int32_t column, int32_t value);
/* The switch-group number. */
TR10_API int32_t GETLADINDEXASSIGNMENT2PTR(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXASSIGNMENT2PTR(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXENABLED(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXENABLED(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXROTATED(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXROTATED(int32_t rung, int32_t side, int32_t column, int32_t value);
/* The fault code. */
TR10_API int32_t GETLADINDEXDEFECTIVE(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXDEFECTIVE(int32_t rung, int32_t side, int32_t column, int32_t value);
/* The frame has no setter of its own. */
TR10_API int32_t GETLADINDEXFRAME(int32_t rung, int32_t side, int32_t column);
TR10_API int32_t GETLADINDEXHIGHLIGHT(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXHIGHLIGHT(int32_t rung, int32_t side, int32_t column, int32_t value);
/* The option bits. */
TR10_API int32_t GETLADINDEXBITPROPERTY(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXBITPROPERTY(int32_t rung, int32_t side, int32_t column, int32_t value);
TR10_API int32_t GETLADINDEXSOUNDEFFECTINDEX(int32_t rung, int32_t side, int32_t column);
TR10_API void SETLADINDEXSOUNDEFFECTINDEX(int32_t rung, int32_t side, int32_t column, int32_t value);

/* The two single-precision properties: the getters copy into *value (left
   alone outside the table), the setters take the value itself. */
TR10_API void GETLADINDEXPROPERTY1(int32_t rung, int32_t side, int32_t column, float* value);
TR10_API void SETLADINDEXPROPERTY1(int32_t rung, int32_t side, int32_t column, float value);
TR10_API void GETLADINDEXPROPERTY2(int32_t rung, int32_t side, int32_t column, float* value);
TR10_API void SETLADINDEXPROPERTY2(int32_t rung, int32_t side, int32_t column, float value);
