/* The legend: its drawing objects (crossing in the 68-byte long form), its
   four size values and counts over its objects. Its texts and font names are
   string tables (tr10/text_tables.h). An object number outside 0..upper bound
   does nothing and reads as 0. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Re-creates the legend object table as 0..n, all zero, or resizes it keeping
   objects. Returns 1, or 0 (nothing changed) for a bound beyond 32767. */
TR10_API int32_t SIZELEGENDOBJECTARRAY(int32_t upperBound);
TR10_API int32_t RESIZELEGENDOBJECTARRAY(int32_t upperBound);
TR10_API int32_t GETUBLEGENDOBJECTS(void);

TR10_API void GETLEGENDOBJECTSTRUCTURE(int32_t n, DrawingObject* record);
TR10_API void SETLEGENDOBJECTSTRUCTURE(int32_t n, const DrawingObject* record);

/* Legend sizes of type 1 to 4: operation 0 returns one, any other operation
   stores value and returns 0. Any other type stores nothing and returns 0. */
TR10_API int32_t ACCESSLEGENDSIZE(int32_t operation, int32_t type, int32_t value);

/* How many legend objects have the kind. */
TR10_API int32_t GETTOTALOFLEGENDOBJECTTYPE(int32_t kind);

/* How many legend bitmap objects (kind 13) show legend-bitmap slot. */
TR10_API int32_t GETTOTALLEGENDBITMAPOBJECTPTR(int32_t slot);

/* How many legend bitmap objects show a picture (slot 1 to 9). */
TR10_API int32_t GETTOTALLEGENDBITMAPOBJECTSWITHPICTURES(void);

/* Removes legend object n's text from the legend texts and renumbers the text
   indexes of the other legend text boxes. */
TR10_API void DELETELEGENDTEXTINARRAY(int32_t n);
