/* Drawing the multi-cell symbols: each symbol's body objects, and at every
   edge cell of its block the objects of the picture item the cell shows,
   placed from the cell's symbol box and its x and y offsets (properties 1
   and 2). In the running look the objects marked for it take the colour of
   the power that reaches the cell its flow reference names. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"

/* Draws every multi-cell symbol in pane 0, 1 or 2's geometry at the offsets
   (the pane's scroll position, 0 on a page); the print flag draws the
   printed look in scheme row 1, the outline flag frames editable text boxes
   while editing. Returns 0. */
TR10_API int32_t DISPLAYDRAWMULTICELLSYMBOLOBJECTS(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                                   int32_t horizontalOffset, int32_t verticalOffset, int32_t printFlag,
                                                   int32_t outlineFlag);

/* Draws object n of the multi-cell-symbol set, placed for the pane as a body
   object of the symbol (itemFlag 0) or as a picture-item object, when its
   display bits show it in the look (bit 0 editing, bit 1 running, bit 2
   printed) and its box meets the clip rectangle. Text boxes draw their text
   in a font of their size x zoom and lines of their line height x zoom, and
   their frame in entry 53 while editing with outlines shown when they can be
   edited; other kinds draw with status 0 or 1, standard colour 7 in the
   background entry 29, and a status-0 object with a flow flag in the flow
   colour (an RGB value; -1 for none). Nothing for a pane, symbol or object
   outside its table. */
TR10_API void DRAWMULTICELLSYMBOLOBJECTPICTUREITEM(int32_t deviceContext, int32_t pane, const PaneRect* clip,
                                                   int32_t horizontalOffset, int32_t verticalOffset, int32_t symbol,
                                                   int32_t object, int32_t itemFlag, int32_t printFlag,
                                                   int32_t outlineFlag, int32_t flowColour, int32_t flowFlag,
                                                   float zoom);
