/* The display settings the renderer consults (layers shown, outlines, the
   three highlight groups), the snap grid of the drawing layer with its two
   bitmaps per pane, and the inverted highlight of a selected block of cells.
   Every setting is 0 when the engine is loaded. A pane is 0 or 1 and a
   highlight group 0, 1 or 2; any other one is never touched: getters give 0
   and leave records alone, setters do nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

/* ---- Layers and outlines -------------------------------------------------- */

TR10_API int32_t GETGLBDISPLAYGRIDLAYER(void);
TR10_API int32_t GETGLBDISPLAYDRAWINGLAYER(void);
TR10_API int32_t GETGLBDISPLAYGRIDLAYERLOCK(void);
TR10_API int32_t GETGLBDISPLAYDRAWINGLAYERLOCK(void);

/* Outlines of empty cells, absent lines and text boxes: set to 1, set to 0, read. */
TR10_API void SETGLBDISPLAYOUTLINES(void);
TR10_API void RESETGLBDISPLAYOUTLINES(void);
TR10_API int32_t GETGLBDISPLAYOUTLINES(void);

/* ---- Snap grid ------------------------------------------------------------ */

TR10_API void SETSNAPGRIDVISIBLE(int32_t value);
TR10_API int32_t GETSNAPGRIDVISIBLE(void);
/* Disabling (0) also hides the grid; enabling does not show it. */
TR10_API void SETSNAPGRIDENABLED(int32_t value);
TR10_API int32_t GETSNAPGRIDENABLED(void);
TR10_API void SETSNAPGRIDCOLOR(int32_t colour);
TR10_API int32_t GETSNAPGRIDCOLOR(void);

TR10_API void SETSNAPGRIDVALUESTRUCTURE(const SnapGridValue* steps);
/* Axis 0 the x step, any other axis the y step. */
TR10_API void SETSNAPGRIDVALUE(int32_t axis, int32_t value);
/* round(zoom x step) of the y step (axis non-zero) or the x step, halves to even. */
TR10_API int32_t GETSNAPGRIDVALUE(int32_t axis, float zoom);
TR10_API void GETSNAPGRIDVALUESTRUCTURE(SnapGridValue* steps, float zoom);

/* The 12-byte records of the pane's dot bitmap and mask bitmap, and their
   memory device contexts. */
TR10_API void SETSNAPGRIDBITMAPSTRUCTURE(int32_t pane, const BitmapObject* bitmap);
TR10_API void GETSNAPGRIDBITMAPSTRUCTURE(int32_t pane, BitmapObject* bitmap);
TR10_API void SETSNAPGRIDBITMAPMASKSTRUCTURE(int32_t pane, const BitmapObject* bitmap);
TR10_API void GETSNAPGRIDBITMAPMASKSTRUCTURE(int32_t pane, BitmapObject* bitmap);
TR10_API int32_t GETSNAPGRIDBITMAPHDC(int32_t pane);
TR10_API int32_t GETSNAPGRIDBITMAPMASKHDC(int32_t pane);

/* The size of both bitmaps of the pane; the getter gives the height when the
   flag is non-zero, else the width. */
TR10_API void SETSNAPGRIDBITMAPSIZESTRUCTURE(int32_t pane, int32_t width, int32_t height);
TR10_API int32_t GETSNAPGRIDBITMAPSIZE(int32_t pane, int32_t flag);

/* Releases the pane's dot bitmap and then its mask bitmap: the saved object
   goes back into the memory device context, which is deleted with the
   bitmap, and the three handles become 0. */
TR10_API void DELETESNAPGRIDBITMAP(int32_t pane);

/* Paints the grid pattern on a bitmap of the pane's size: the background
   colour, and dots in the dot colour at every multiple of the pane's zoomed
   steps. Nothing when either zoomed step is below 3. */
TR10_API void DRAWSNAPGRIDONBITMAP(int32_t deviceContext, int32_t pane, int32_t dotColour,
                                   int32_t backgroundColour);

/* Blends the pane's grid in at (x, y): the mask bitmap ANDed, then the dot
   bitmap XORed, so the dots replace the pixels under them. */
TR10_API void DISPLAYSNAPGRID(int32_t deviceContext, int32_t pane, int32_t x, int32_t y);

/* When the grid is visible and both zoomed steps are above 2: blends the grid
   into the pane's back buffer, clipped to the whole pane, at the pane's
   origin less the scrolls modulo the steps, and copies the buffer to the
   pane's window. */
TR10_API void DISPLAYSNAPGRIDPROCEDURE(int32_t pane, int32_t horizontalScroll, int32_t verticalScroll);

/* ---- Highlight groups and the block highlight ----------------------------- */

/* A group's pointer (a group number, 0 off; 16 bits) and type (1 cells of any
   class type but 5, 2 of class type 5, 3 of class type 2; 8 bits). */
TR10_API void SETGLBHIGHLIGHTGROUPPTR(int32_t group, int32_t value);
TR10_API void SETGLBHIGHLIGHTGROUPTYPES(int32_t group, int32_t type);
TR10_API int32_t GETGLBHIGHLIGHTGROUPPTR(int32_t group);
TR10_API int32_t GETGLBHIGHLIGHTGROUPTYPES(int32_t group);

/* Invert the pixels of the pane's back buffer over the block's area
   rectangle (filled) or along its frame rectangle (3 pixels wide), both less
   the scrolls, so that drawing either twice restores the picture. */
TR10_API void DRAWCELLHIGHLIGHTRECTANGLE(int32_t pane, const HighlightArea* area, int32_t horizontalScroll,
                                         int32_t verticalScroll);
TR10_API void DRAWCELLHIGHLIGHTFRAME(int32_t pane, const HighlightArea* area, int32_t horizontalScroll,
                                     int32_t verticalScroll);
