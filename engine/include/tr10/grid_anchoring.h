/* Grid anchoring of the drawing layer (set 0): each object's grid reference
   ties its two points to cells with offsets at 100 %, so that objects follow
   their cells through zoom, scrolling, split panes, spacing changes and
   inserted or deleted rungs and columns. Pane arguments are 0, 1 or 2 (the
   100 % reference); any other pane, and an object number outside the table,
   does nothing and reads as 0. Highlighted means status 1, 2 or 4. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Sets object n's points from its grid reference in the pane's geometry; a
   box (kinds above 2) is kept at least one pixel wide and high. */
TR10_API void SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(int32_t pane, int32_t n);

/* Anchors every highlighted object from its points in the pane. */
TR10_API void SETHIGHLIGHTEDDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t pane);

/* Recomputes every member of the group from its grid reference in the pane
   and returns how many there are; the box, starting at (32676, 32676) -
   (0, 0), takes in each member's first point and, for kinds above 1, its
   second. Null outputs are skipped. */
TR10_API int32_t GETDOGROUPCONTAINERBOUNDARYBYGROUPNUMBER(int32_t pane, int32_t group, int32_t* minX, int32_t* minY,
                                                          int32_t* maxX, int32_t* maxY);

/* Adds to the x and y offsets of points 1 and 2 of object n, or of every
   highlighted object (returning how many). */
TR10_API void OFFSETDRAWINGOBJECTGRIDREFERENCEVALUES(int32_t n, int32_t dx1, int32_t dy1, int32_t dx2, int32_t dy2);
TR10_API int32_t OFFSETHIGHLIGHTEDDRAWINGOBJECTSGRIDREFERENCEVALUES(int32_t dx1, int32_t dy1, int32_t dx2,
                                                                   int32_t dy2);

/* The lowest and highest column and rung that points 1 and 2 of entries
   1..count of the array (from its element 0) are anchored to. Returns 0, or
   -1 with all four outputs 0 when one of them would be 0. */
TR10_API int32_t GETDRAWINGOBJECTARRAYGRIDREFERENCEBOUNDERIES(const GridReference* references, int32_t count,
                                                              int32_t* lowestColumn, int32_t* lowestRung,
                                                              int32_t* highestColumn, int32_t* highestRung);

/* 1 when every anchored rung and column (above 0) of points 1 to 4 of object
   n lies in the block, 0 when one lies outside, -1 when it has no anchor. */
TR10_API int32_t ISENTIREDRAWINGOBJECTINCELLBLOCKAREA(int32_t n, int32_t firstRung, int32_t lastRung,
                                                      int32_t firstColumn, int32_t lastColumn);
/* -2 for a group number of 0 or less, -1 for a group without members, 1
   when every member lies wholly in the block, else 0. */
TR10_API int32_t ISENTIREDOGROUPINCELLBLOCK(int32_t group, int32_t firstRung, int32_t lastRung, int32_t firstColumn,
                                            int32_t lastColumn);
/* Moves the anchors of every object wholly in the block (with its whole
   group, when grouped) by the offsets; returns how many objects moved. */
TR10_API int32_t MOVEDRAWINGOBJECTSINCELLBLOCKAREA(int32_t firstRung, int32_t lastRung, int32_t rungOffset,
                                                   int32_t firstColumn, int32_t lastColumn, int32_t columnOffset);

/* Around a change of the 100 % geometry: before it, the objects without lock
   to grid (option bit 1) get their 100 % points; after it, they are anchored
   again from those points, so they keep their place on the 100 % page while
   objects locked to the grid follow their cells. */
TR10_API void RESETDONONAUTORESIZINGVALUES100PERCENT(void);
TR10_API void SETDONONAUTORESIZINGGRIDREFERENCEFROMVALUES(void);

/* The largest x (y) of points 1 and 2 over all objects less 95, at least 0. */
TR10_API int32_t GETDRAWINGOBJECTMAXX(void);
TR10_API int32_t GETDRAWINGOBJECTMAXY(void);

/* 1 when object n's stored points, zoomed and scrolled for the pane (a
   line's box put in order and grown by 1), meet the pane's area; else 0. */
TR10_API int32_t ISDRAWINGOBJECTVISIBLE(int32_t pane, int32_t n);
