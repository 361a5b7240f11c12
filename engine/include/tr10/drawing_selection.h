/* The selection of the drawing layer, kept in each object's status (0
   normal, 1 the one selected object, 2 selected with others, 4 the group
   container, 16 a text box being edited): the object under the mouse, the
   selection a click makes, finding and counting objects by status, and the
   resize handles. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/hit_testing.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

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

/* The drawing-layer object under window point (x, y) of the pane: +n on the
   outline of object n, -n inside its fill (a text box counts as filled), 0
   for none; the topmost wins and the group container is never hit. Each
   object is placed for the pane from its grid reference and drawn into pixel
   (0, 0) of the scratch device context with the zoom and the width factor
   (at least 1), which widens outlines. */
TR10_API int32_t GETDRAWINGOBJECTID(int32_t pane, int32_t scratchContext, int32_t x, int32_t y, int32_t scrollX,
                                    int32_t scrollY, float zoom, int32_t widthFactor);

/* The selection after a click on drawing-layer object |hit| (a
   GETDRAWINGOBJECTID result) with the mouse button (1 left); a non-zero
   toggle adds or removes the object, lockedValue is the selection's locked
   state before the click (GETDOHIGHLIGHTEDOBJECTSLOCKED). A grouped object
   brings its whole group and a group container; a text box clicked inside
   with the left button enters edit mode (16) unless locked; an object whose
   locked state differs from the selection's is not added. Afterwards nothing
   is selected, one object has status 1, or several have status 2 and a group
   container lies last. -1 when a toggle left nothing selected, else 0. */
TR10_API int32_t SETDORESIZEHANDLES(int32_t pane, int32_t hit, int32_t toggle, int32_t button, int32_t lockedValue);

/* As FINDOBJECTWITHSTATUS without the group rule, skipping the indexes
   excluded[1..excludedCount]. */
TR10_API int32_t FINDOBJECTWITHSTATUSEXCLUDE(int32_t table, int32_t count, int32_t start, int32_t statusMask,
                                             const int32_t* excluded, int32_t excludedCount, int32_t backwards);

/* Status 0 for every object of status 1, 2 or 16 among 1..count of the
   table; the group container keeps status 4. */
TR10_API void RESETALLRESIZEFLAGSTOOFF(int32_t table, int32_t count);

/* How many objects among 1..count of the table (or of the drawing layer)
   have status 1 or 2. */
TR10_API int32_t GETTOTALRESIZEFLAGSSET(int32_t table, int32_t count);
TR10_API int32_t GETTOTALDORESIZEFLAGSSET(void);

/* What point (x, y) hits on the object with the handles, the handles'
   boxes shifted by minus the scroll: 0 nothing, 1..8 a handle (left and top
   edges included, right and bottom excluded), 9 inside the box between
   handles 1 and 3. Only an object of status 1 answers handles (a point
   object answers 9 on its handle, all edges included); the group container
   answers 9 or 0; any other status, and a non-zero off flag, give 0. */
TR10_API int32_t GETRESIZEHANDLEHOTSPOT(const ResizeHandles* handles, int32_t x, int32_t y,
                                        const DrawingObject* object, int32_t unused, int32_t scrollX,
                                        int32_t scrollY, int32_t off);
