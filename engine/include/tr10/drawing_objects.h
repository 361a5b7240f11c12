/* The two drawing-object sets: set 0, the diagram's drawing layer with its
   parallel GridReference table, and set 1, the objects of the multi-cell
   symbols. Objects cross in their 68-byte long form. Any set other than 0 or
   1 does nothing and reads as 0; so does an object number outside 0..upper
   bound.

   A whole table crosses by a 32-bit table id: GETDRAWINGOBJECTARRAYPTR gives
   the id of set 0 or 1, GETSYMBOLDRAWEDITARRAYPTR lends the engine an array
   of the program's own (36-byte records) and gives its id. An unknown id
   reads as 0 and changes nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/constants.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

/* Re-creates the set as 0..n, all zero (set 0 with its grid references).
   Returns 1, or 0 for a bound beyond 32767 or an unknown set. */
TR10_API int32_t SIZEDRAWINGOBJECTARRAY(int32_t set, int32_t upperBound);

/* Upper bound of set 0 (which 0), set 1 (which 1) or of the grid references
   (which 2). */
TR10_API int32_t GETUBDRAWINGOBJECTS(int32_t which);

/* Resizes keeping the objects that stay in range; the drawing layer's grid
   references always follow. Returns 1, or 0 when nothing was done. */
TR10_API int32_t RESIZEDRAWINGOBJECTARRAY(int32_t table, int32_t upperBound);
TR10_API int32_t RESIZEDRAWINGOBJECTARRAYPROCEDURE(int32_t set, int32_t upperBound);

/* Adds one zeroed object and returns its number, or 0 when the table already
   holds 10000 objects. The kind of the object about to be added is not used. */
TR10_API int32_t INCREASEDRAWINGOBJECTARRAY(int32_t table, int32_t kind);
TR10_API int32_t INCREASEDRAWINGOBJECTARRAYPROCEDURE(int32_t set, int32_t kind);

TR10_API void GETDRAWINGOBJECTSTRUCTURE(int32_t set, int32_t n, DrawingObject* record);
TR10_API void SETDRAWINGOBJECTSTRUCTURE(int32_t set, int32_t n, const DrawingObject* record);

/* The status (the setter stores the low 16 bits) and the kind byte. */
TR10_API int32_t GETDRAWINGOBJECTSTATUS(int32_t set, int32_t n);
TR10_API void SETDRAWINGOBJECTSTATUS(int32_t set, int32_t n, int32_t status);
TR10_API int32_t GETDRAWINGOBJECTTYPE(int32_t set, int32_t n);

/* Grid reference n of the drawing layer, copied as it is. */
TR10_API void GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(int32_t n, GridReference* record);
TR10_API void SETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(int32_t n, const GridReference* record);

/* How many objects 1..upper bound have the kind. */
TR10_API int32_t GETTOTALOFDRAWINGOBJECTTYPE(int32_t table, int32_t kind);
TR10_API int32_t GETTOTALOFDRAWINGOBJECTTYPEPROCEDURE(int32_t set, int32_t kind);

/* How many bitmap objects (kind 13) of the table show legend-bitmap slot. */
TR10_API int32_t GETTOTALBITMAPOBJECTPTR(int32_t table, int32_t slot);

/* The table id of set 0, or of set 1 for any other value. */
TR10_API int32_t GETDRAWINGOBJECTARRAYPTR(int32_t set);

/* Lends the engine the program's array whose element 0 is given and returns
   its table id (the same id for the same array while the engine remembers
   it; 0 for a null element). Functions handed the id with a count read and
   write that many records of the array, so the array must stay in place. */
TR10_API int32_t GETSYMBOLDRAWEDITARRAYPTR(DrawingObjectShort* element);
