/* Per-pane records: pane 0 and 1 are the two diagram panes, 2 (where
   accepted) the 100 % reference. Argument orders differ by group and are part
   of the interface: pane structures take (record, pane), text styles (pane,
   record), scroll setters (value, pane). A pane outside the table is never
   touched: getters give 0 and leave records alone, setters do nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/records.h"

/* Pane 0..2; handles are platform registry ids. */
TR10_API void SETDLLPICTUREBOXARRAY(int32_t pane, int32_t deviceContext, int32_t window, int32_t scaleWidth,
                                    int32_t scaleHeight);
/* Pane 0..1: the pane's back buffer. */
TR10_API void SETDLLBITMAPARRAY(int32_t pane, const BitmapObject* buffer);

/* Pane 0..2. */
TR10_API void SETDLLDISPLAYSTRUCTURE(const DisplayStructure* display, int32_t pane);
TR10_API void GETDLLDISPLAYSTRUCTURE(DisplayStructure* display, int32_t pane);
TR10_API void SETDLLSYMBOLSIZESTRUCTURE(const SymbolSizeStructure* sizes, int32_t pane);
TR10_API void GETDLLSYMBOLSIZESTRUCTURE(SymbolSizeStructure* sizes, int32_t pane);

/* Text styles of pane 0..1. */
TR10_API void SETDLLDESCRIPTIONSTRUCTURE(int32_t pane, const FontOptions* style);
TR10_API void SETDLLWIREIDSTRUCTURE(int32_t pane, const FontOptions* style);
TR10_API void SETDLLTERMINALIDSTRUCTURE(int32_t pane, const FontOptions* style);
TR10_API void GETDLLDESCRIPTIONSTRUCTURE(int32_t pane, FontOptions* style);
TR10_API void GETDLLWIREIDSTRUCTURE(int32_t pane, FontOptions* style);
TR10_API void GETDLLTERMINALIDSTRUCTURE(int32_t pane, FontOptions* style);

/* The 100 % text styles the pane styles are derived from. */
TR10_API void SETDLLDESCRIPTIONZOOM100STRUCTURE(const FontOptions* style);
TR10_API void SETDLLWIREIDZOOM100STRUCTURE(const FontOptions* style);
TR10_API void SETDLLTERMINALIDZOOM100STRUCTURE(const FontOptions* style);
TR10_API void GETDLLDESCRIPTIONZOOM100STRUCTURE(FontOptions* style);
TR10_API void GETDLLWIREIDZOOM100STRUCTURE(FontOptions* style);
TR10_API void GETDLLTERMINALIDZOOM100STRUCTURE(FontOptions* style);

/* Scroll values of pane 0..1 in pixels, 16 bits wide: the setters keep the
   low 16 bits and the getters sign-extend. */
TR10_API void SETDLLVSCROLLGLOBALS(int32_t value, int32_t pane);
TR10_API void SETDLLHSCROLLGLOBALS(int32_t value, int32_t pane);
TR10_API int32_t GETDLLVSCROLL(int32_t pane);
TR10_API int32_t GETDLLHSCROLL(int32_t pane);

/* The first visible rung and column of pane 0..1. */
TR10_API int32_t GETDLLDISPLAYSTARTSTOPRUNGSTART(int32_t pane);
TR10_API int32_t GETDLLDISPLAYSTARTSTOPCOLSTART(int32_t pane);

/* Single values of the geometry of pane 0..2. */
TR10_API int32_t GETDISPLAYCELLSIZEX(int32_t pane);
TR10_API int32_t GETDISPLAYCELLSIZEY(int32_t pane);
TR10_API int32_t GETDISPLAYTOTALSIZEX(int32_t pane);
TR10_API int32_t GETDISPLAYTOTALSIZEY(int32_t pane);
TR10_API int32_t GETDISPLAYLEFTMARGIN(int32_t pane);
TR10_API int32_t GETDISPLAYUPPERMARGIN(int32_t pane);
TR10_API int32_t GETDISPLAYRIGHTMARGIN(int32_t pane);
TR10_API int32_t GETDISPLAYLOWERMARGIN(int32_t pane);
TR10_API int32_t GETDISPLAYOVERLAPSIZE(int32_t pane);

/* Single values of the symbol sizes of pane 0..2. */
TR10_API int32_t GETSYMBOLSIZE(int32_t pane);
TR10_API int32_t GETSYMBOLHORIZLINE(int32_t pane);
TR10_API int32_t GETSYMBOLVERTLINE(int32_t pane);
