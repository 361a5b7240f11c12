/* Positions, boxes and steps in pane pixels, as the engine and the program
   exchange them. */
#pragma once

#include "tr10/records.h"

/* A rectangle in pane pixels. The boxes of a cell include their right and
   bottom edges (a symbol box of size s has right = left + s - 1). */
typedef struct PaneRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} PaneRect;
TR10_STATIC_ASSERT(sizeof(PaneRect) == 16, "PaneRect is 16 bytes");

/* A point in pane pixels. */
typedef struct PanePoint {
    int32_t x;
    int32_t y;
} PanePoint;
TR10_STATIC_ASSERT(sizeof(PanePoint) == 8, "PanePoint is 8 bytes");

/* The eight resize handles of an object (entry 0 unused): 1 top-left,
   2 top-right, 3 bottom-right, 4 bottom-left, 5 top middle, 6 right middle,
   7 bottom middle, 8 left middle. */
typedef struct ResizeHandles {
    PaneRect rects[9];
    int32_t enabled[9];
} ResizeHandles;
TR10_STATIC_ASSERT(sizeof(ResizeHandles) == 180, "ResizeHandles is 180 bytes");

/* A test spot of a cell: its position in pane pixels and the colour index of
   the power that reaches it. A cell's spots come as an array 0..6 whose
   entries 1..6 follow the order of its test words. */
typedef struct SymbolTestSpot {
    int16_t x;
    int16_t y;
    int16_t colorIndex;
} SymbolTestSpot;
TR10_STATIC_ASSERT(sizeof(SymbolTestSpot) == 6, "SymbolTestSpot is 6 bytes");

/* The snap steps at 100 %, in pixels. */
typedef struct SnapGridValue {
    int32_t x;
    int32_t y;
} SnapGridValue;
TR10_STATIC_ASSERT(sizeof(SnapGridValue) == 8, "SnapGridValue is 8 bytes");
