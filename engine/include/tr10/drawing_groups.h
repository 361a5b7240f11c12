/* Groups of the drawing layer and z-order: the group container that bounds
   a selection of several objects (group -1, status 4, always last), the group
   numbers of objects and cells, and moving selected objects to the front or
   back. A group is only a number above 0 kept by its members. */
#pragma once

#include "tr10/api.h"

/* Appends a group container over every object of status 2, placed for the
   pane from their grid references, and anchors it; nothing is added when no
   object has status 2. Returns 0. */
TR10_API int32_t CREATEDOGROUPCONTAINER(int32_t pane);

/* Removes the group container nearest the end of the drawing layer with its
   grid reference; nothing when there is none. */
TR10_API void DELETEDOGROUPCONTAINER(void);

/* Every member of the group gets status 2 and their number is returned; the
   reset gives them status 0. */
TR10_API int32_t HIGHLIGHTGROUPEDOBJECTS(int32_t group);
TR10_API void RESETHIGHLIGHTGROUPEDOBJECTS(int32_t group);

/* 1 when some drawing object carries the group number, else 0. */
TR10_API int32_t ISAVALIDDRAWINGOBJECTGROUPNUMBER(int32_t group);

/* The object number when it is the first (last) object in table order of
   its group, 0 when another member comes before (after) it, -1 when it is
   ungrouped or does not exist. */
TR10_API int32_t ISOBJECTFIRSTINGROUP(int32_t n);
TR10_API int32_t ISOBJECTLASTINGROUP(int32_t n);

/* The distinct groups above 0 among the selected objects (status 1 or 2),
   negated when a selected object is ungrouped. */
TR10_API int32_t GETTOTALGROUPSHIGHLIGHTED(void);

/* The group when every selected object and every cell highlighted as part
   of the block (highlight 1) carries the same group above 0; 0 when one is
   ungrouped, two groups occur or nothing is selected. */
TR10_API int32_t ISONLYONEGROUPHIGHLIGHTED(void);

/* The group container's index when the selection is exactly one group, the
   index of the object of status 1 when it holds no group; else 0 (also when
   that object is absent). */
TR10_API int32_t GETHIGHLIGHTEDDONUMBER(void);

/* Sets (non-zero flag) or clears lock to grid on every member of the group,
   and clears their auto size. */
TR10_API void SETGROUPLOCKTOGRIDVALUE(int32_t group, int32_t flag);

/* Every object carrying the old group number gets the new one (nothing for a
   new number outside 16 bits). */
TR10_API void CHANGEDRAWINGOBJECTGROUPNUMBER(int32_t oldGroup, int32_t newGroup);

/* Every selected object and every highlighted cell gets the group number
   (nothing for a number outside 16 bits); the deletion gives 0 to every
   object and cell carrying it. Both rebuild the cell group list. */
TR10_API void SETGROUPNUMBERS(int32_t group);
TR10_API void DELETEGROUPNUMBER(int32_t group);

/* The smallest group number from 1 up that no object and no cell carries;
   0 when all up to 32767 are taken. */
TR10_API int32_t GETUNUSEDGROUPNUMBER(void);

/* Marks the group's cells highlighted and returns how many; the reset
   clears their highlight. */
TR10_API int32_t HIGHLIGHTGROUPEDCELLS(int32_t group);
TR10_API void RESETHIGHLIGHTGROUPEDCELLS(int32_t group);

/* The list of the group numbers that cells carry (rebuilt after every
   change of them): rebuilt, emptied, and 1 when it holds the group, else 0. */
TR10_API void CREATECELLGROUPNUMBERARRAY(void);
TR10_API void RESETCELLGROUPNUMBERARRAY(void);
TR10_API int32_t ISAVALIDCELLGROUPNUMBER(int32_t group);

/* Exchanges objects i and j (1..upper bound) of the table (an id from
   GETDRAWINGOBJECTARRAYPTR or GETSYMBOLDRAWEDITARRAYPTR); on the drawing
   layer their grid references too. */
TR10_API void SWAPDRAWOBJECTSARRAYELEMENTS(int32_t table, int32_t i, int32_t j);

/* Moves the selected drawing-layer objects, keeping their relative order
   and their grid references, just below the group container (or to the
   end), or to the start of the table. Objects being edited do not move. */
TR10_API void MOVEHIGHLIGHTEDDRAWINGOBJECTTOTOP(void);
TR10_API void MOVEHIGHLIGHTEDDRAWINGOBJECTTOBOTTOM(void);
