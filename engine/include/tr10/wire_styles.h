/* The diagram's wire styles (cells hold 1-based indexes into the table), the
   flag that has wires drawn in their style's colour, and the survey and
   change of the wire styles used in the highlighted block. The table starts
   as 0..0. A record outside the table is never touched. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Operation 0: the upper bound; 1: re-creates the table 0..n, every record
   zero; 2: resizes it to 0..n keeping records; 3: appends one zero record;
   -1: removes record n, moving the later ones down. Returns the upper bound
   after the operation, 0 for any other operation. n outside 0..32767 (1..upper
   bound for -1) changes nothing. */
TR10_API int32_t ACCESSDIAGRAMWIRESTYLEARRAY(int32_t operation, int32_t n);

/* Operation 0 copies record n to the caller, 1 stores the caller's record as
   record n; any other operation does nothing. */
TR10_API void ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(int32_t operation, int32_t n, DiagramWireStyle* record);

/* The first index 1..n whose colour equals the record's (names are not
   compared), 0 when none does. */
TR10_API int32_t FINDDIAGRAMWIRESTYLESTRUCTUREINDEX(const DiagramWireStyle* record);

/* Operation 0 returns the wire-colours flag (0 at start); any other operation
   stores the value as the flag and returns 0. */
TR10_API int32_t ACCESSGLBWIRECOLORSENABLED(int32_t operation, int32_t value);

/* The number of distinct non-zero wire styles in the block's cells. When
   styles is not null, they are written in the order they first appear to
   styles[1], styles[2], ..., at most up to styles[upperBound]: the caller
   passes its table's upper bound, or asks with a null table first to learn
   the count. */
TR10_API int32_t GETHIGHLIGHTEDCELLSWIRESTYLESINDEXES(const HighlightArea* area, int32_t* styles, int32_t upperBound);

/* Every non-zero wire-style byte of the block's cells that are neither empty
   nor part of a multi-cell symbol takes the low 8 bits of the style. */
TR10_API void CHANGEHIGHLIGHTEDCELLSWIRESTYLES(int32_t style, const HighlightArea* area);
