/* Symbol pictures: a symbol's vector draw commands (SymbolDraw) laid out in
   a square of 31 units, drawn into a cell's symbol box at a zoom, turned and
   mirrored for the cell and coloured through the colour scheme.

   A display mode names the hide bit of the commands to honour: 0 edit, 1
   run, 2 print; -1 draws every command. The print flag draws with scheme
   row 1 instead of row 0. A caller's command table comes as its first record
   (index 0) and its upper bound; a range that leaves it draws nothing. */
#pragma once

#include "tr10/api.h"
#include "tr10/geometry.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

/* The picture of the cell's symbol for the cell's frame, at the box's
   top-left corner, turned for the cell's side and rotated byte; a disabled
   cell draws in the disabled colour on the background. */
TR10_API void DRAWSYMBOL(int32_t deviceContext, int32_t rung, int32_t side, int32_t column, const PaneRect* box,
                         int32_t displayMode, int32_t printFlag, float zoom);

/* Commands first..last of a table in the short form, placed at (left, top).
   A pen override of 0 or more replaces both colours of every command by the
   two overrides. */
TR10_API void DRAWSYMBOLFROMDATA(int32_t deviceContext, int32_t side, const SymbolDrawShort* commands,
                                 int32_t upperBound, int32_t first, int32_t last, int32_t left, int32_t top,
                                 int32_t rotated, int32_t enabled, int32_t displayMode, int32_t printFlag,
                                 float zoom, int32_t penOverride, int32_t fillOverride);

/* The same on a table in the long form, without overrides. */
TR10_API void DRAWSYMBOLFROMDATALONG(int32_t deviceContext, int32_t side, const SymbolDraw* commands,
                                     int32_t upperBound, int32_t first, int32_t last, int32_t left, int32_t top,
                                     int32_t rotated, int32_t enabled, int32_t displayMode, int32_t printFlag,
                                     float zoom);

/* Copies the source command to the target, turned and mirrored inside the
   square 0..boxSize-1 for the side and rotated byte (unless neverRotate is
   non-zero or the rotated byte has bit 1 set), then scaled by the zoom to the
   box at (left, top). Points 1 and 2 change, and 3 and 4 of an arc. */
TR10_API void ROTATEDRAWDATA(int32_t side, SymbolDrawShort* target, const SymbolDrawShort* source, int32_t left,
                             int32_t top, int32_t rotated, int32_t neverRotate, int32_t boxSize, float zoom);

/* The packed characters centred on one line in the box (x1, y1)-(x2, y2),
   both corners included, in "Small Fonts" below 8 points and "Arial"
   otherwise, of the point size times the zoom. The fifth argument is not read. */
TR10_API void DRAWSYMBOLTEXT(int32_t deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             int32_t unused, int32_t points, int32_t colour, int32_t packed, float zoom);

/* The bytes of the value, lowest first, up to the first zero byte (at most
   four characters), into a buffer of blanks ended by a NUL; the second form
   leaves out trailing blanks. */
TR10_API void GETSTRINGFROMLONGASCIICODE(int32_t packed, char* text);
TR10_API void GETASCIIZSTRINGFROMLONGASCIICODE(int32_t packed, char* text);

/* A class id's last two decimal digits are its minor id, the digits before
   them its major id: 1203 gives 12 and 3. */
TR10_API int32_t GETCLASSMAJORID(int32_t classId);
TR10_API int32_t GETCLASSMINORID(int32_t classId);

/* 1 for the class types that have sound effects, else 0. */
TR10_API int32_t SYMBOLCLASSTYPESUPPORTSSOUNDEFFECTS(int32_t classType);
