// Whole-grid queries and bulk updates over the ladder index: the used area,
// the rung-usage table, occupancy and transformer tests, class-wide settings.
#pragma once

#include "engine/geometry/diagram_grid.h"
#include "tr10/pane_records.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <optional>

namespace tr10::model {

// ---- Rung usage ----------------------------------------------------------

// Rung 1 or more: recomputes that rung side and the rung's lowest and highest
// from both sides as stored; rung 0 or less: every rung, both sides. Record 0
// follows either way. A side other than 0 or 1 with a rung of 1 or more, or
// a rung outside the table, changes nothing.
void recomputeRungUsage(int32_t rung, int32_t side);

// Read from the per-rung records, not the cells; 0 when no rung is used.
int32_t topUsedRung();           // the first rung whose highest is above 0
int32_t bottomUsedRung();        // the last such rung
int32_t leftmostUsedColumn();    // the smallest lowest above 0
int32_t rightmostUsedColumn();   // the greatest highest

// Stored values of record rung; 0 outside the table or for a side other
// than 0 or 1.
int32_t rungUsageFirst(int32_t rung, int32_t side);
int32_t rungUsageLast(int32_t rung, int32_t side);

// ---- Class-wide settings over the used area --------------------------------

// Over the area the rung-usage table records as used (rungs from its top to
// its bottom used rung, both sides, each rung side from its first to its last
// used column), every cell whose symbol pointer is above 0 and whose symbol
// is of that class type gets the value as its run-time status or property 1.
void setAllCellStatusOfClass(int32_t classType, int32_t value);
void setAllProperty1(int32_t classType, float value);

// ---- Occupancy -------------------------------------------------------------

// The number of cells whose symbol pointer is n; 0 for n of 0 or less.
int32_t symbolPointerUses(int32_t n);

// The used cells of one side of a column (rungs 1..R) or of a rung (columns
// 1..C); with objects, plus every anchor column or rung of the diagram's
// drawing objects (all four points of each) equal to it.
int32_t columnOccupancy(int32_t side, int32_t column, bool withObjects);
int32_t rungOccupancy(int32_t rung, int32_t side, bool withObjects);

// The first transformer cell code (1, 2 or 3) among the vertical cells of a
// column (rungs 1..R) or of a rung (columns 1..C); 0 when none.
int32_t transformerCodeOn(geometry::GridLine line);

// ---- The highlighted block -------------------------------------------------
// A cell is highlighted when its highlight byte is 1.

// Highlights the cells of pane 0 or 1 whose symbol boxes (unscrolled) meet the
// band spanned by two corners, as platform rectangles (right and bottom
// outside). Cells already highlighted stay so. Returns how many cells met the
// band; when any did and area is not null, its set flag becomes 1 and its pane
// flags 0. Any other pane does nothing and returns 0.
int32_t highlightCellsInBand(int32_t pane, PaneRect band, HighlightArea* area);

// How many cells of pane 0, 1 or 2 (the 100 % reference) have symbol boxes
// (unscrolled) that meet the band, counted as the highlighting above counts
// them; 0 for any other pane.
int32_t countCellsInBand(int32_t pane, PaneRect band);

// Clears the highlight byte and the saved connecting-line codes of every
// cell, and the set flag of area when it is not null.
void clearAllHighlights(HighlightArea* area);

struct GridCell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// The first highlighted cell in the order rungs 1..R, side 0 then 1, columns
// 1..C; with a group other than 0, only cells of that group count.
std::optional<GridCell> highlightedUpperLeft(int32_t group);

// Measures the block that starts at the upper-left highlighted cell of the
// group into area: first rung, column and side, column offset, column and
// rung counts, cells per row of each side and the row count, all 0 when no
// cell is highlighted. The set and pane flags stay as they were.
void measureHighlightedBlock(int32_t group, HighlightArea& area);

} // namespace tr10::model
