/* The crossover table and the crossover settings. Entry (rung, column)
   belongs to the grid point at the right end of the horizontal cell (rung, 1,
   column) and holds a position 0..number of selections in the mark list.
   Setters store the low byte; a rung or column outside the table does
   nothing and reads as 0. */
#pragma once

#include "tr10/api.h"

/* Re-creates the table for rungs 1..rungs and columns 1..columns, all 0.
   Returns 1, or 0 (nothing changed) for a count outside 0..32767 or more
   than 2^24 entries. */
TR10_API int32_t SIZELADXOVERARRAY(int32_t rungs, int32_t columns);
TR10_API void SETLADXOVER(int32_t rung, int32_t column, int32_t value);
TR10_API int32_t GETLADXOVER(int32_t rung, int32_t column);

/* The mark box size of pane 0 or 1; 0 for any other pane. */
TR10_API int32_t GETXOVERBOXSIZE(int32_t pane);

/* The number of selections: the highest position an entry may hold. */
TR10_API void SETXOVERMAXSELECTIONS(int32_t selections);
TR10_API int32_t GETXOVERMAXSELECTIONS(void);

/* The options: 1 draws a dot where crossing wires are joined; 1 lets wires
   that are not joined cross with gaps instead of hopping. */
TR10_API void SETXOVERCONNECTION(int32_t option);
TR10_API int32_t GETXOVERCONNECTION(void);
TR10_API void SETXOVERNOCONNECTION(int32_t option);
TR10_API int32_t GETXOVERNOCONNECTION(void);

/* Derives the number of selections and the mark list from the two options:
   (0, 0) and (1, 0) give two selections over a straight crossing or a dot,
   then the horizontal and the vertical hop; (1, 1) gives one selection over a
   dot and a crossing with gaps; any other pair changes nothing. */
TR10_API void SETXOVERSELECTIONS(void);
