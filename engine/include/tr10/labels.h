/* The wire-label sheet: its page (LabelDocument), its font
   (LabelDocumentFontInfo) and the wire-number label counts (records 1..n,
   0..0 at start); and the labels of the highlighted block's wire cells. A
   record outside the table is never touched. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Direction 0 copies the engine's page to the caller; any other direction
   stores the caller's. Either way the NULs of the name just written become
   blanks. */
TR10_API void ACCESSLABELDOCUMENT(int32_t direction, LabelDocument* record);
/* Direction 0 copies the engine's font to the caller; any other direction
   stores the caller's. */
TR10_API void ACCESSLABELDOCUMENTFONTINFO(int32_t direction, LabelDocumentFontInfo* record);

/* Operation 0 copies record n to the caller; 1 stores the caller's record as
   record n, first growing the table by one when n is one past its upper bound
   (a larger n stores nothing); both turn NULs in the name just written into
   blanks and return 0. -1 empties the table (0..0) and returns 0; -2 returns
   the upper bound; -3 removes record n, moving the later ones down, and
   returns the new upper bound; any other operation returns 0. */
TR10_API int32_t ACCESSWIRENUMBERLABELCOUNTARRAY(int32_t operation, int32_t n, WireNumberLabelCount* record);

/* The sum of the counts of records 1..n, held to the 32-bit range. */
TR10_API int32_t GETTOTALWIRENUMBERLABELSUSED(void);

/* The first index whose name equals the given one, both without leading and
   trailing blanks; letter case counts. 0 when none does. */
TR10_API int32_t GETWIRENUMBERLABELCOUNTINDEXFORNAME(const char* name);

/* The index of the k-th record whose custom flag is 1, 0 when there are
   fewer than k. */
TR10_API int32_t GETWIRENUMBERLABELCOUNTINDEXBYCUSTOMINDEX(int32_t k);

/* Deletes the description and both terminal ids of every wire cell of the
   block, renumbering the other cells' text indexes. */
TR10_API void CLEARHIGHLIGHTEDCELLSWIRELABELS(const HighlightArea* area);

/* Locks (flag non-zero) or unlocks (flag 0) the labels of every wire cell of
   the block: bit 0 of the cell's flags. */
TR10_API void SETHIGHLIGHTEDCELLSWIRELABELSLOCKSTATUS(int32_t flag, const HighlightArea* area);
