/* Pane geometry: zoom, the size of the diagram, the visible range of a pane,
   the boxes of a cell (symbol, lines, texts, crossover mark) and the tests of
   those boxes against a clip rectangle. */
#pragma once

#include "tr10/api.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"

/* Every zoom scaling below rounds zoom x value to the nearest integer, halves
   to even. Pane arguments are 0 and 1 for the panes and, where a function
   accepts it, 2 for the 100 % reference; any other pane, and a null record,
   makes a function do nothing and return 0. */

/* ---- Zoom --------------------------------------------------------------- */

/* Sets pane 0 or 1 to a zoom: its origin, text styles, symbol sizes, cell
   size and crossover mark box follow, then the display structures of both
   panes are recomputed. Returns the previous zoom. */
TR10_API float SETSCREENZOOMVALUE(int32_t pane, float zoom);

/* The zoom of pane 0, 1 or 2 (the reference is always 1). */
TR10_API float GETSCREENZOOMVALUE(int32_t pane);

/* The pane's symbol sizes become the zoomed reference sizes (pane 0..2). */
TR10_API void ZOOMSYMBOLSTRUCTURE(int32_t pane, float zoom);

/* The pane's cell width and height become the zoomed reference ones (pane 0..2). */
TR10_API void ZOOMDISPLAYSTRUCTURE(int32_t pane, float zoom);

/* The pane's crossover mark box becomes the zoomed 15 pixels (pane 0 or 1). */
TR10_API void ZOOMXOVERSTRUCTURE(int32_t pane, float zoom);

/* Target gets the source's box values, two further values and line height
   zoomed, and its size times the zoom; its other fields stay. */
TR10_API void ZOOMTEXTBOXSTRUCTURE(FontOptions* target, const FontOptions* source, float zoom);

/* Recomputes the display structure of pane 0..2 from its symbol sizes, text
   styles, origin and the diagram size; a non-zero copy flag then copies it
   to the reference entry. */
TR10_API void SETDISPLAYSTRUCTURE(int32_t pane, int32_t copyToReference);

/* Zooms the four values of the rectangle in place. */
TR10_API void ZOOMRECT(PaneRect* rectangle, float zoom);

TR10_API int32_t ZOOMINDRAWINGOBJECTXY(int32_t value, float zoom);

/* value / the pane's zoom, rounded; 0 while the pane has no zoom. */
TR10_API int32_t ZOOMOUTVALUE(int32_t pane, int32_t value);

/* ---- Size of the diagram ------------------------------------------------ */

/* Width the diagram needs up to a column and side, texts included; a column
   of 0 or less measures to the last used column. */
TR10_API int32_t GETDIAGRAMTOTALSIZEX(int32_t pane, int32_t column, int32_t side);

/* Height the diagram needs up to a rung and side, texts included; a rung of
   0 or less measures to the last used rung. */
TR10_API int32_t GETDIAGRAMTOTALSIZEY(int32_t pane, int32_t rung, int32_t side);

/* Total width or height at 100 % that the diagram would have with that
   connecting-line length. */
TR10_API int32_t GETTOTALSIZEXFROMCONNECTINGLINESIZE(int32_t horizontalLineLength);
TR10_API int32_t GETTOTALSIZEYFROMCONNECTINGLINESIZE(int32_t verticalLineLength);

/* How many columns of that cell width, or rungs of that cell height, fit in
   the drawing coordinates; below 1 means the reference cell size. 0 when the
   cell size leaves no pitch. */
TR10_API int32_t GETMAXCOLS(int32_t cellWidth);
TR10_API int32_t GETMAXRUNGS(int32_t cellHeight);

/* How far the texts of a vertical cell reach left and right of its wire. */
TR10_API int32_t GETVERTICALCELLLEFTWIDTH(int32_t pane);
TR10_API int32_t GETVERTICALCELLRIGHTWIDTH(int32_t pane);

/* ---- Visible range ------------------------------------------------------ */

/* Fills the record with the first rung (and side), first column, last
   column and last rung (and side) of pane 0..2 of which a cell meets the
   rectangle (with a non-zero whole flag: lies wholly in it). Nothing shown
   gives first rung and column 0, last rung and column -1. The zoom is not
   used. */
TR10_API void GETDISPLAYSTARTEND(int32_t pane, int32_t whole, int32_t horizontalScroll, int32_t verticalScroll,
                                 const PaneRect* rectangle, DisplayStartStop* range, float zoom);

/* Copy the visible range of pane 0 or 1 in or out. */
TR10_API void SETDISPLAYSTARTSTOPSTRUCTURE(int32_t pane, const DisplayStartStop* range);
TR10_API void GETDISPLAYSTARTSTOPSTRUCTURE(int32_t pane, DisplayStartStop* range);

