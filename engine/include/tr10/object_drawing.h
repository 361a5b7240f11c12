/* Drawing objects drawn by their kind: lines, boxes, ellipses, arcs, rounded
   boxes, points and text-box frames; and the outline of a text box. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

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
