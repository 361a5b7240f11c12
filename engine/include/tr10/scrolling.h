/* Scrolling a pane by a few pixels. The program first stores the new scroll
   positions (SETDLLHSCROLLGLOBALS, SETDLLVSCROLLGLOBALS), then calls one of
   these with the pane, the change n of the scroll position in pixels (new
   minus old: positive to the left and up, negative to the right and down),
   the new scrolls and the highlight. The picture in the back buffer moves by
   n, the uncovered area is filled with the background, the strip that came
   into view (32 pixels wider) is painted and the highlight follows its cells;
   while the pane shows its snap grid the whole pane is painted anew. The
   pane's visible range then describes the whole pane. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

TR10_API void SCROLLSCREENLEFT(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                               const HighlightArea* highlight);
TR10_API void SCROLLSCREENRIGHT(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                                const HighlightArea* highlight);
TR10_API void SCROLLSCREENUP(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                             const HighlightArea* highlight);
TR10_API void SCROLLSCREENDOWN(int32_t pane, int32_t n, int32_t horizontalScroll, int32_t verticalScroll,
                               const HighlightArea* highlight);
