/* The cell layer: the ladder cells of a range of a pane drawn with their
   wires, connecting lines, corner stubs, symbol pictures, highlight fills and
   labels; and the line and label routines it is made of, which page drawing
   shares. Boxes are symbol boxes in pane pixels with right and bottom
   included; lines leave out their last pixel. Side 0 is the vertical cell. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"

/* Draws the cells of rungs first..last and columns first..last of pane 0, 1
   or 2 that meet the clip rectangle, at the scrolls and zoom: running while
   the power is on or tripped (only the used part of the grid), else editing. */
TR10_API void DISPLAYDRAWSYMBOLS(int32_t deviceContext, int32_t pane, const PaneRect* clip, int32_t firstRung,
                                 int32_t lastRung, int32_t firstColumn, int32_t lastColumn,
                                 int32_t horizontalScroll, int32_t verticalScroll, float zoom);

/* The cell's corner stubs: in power states 1 and 2 in the flow colour at
   each stub, otherwise in the stub's wire-style colour while wire colours are
   shown, else in standard colour `standardColour` (dotted as the cell's dash
   bits say); the extension lengthens them. The print flag uses scheme row 1. */
TR10_API void DRAWEXTRALINES(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t powerState,
                             const LadIndexCell* cell, int32_t rung, int32_t side, int32_t column,
                             const PaneRect* box, int32_t standardColour, int32_t extension, int32_t printFlag);

/* The wire of a wire cell across its box; a solid pen is 1 pixel wide, other
   styles width 0. */
TR10_API void DRAWLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side, const PaneRect* box,
                       int32_t colour, int32_t penStyle);

/* The outline of the box with the pen and brush selected by the caller. */
TR10_API void DRAWEMPTYSYMBOLBOX(int32_t deviceContext, const PaneRect* box);

/* The left/top or right/bottom connecting line of the box, shorter by the
   wire offset when shortened is non-zero. A colour of 0 or more draws with a
   1-pixel pen of that colour and style made for the call; -1 with the pen
   already selected. */
TR10_API void DRAWLTCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                   const PaneRect* box, int32_t colour, int32_t shortened, int32_t penStyle);
TR10_API void DRAWRBCONNECTINGLINE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                   const PaneRect* box, int32_t colour, int32_t shortened, int32_t penStyle);

/* The same when bit 0 of the line code is set, shortened when its bit 3 is
   set. The last argument is not read. */
TR10_API void DRAWLTCONNECTINGLINEPROCEDURE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                            const PaneRect* box, int32_t colour, int32_t penStyle,
                                            int32_t lineCode, int32_t unused);
TR10_API void DRAWRBCONNECTINGLINEPROCEDURE(int32_t deviceContext, const SymbolSizeStructure* sizes, int32_t side,
                                            const PaneRect* box, int32_t colour, int32_t penStyle,
                                            int32_t lineCode, int32_t unused);

/* 1 when |group pointer| = |cell group value| and the class type fits the
   group type (1 any but 5, 2 type 5, 3 type 2), else 0. */
TR10_API int32_t ISCELLHIGHLIGHTED(int32_t groupPointer, int32_t groupType, int32_t cellGroupValue,
                                   int32_t classType);

/* The first power point placed in the cell: its entry, its set (entries 1..3
   are set 1, 4..6 set 2, ...) and its place 1..3 in the set; all three 0 when
   none is. Returns the entry. */
TR10_API int32_t GETPOWERPOINTNUMBER(int32_t rung, int32_t side, int32_t column, int32_t* entry, int32_t* set,
                                     int32_t* terminal);

/* "Power  Point  " with the display id and set letter of the cell's power
   point, wrapped and centred in the box; nothing for a cell without one. */
TR10_API void DISPLAYPOWERPOINTID(int32_t deviceContext, const PaneRect* box, int32_t rung, int32_t side,
                                  int32_t column, float zoom);

/* The number on one line in the box widened 8 pixels left and 2 right, at
   the rung-number font size and justification, scaled by pane 0..2's zoom. */
TR10_API void DRAWRUNGNUMBER(int32_t deviceContext, int32_t pane, const PaneRect* box, int32_t number,
                             int32_t printFlag);

/* A contact reference list: 6-character items (a marker, "_" underlines the
   item, and a 5-character reference) laid out in lines in the list rectangle
   (pane pixels), separated by commas, ending with "..." where they do not fit. */
TR10_API void DRAWCELLREFERENCELIST(int32_t deviceContext, int32_t pane, const PaneRect* list, const char* text,
                                    int32_t printFlag);
