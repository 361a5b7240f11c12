/* Drawing objects drawn by their kind: lines, boxes, ellipses, arcs, rounded
   boxes, points and text-box frames; the diagram's drawing layer and the
   legend objects of a page; the preview of an object being created; the
   outline of a text box and the resize handles of the selection. */
#pragma once

#include "tr10/api.h"
#include "tr10/drawing_selection.h"
#include "tr10/geometry.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

/* Draws the object at its points less the offsets. A colour whose raw flag
   is set is used as stored, else as its standard colour's scheme entry
   13 + n (entry 12 when it is none of the 16) of the scheme row that the low
   24 bits of schemeRow select; a fill below 0 is a diagonal-cross hatch in
   colour -fill. Lines and the outlines of kinds 3 to 9 and 15 to 20 take the
   object's line style and widthFactor x its line width (a line style above 0
   first sets the record's line width to 0); a point is solid and widthFactor
   wide, an arc solid and 1 pixel wide, a text box (kind 10) draws its frame
   only, solid and widthFactor wide; rounded kinds have corners of
   round(zoom x x3). A widthFactor below 1 counts as 1. Kinds 0, 11 to 14 and
   above 20 draw nothing. */
TR10_API void DRAWOBJECT(int32_t deviceContext, DrawingObject* object, int32_t xOffset, int32_t yOffset, float zoom,
                         int32_t rawFore, int32_t rawFill, int32_t schemeRow, int32_t widthFactor);

/* The box from (left, top) to (right, bottom), both included, framed with a
   1-pixel pen of penColour, solid when solid is non-zero and else dotted,
   and filled with fillColour. */
TR10_API void DRAWTEXTBOXOUTLINE(int32_t deviceContext, const PaneRect* box, int32_t penColour, int32_t solid,
                                 int32_t fillColour);

/* Draws every drawing-layer object in table order (only those of kindFilter
   when it is not 0), each first placed for the pane from its grid reference,
   at its points less the scrolls, when its box (a line's put in order and
   grown by 1) meets the clip. Output mode 0 is the screen (scheme row 0),
   any other a page (row 1); mode 2 draws unselected plain rectangles edge by
   edge within the clip. Shapes of status 0, 1, 2 and 4 are drawn; a text box
   gets its frame by status (on a page none, its text in the stored colour;
   status 2 and, with the outlines flag, 0 in entry 53; 1 in its colour; edit
   mode none, the text in entry 48) and its text in its font, laid out in the
   format-text window. On the screen of the pane used last, the first object
   of status 1 or 4 then gets its resize handles. Returns how many text
   boxes with a text were laid out. */
TR10_API int32_t DISPLAYDRAWDRAWINGOBJECTS(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t scrollX,
                                           int32_t scrollY, int32_t outputMode, int32_t outlines, float zoom,
                                           int32_t kindFilter);

/* Draws the legend objects at their points less the offsets, when they meet
   the clip: text boxes in their legend font (not zoomed), legend texts
   (kind 14) with the caller's text and no alignment, bitmaps from their
   legend-bitmap slot filling their box, other kinds of status 0 as
   DRAWOBJECT draws them (plain rectangles edge by edge in output mode 2). */
TR10_API void DISPLAYDRAWLEGENDOBJECTS(int32_t deviceContext, const PaneRect* clip, int32_t xOffset, int32_t yOffset,
                                       int32_t outputMode, int32_t unused, const char* callerText, float zoom);

/* The hollow outline of an object of the kind being created from point 1 to
   point 2, both and the corner size zoomed: a filled 9 x 9 square around
   point 1 for a point, a line, a rectangle (kinds 3, 4, 10, 15, 16), an
   ellipse (5, 6, 7, 17, 18) or a rounded rectangle (8, 9, 19, 20). */
TR10_API void DRAWCURRENTOBJECT(int32_t deviceContext, int32_t kind, int32_t penStyle, int32_t penWidth,
                                int32_t cornerSize, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                float zoom);

/* The selection frame (kinds above 2) and the enabled handles of
   GETRESIZEHANDLEXYS less the scrolls: 7 x 7 boxes, or padlocks when locked,
   filled and outlined in scheme entries 49 and 50 (status 1), 51 and 52
   (status 4) or black. */
TR10_API void DRAWRESIZEHANDLES(int32_t deviceContext, const DrawingObjectShort* object, const ResizeHandles* handles,
                                int32_t scrollX, int32_t scrollY, int32_t locked);
