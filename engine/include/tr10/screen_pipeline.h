/* The picture of a diagram pane: the whole pane or a part of it painted
   layer by layer into its back buffer, and the back buffer copied to the
   pane's window. Panes are 0 and 1; another pane does nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* Erases the pane's back buffer and paints every layer over the whole pane at
   its stored scrolls; the pane's visible range then describes the whole
   pane. A non-zero refresh flag copies the buffer to the window afterwards. */
TR10_API void DISPLAYSCREEN(int32_t pane, int32_t refresh, const HighlightArea* highlight);
/* Paints the layers of the cell range into the device context, held to the
   clip rectangle: cells, transformer lines, test spots (power on or tripped),
   texts, orientation letters (off or disabled), status labels (on or
   tripped), junction marks, multi-cell symbols, the snap grid of the active
   pane and the drawing objects (text boxes only while running); then the
   highlight over the whole pane. With the power on the flow map is flooded
   anew first. A non-zero erase flag fills the range's background first. */
TR10_API void DISPLAYDRAW(int32_t deviceContext, int32_t pane, int32_t firstRung, int32_t lastRung,
                          int32_t firstColumn, int32_t lastColumn, int32_t erase, const PaneRect* clip,
                          int32_t horizontalScroll, int32_t verticalScroll, const HighlightArea* highlight,
                          int32_t snapOffsetX, int32_t snapOffsetY, int32_t snapFlag);
/* Fills the back buffer from (0, 0) to (width + 1, height + 1) with the
   screen background. */
TR10_API void ERASEDISPLAY(int32_t pane);
/* Copies width x height pixels of the back buffer to the window. */
TR10_API void DISPLAYREFRESH(int32_t pane);
/* Pane 0, and pane 1 while the screen is split, copied to their windows. */
TR10_API void REFRESHALLSCREENS(void);
/* Copies the rectangle (right and bottom inside) from the back buffer to the
   same place in the window; a non-zero fill flag first paints it on the
   window with the background. */
TR10_API void INVALIDATEDISPLAYRECT(int32_t pane, const PaneRect* rectangle, int32_t fill);
/* Holds the back buffer's drawing to the whole pane. */
TR10_API void SETCLIPAREATOFULL(int32_t pane);
/* Fills with the screen background the rectangle from the side-0 symbol box of
   (first rung, first column) to the side-1 symbol box of (last rung, last
   column), both less the scrolls, widened on the left by the wire-number
   style's box 1 width, at the top by the vertical line length, on the right
   by the horizontal line length and the terminal-id style's box 1 width, and
   by 10 pixels more on every side. */
TR10_API void DISPLAYERASEBACKGROUND(int32_t deviceContext, const DisplayStructure* display,
                                     const SymbolSizeStructure* sizes, const FontOptions* terminalIds,
                                     const FontOptions* wireIds, int32_t firstRung, int32_t lastRung,
                                     int32_t firstColumn, int32_t lastColumn, int32_t horizontalScroll,
                                     int32_t verticalScroll, float zoom);
