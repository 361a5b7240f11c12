/* Common-point groups, switch groups and assignments kept in order: the
   members of a group (children of a parent) form one run, the runs follow
   the group (parent) numbers, and group numbers are dense from 1. A
   common-point member's group number is its cell's assignment pointer, a
   switch-group member's its cell's second assignment pointer; a parent cell
   holds +p, each of its children's cells -p. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* The number of members whose cells carry the group number. */
TR10_API int32_t GETCOMMONPOINTGROUPTOTAL(int32_t group);
/* The member recorded at the cell, 0 when none. */
TR10_API int32_t GETCOMMONPOINTINDEXNUMBER(int32_t rung, int32_t side, int32_t column);
/* The lowest member whose cell carries the group number, 0 when none. */
TR10_API int32_t GETCOMMONPOINTGROUPFIRSTINDEX(int32_t group);
/* The smallest number 1, 2, ... no member's cell carries. */
TR10_API int32_t GETCOMMONPOINTNEXTGROUPNUMBER(void);
/* Orders the members by group (stably), rebuilds the ranges and renumbers the
   groups 1..n in their old order. */
TR10_API void SORTCOMMONPOINTS(void);
/* Removes the member at the cell; a group left with one member is dissolved. */
TR10_API void DELETECOMMONPOINTGROUPMEMBER(int32_t rung, int32_t side, int32_t column);
TR10_API void UPDATECOMMONPOINTPOSITION(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                        int32_t newSide, int32_t newColumn);

TR10_API int32_t GETSWITCHGROUPINDEXNUMBER(int32_t rung, int32_t side, int32_t column);
TR10_API int32_t GETSWITCHGROUPFIRSTINDEX(int32_t group);
/* The size of the group's range; 0 when either end is not above 0. */
TR10_API int32_t GETSWITCHGROUPTOTAL(int32_t group);
TR10_API int32_t GETSWITCHGROUPNEXTGROUPNUMBER(void);
/* As SORTCOMMONPOINTS; then each group is led by its first member after the
   first whose cell is assigned (parent or child). */
TR10_API void SORTSWITCHGROUP(void);
TR10_API void DELETESWITCHGROUPMEMBER(int32_t rung, int32_t side, int32_t column);
/* The first member of the group's range whose cell is assigned, else 0. */
TR10_API int32_t ISANYMEMBEROFSWITCHGROUPASSIGNED(int32_t group);
TR10_API void UPDATESWITCHGROUPPOSITION(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                        int32_t newSide, int32_t newColumn);

/* A new parent after the last, at the parent cell, with its first child.
   0 added; -1, changing nothing, when the child table already ends at 32675
   or the parent table at 32767. */
TR10_API int32_t CREATEFIRSTASSIGNMENT(int32_t rung, int32_t side, int32_t column, const LadAssignment* child);
/* Another child of the parent created last: 0 added, -1 when the child
   table already ends at 32675. */
TR10_API int32_t APPENDASSIGNMENT(const LadAssignment* child);
/* Orders the parent's children by rung, column, then side 0 before 1;
   nothing for a parent below 1. */
TR10_API void SORTASSIGNMENTS(int32_t parent);
/* The child record at the cell, 0 when none. */
TR10_API int32_t GETASSIGNMENTINDEXFROMCHILDPOSITION(int32_t rung, int32_t side, int32_t column);
/* The first cell (rung by rung, column by column, side 0 before 1) whose
   assignment pointer is |pointer|: with class 6 a common point of that
   group, else a parent that is not a common point. position receives rung,
   side, column; 1 found, 0 not (also for pointer 0). */
TR10_API int32_t GETPARENTPOSITIONFROMPTR(int32_t pointer, int32_t symbolClass, int32_t* position);
/* The number of children of the parent at the cell, 0 when it is no parent. */
TR10_API int32_t GETTOTALASSIGNMENTS(int32_t rung, int32_t side, int32_t column);
/* 1 when a parent in the highlighted block (common points aside) has a child
   that is not highlighted, else 0. */
TR10_API int32_t ISCHILDNOTHIGHLIGHTED(const HighlightArea* area);
TR10_API void UPDATECHILDASSIGNMENTPOSITION(int32_t oldRung, int32_t oldSide, int32_t oldColumn, int32_t newRung,
                                            int32_t newSide, int32_t newColumn);
