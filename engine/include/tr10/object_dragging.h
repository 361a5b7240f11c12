/* Moving, resizing and creating drawing objects with the mouse, and the
   rubber band: where a dragged object goes, how far a pane scrolls when the
   pointer reaches its edge, snapping to the snap grid, how objects lie
   relative to a band and which objects and cells a band takes, bounding
   boxes, the band and object previews, and squaring the proportional kinds
   (15 to 20). Positions are pane pixels; points are held to the 16-bit
   range. The band tests put the caller's two band points in order in place
   (first top-left, second bottom-right). Null pointers do nothing and
   answer 0. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/hit_testing.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

/* When a drag starts: the mouse's distance from the object's left and top
   and the object's size. A line's left and top are the smaller x and y of
   its points; any other kind's are x1 and y1, its size x2 - x1 by y2 - y1. */
TR10_API void GETOBJECTOFSANDSIZEFROMPOINTER(const DrawingObject* object, const PanePoint* mouse, int32_t* xOffset,
                                             int32_t* width, int32_t* yOffset, int32_t* height, int32_t unused);

/* The points of an object of the kind dragged to the mouse: in, its current
   points; out, the new ones, mouse less the offsets, pushed back inside
   minX..maxX and minY..maxY with the size kept. A line keeps its direction. */
TR10_API void GETOBJECTSNEWPOSITION(const PanePoint* mouse, int32_t kind, PanePoint* first, PanePoint* second,
                                    int32_t xOffset, int32_t width, int32_t yOffset, int32_t height, int32_t minX,
                                    int32_t minY, int32_t maxX, int32_t maxY);

/* Object n of the table (an id from GETDRAWINGOBJECTARRAYPTR or
   GETSYMBOLDRAWEDITARRAYPTR, objects 1..count) takes the status and the
   points; when the table holds an object of status 2 or 4, every other
   object of status 2 moves by the same shift as n's first point, an arc with
   its start and end. */
TR10_API void ASSIGNNEWPOSITIONTOOBJECT(int32_t table, int32_t count, int32_t n, int32_t status,
                                        const PanePoint* first, const PanePoint* second);

/* The scroll steps for the pointer at client point (in/out) of a pane of the
   client size: 3 on the last pixel inside the margin at the right or bottom,
   25 on or past the margin (the point and the cursor are pulled back onto
   that pixel, the cursor through the window's screen origin), -3 and -25
   likewise at the left or top; limited to the scroll range; 0 for a
   direction that is not allowed. */
TR10_API void AUTOSCROLLINGVALUES(int32_t window, PanePoint* point, int32_t width, int32_t height,
                                  int32_t horizontalPosition, int32_t horizontalMaximum, int32_t verticalPosition,
                                  int32_t verticalMaximum, int32_t margin, int32_t horizontalAllowed,
                                  int32_t* horizontalStep, int32_t verticalAllowed, int32_t* verticalStep);

/* The value snapped to the nearest whole step counted from the origin of
   pane 0, 1 or 2 (a remainder of half a step rounds down), that distance held
   to minimum..maximum, plus the origin and the addend. A step below 1 counts
   as 1; another pane gives 0. */
TR10_API int32_t CALCSNAPGRIDVALUE(int32_t pane, int32_t minimum, int32_t maximum, int32_t step, int32_t value,
                                   int32_t addend);

/* How the object (stored or long form) lies relative to the band: a point -1
   inside, else 0; a line 10 wholly inside, 2 meeting it, else 0; any other
   kind a horizontal code (1 inside, 2 left edge inside, 4 right edge inside,
   8 spanning) plus a vertical one (16, 32, 64, 128), 0 when either is 0 or
   the band lies inside the object (136). */
TR10_API int32_t ISOBJECTINRUBBERBAND(const DrawingObjectShort* object, PanePoint* first, PanePoint* second);
TR10_API int32_t ISOBJECTINRUBBERBANDLONG(const DrawingObject* object, PanePoint* first, PanePoint* second);

/* Selects the objects of an engine table (GETDRAWINGOBJECTARRAYPTR) that the
   band takes: mode 1 any non-zero code, mode 2 only a line wholly inside;
   locked objects are left out when skipLocked is non-zero, and the group
   container is never taken. An object gets status 2 (a grouped one brings its
   whole group); a lone object selected directly gets status 1. Returns how
   many objects it selected; the caller builds the group container. */
TR10_API int32_t SETOBJECTSINRUBBERBAND(int32_t table, PanePoint* first, PanePoint* second, int32_t mode,
                                        int32_t skipLocked);

/* The same on set 0, placed first for the last used pane, or on set 1 with
   locked objects taken; 0 for any other set. */
TR10_API int32_t SETOBJECTSINRUBBERBANDPROCEDURE(int32_t set, PanePoint* first, PanePoint* second, int32_t mode,
                                                 int32_t skipLocked);

/* The drawing-layer objects, placed for pane 0, 1 or 2, that the band takes
   in the mode: unlocked and locked counted apart; returns their sum. */
TR10_API int32_t GETTOTALOBJECTSINRUBBERBAND(int32_t pane, PanePoint* first, PanePoint* second, int32_t mode,
                                             int32_t* unlocked, int32_t* locked);

/* How many cells of pane 0, 1 or 2 have symbol boxes (unscrolled) that the
   band meets. */
TR10_API int32_t GETTOTALCELLSINRUBBERBAND(int32_t pane, PanePoint* first, PanePoint* second);

/* The box over the symbol boxes of four cells (rung, side, column each) in
   pane 0 without scroll: its top-left and bottom-right points. */
TR10_API void GETCELLSBOUNDINGRECT(const int32_t cells[12], PanePoint* topLeft, PanePoint* bottomRight);

/* The box over both points of objects 1..count of the table: 1, or 0 for a
   count of 0 or less (or no object), leaving the rectangle alone. */
TR10_API int32_t GETDRAWINGOBJECTSBOUNDINGRECT(int32_t table, int32_t count, PaneRect* rectangle);

/* Kind 0: the dotted selection band between the points. Any other kind: the
   outline of that kind being created, in scheme entry 21, with corners of
   round(zoom x 70); except for a rectangle (3) the second point is first
   pulled back, in place, to at most 2000 pixels from the first per axis. */
TR10_API void DRAWRUBBERBAND(int32_t deviceContext, int32_t kind, int32_t penStyle, int32_t penWidth,
                             const PanePoint* first, PanePoint* second, float zoom);

/* Moves the second point so that width equals height: the longer side is
   shortened, keeping the direction from the first point. */
TR10_API void MAKEXYSPROPORTIONAL(const PanePoint* first, PanePoint* second);

/* The selected drawing-layer objects (status 1 or 2) of proportional kinds. */
TR10_API int32_t GETTOTALHIGHLIGHTEDPROPORTIONALDRAWINGOBJECTS(void);

/* Places every drawing-layer object for pane 0 at 100 % from its grid
   reference and squares the points of the proportional kinds; the zoom and
   the grid references stay, so the squared points last until the objects
   are placed again. */
TR10_API void RESETALLPROPORTIONALDRAWINGOBJECTSXYS(void);
