/* The selection of the drawing layer, kept in each object's status (0
   normal, 1 the one selected object, 2 selected with others, 4 the group
   container, 16 a text box being edited): finding objects by status and the
   positions of the resize handles. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* The eight resize handles of an object (entry 0 unused): 1 top-left,
   2 top-right, 3 bottom-right, 4 bottom-left, 5 top middle, 6 right middle,
   7 bottom middle, 8 left middle. */
typedef struct ResizeHandles {
    PaneRect rects[9];
    int32_t enabled[9];
} ResizeHandles;
TR10_STATIC_ASSERT(sizeof(ResizeHandles) == 180, "ResizeHandles is 180 bytes");

/* The first object among 1..count of the table (an id from
   GETDRAWINGOBJECTARRAYPTR or GETSYMBOLDRAWEDITARRAYPTR; an engine table is
   read no further than its upper bound) whose status has a bit of the mask,
   scanning from start itself forwards, or backwards when backwards is
   non-zero. A start below 1 scans from the first (last) object. A start
   object of group g > 0 makes the scan skip the members of group g; a start
   object that is the group container (group -1) finds nothing. 0 when none. */
TR10_API int32_t FINDOBJECTWITHSTATUS(int32_t table, int32_t count, int32_t start, int32_t statusMask,
                                      int32_t backwards);

/* Fills the handles of an object of the kind with points (x1, y1) and
   (x2, y2): handle n at (x, y) is the box (x - 3, y - 3, x + 4, y + 4). A
   point has handle 1, a line 1 and 3, kinds 15 to 20 the four corners, any
   other kind the corners and the side middles, except that the middles of
   the top and bottom are off when (x2 - x1) / 2 is below minHalfWidth, and
   those of the sides when (y2 - y1) / 2 is below minHalfHeight, and all four
   when the container or locked flag is non-zero. */
TR10_API void GETRESIZEHANDLEXYS(ResizeHandles* handles, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t minHalfWidth, int32_t minHalfHeight, int32_t container, int32_t locked);