/* ---- Boxes of a cell ---------------------------------------------------- */
/* Side 0 is the vertical cell, any other side the horizontal one; end 0 is
   the left/top end, any other end the right/bottom one. Positions are before
   scrolling unless a function takes the scrolls. */

TR10_API int32_t GETSYMBOLLC(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t column,
                             int32_t side);
TR10_API int32_t GETSYMBOLRC(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t column,
                             int32_t side);
TR10_API int32_t GETSYMBOLUR(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                             int32_t side);
TR10_API int32_t GETSYMBOLLR(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                             int32_t side);

/* The symbol box of a cell, moved by the scrolls. */
TR10_API void GETSYMBOLBOXXY(const DisplayStructure* display, const SymbolSizeStructure* sizes, int32_t rung,
                             int32_t side, int32_t column, PaneRect* box, int32_t horizontalScroll,
                             int32_t verticalScroll);

/* The box of a connecting line beside a symbol box, widened by n pixels on
   both sides of the wire. */
TR10_API void GETLINEXYFROMSYMXY(const SymbolSizeStructure* sizes, int32_t side, int32_t end,
                                 const PaneRect* symbolBox, PaneRect* lineBox, int32_t widen);

/* The mark x mark box centred on the grid point right of a horizontal cell. */
TR10_API void GETXOVERXYFROMSYMXY(const SymbolSizeStructure* sizes, int32_t markSize, const PaneRect* symbolBox,
                                  PaneRect* markBox);

/* The left/top and right/bottom identifier boxes of a text style. */
TR10_API void GETLTBOXIDXYFROMSYMXY(const FontOptions* style, int32_t side, const PaneRect* symbolBox,
                                    PaneRect* idBox);
TR10_API void GETRBBOXIDXYFROMSYMXY(const FontOptions* style, int32_t side, const PaneRect* symbolBox,
                                    PaneRect* idBox);

/* The description box of a cell in a text layout type (0 or 1; with any
   other type the box keeps the top and bottom it held). */
TR10_API void GETDESCBOXXY(int32_t layoutType, const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                           int32_t column, const PaneRect* symbolBox, PaneRect* descriptionBox);

/* Operation 0 returns the diagram's text layout type; any other operation
   stores the value and returns 0. */
TR10_API int32_t ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(int32_t operation, int32_t value);

/* ---- Visibility tests ----------------------------------------------------- */
/* Each computes a box of the cell into its last argument and returns -1 when
   it meets the clip rectangle, else 0. The text and symbol boxes are tested
   as the platform intersects rectangles (right and bottom outside); the line
   boxes edge-inclusively, so a line of zero width can meet. */

TR10_API int32_t ISSYMBOLAREAVISIBLE(const DisplayStructure* display, const SymbolSizeStructure* sizes,
                                     int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                                     int32_t verticalScroll, const PaneRect* clip, PaneRect* box);

/* The first argument is not read; the diagram's text layout type places the
   box, and with a type other than 0 and 1 the box keeps the top and bottom
   it held. */
TR10_API int32_t ISDESCBOXAREAVISIBLE(const FontOptions* unused, const DisplayStructure* display,
                                      const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                      int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                      const PaneRect* clip, PaneRect* box);

TR10_API int32_t ISLTTERMINALIDAREAVISIBLE(const FontOptions* style, const DisplayStructure* display,
                                           const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                           int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                           const PaneRect* clip, PaneRect* box);
TR10_API int32_t ISRBTERMINALIDAREAVISIBLE(const FontOptions* style, const DisplayStructure* display,
                                           const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                           int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                           const PaneRect* clip, PaneRect* box);

/* The same as the two terminal-id tests. */
TR10_API int32_t ISLTWIREIDAREAVISIBLE_UNUSED(const FontOptions* style, const DisplayStructure* display,
                                              const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                              int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                              const PaneRect* clip, PaneRect* box);
TR10_API int32_t ISRBWIREIDAREAVISIBLE_UNUSED(const FontOptions* style, const DisplayStructure* display,
                                              const SymbolSizeStructure* sizes, int32_t rung, int32_t side,
                                              int32_t column, int32_t horizontalScroll, int32_t verticalScroll,
                                              const PaneRect* clip, PaneRect* box);

/* The connecting line (not widened) beside a symbol box. */
TR10_API int32_t ISLTCONNECTINGLINEVISIBLE(const SymbolSizeStructure* sizes, int32_t side, const PaneRect* clip,
                                           const PaneRect* symbolBox, PaneRect* lineBox);
TR10_API int32_t ISRBCONNECTINGLINEVISIBLE(const SymbolSizeStructure* sizes, int32_t side, const PaneRect* clip,
                                           const PaneRect* symbolBox, PaneRect* lineBox);

/* -1 when the two rectangles, each first put in order, overlap with every
   edge inside (a rectangle of zero width or height can meet another), else 0. */
TR10_API int32_t INTERSECTRECTSHORT(const PaneRect* a, const PaneRect* b);
