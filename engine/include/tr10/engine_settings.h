/* Engine-wide settings: the diagram size and rung-usage table, colour-scheme
   rows and the 16 standard colours, the legend-bitmap slots, the format-text
   windows, the layer switches and flags, and the mouse, Escape-key and
   bounding-box queries. Every value is 0 at start. An index outside a table
   is never touched: getters give 0 and setters do nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

TR10_API void SETDLLDIAGRAMSIZESTRUCTURE(const DiagramSize* size);
TR10_API void GETDLLDIAGRAMSIZESTRUCTURE(DiagramSize* size);

/* Re-creates the rung-usage table with one cleared record per rung 0..R of
   the stored diagram size. */
TR10_API void SIZERUNGUSAGEARRAY(void);

/* Row 0 (screen) or 1 (printing). */
TR10_API void SETDLLSCHEMEINFO(int32_t row, const SchemeInfo* scheme);
/* Standard colour 0..15 as an RGB value. */
TR10_API void SETDLLQBCOLORS(int32_t index, int32_t colour);
/* The first standard colour 0..15 equal to the colour, -1 when none is. */
TR10_API int32_t GETQBCOLORINDEXFROMCOLOR(int32_t colour);
/* The first k 0..15 whose screen-scheme entry 13 + k equals the colour, -1
   when none does. */
TR10_API int32_t GETSCHEMEBASICCOLORINDEXFROMCOLOR(int32_t colour);

/* The crossover settings in their long form. */
TR10_API void GETDLLXOVERSTRUCTURE(XoverStructure* crossover);

/* Legend-bitmap slots 0..n; slot 0 is never used. Sizing clears every slot
   without releasing its handles; n outside 0..32767 is refused. */
TR10_API void SIZEDLLBITMAPOBJECTARRAY(int32_t n);
TR10_API void SETDLLBITMAPOBJECTARRAY(int32_t slot, const BitmapObject* object);
TR10_API void GETDLLBITMAPOBJECTARRAY(int32_t slot, BitmapObject* object);
TR10_API int32_t GETUBBITMAPOBJECTARRAY(void);
/* Selects the saved object back into the slot's device context, deletes the
   context and the bitmap, and clears the three handles; nothing for slot 0. */
TR10_API void DELETEBITMAPOBJECTBITMAP(int32_t slot);
/* Releases slots 1 to 9 in order. */
TR10_API void DELETEALLBITMAPOBJECTBITMAPS(void);

/* The two hidden edit windows texts are word-wrapped in. */
TR10_API void SETDLLFORMATTEXTHWNDS(int32_t first, int32_t second);
/* 0 one pane; any other value shows and draws the second pane too. */
TR10_API void SETDLLSPLITSCREENTYPE(int32_t type);
TR10_API void SETLASTWINDOWUSEDINDEX(int32_t pane);
TR10_API int32_t GETLASTWINDOWUSEDINDEX(void);

TR10_API void SETGLBDISPLAYGRIDLAYER(int32_t flag);
TR10_API void SETGLBDISPLAYDRAWINGLAYER(int32_t flag);
TR10_API void SETGLBDISPLAYGRIDLAYERLOCK(int32_t flag);
TR10_API void SETGLBDISPLAYDRAWINGLAYERLOCK(int32_t flag);

/* Operation 2 returns the diagram-modified flag; any other operation stores
   itself as the flag and returns 0. */
TR10_API int32_t ACCESSDIAGRAMMODIFIEDFLAG(int32_t operation);
/* The modified-since-autosave flag: set to 1, set to 0, read. */
TR10_API void SETAUTOSAVEDIAGRAMMODIFIEDFLAG(void);
TR10_API void RESETAUTOSAVEDIAGRAMMODIFIEDFLAG(void);
TR10_API int32_t GETAUTOSAVEDIAGRAMMODIFIEDFLAG(void);

/* Rung-number font size in points and justification code, stored as given. */
TR10_API void SETRUNGNUMBERFONTSIZE(int32_t size);
TR10_API int32_t GETRUNGNUMBERFONTSIZE(void);
TR10_API void SETRUNGNUMBERJUSTIFICATION(int32_t code);
TR10_API int32_t GETRUNGNUMBERJUSTIFICATION(void);

/* 1, 2 or 3 for the first of the left, right and middle mouse buttons that is
   down or was pressed since it was last asked about; 0 when none. */
TR10_API int32_t GETMOUSEBUTTON(void);
/* 1 while the Escape key is down, else 0. */
TR10_API int32_t GETESCKEY(void);

/* Widens the box (min x, min y, max x, max y) to take in the object's first
   point and, for every kind but a point, its second point. The caller starts
   with an empty box (min large, max small) and calls once per object. */
TR10_API void GETOBJECTBOUNDRIES(const DrawingObjectShort* object, int32_t* minX, int32_t* minY, int32_t* maxX,
                                 int32_t* maxY);
