// An RTF table's rows set on one grid of columns: its edges are all the rows'
// cell edges, and a cell spans the columns between its left and right edges.
#pragma once

#include "app/documents/rtf/rtf_content.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace documents::rtf {

// Where a cell of a row stands on the grid: the first column it covers and
// how many; a cell merged into the one before it (\clmrg) stands in that one.
struct RtfGridCell {
    int32_t column = 0;
    int32_t span = 1;
    bool mergedAway = false;
};

struct RtfTableGrid {
    // The table's look keyed by grid column instead of the cell's place in
    // its row, each cell's look on every column it spans but its merge down
    // the rows on its first; `edges` the grid's right edges, left to right.
    RtfTable look;
    std::vector<int32_t> edges;
    // Each defined cell by its row and its place in the row.
    std::map<std::pair<int32_t, int32_t>, RtfGridCell> cells;
    // The cells that span more than one column, by row and first column.
    std::map<std::pair<int32_t, int32_t>, int32_t> columnSpans;

    // A cell the row does not define stands in the columns after its row's last cell.
    RtfGridCell cellOf(int32_t row, int32_t cell) const;
};

// Where the grid would hold more columns than a row may have cells, each
// cell stands in the column of its place in the row, the widest row giving the edges.
RtfTableGrid GridOf(const RtfTable& table);

} // namespace documents::rtf
