// Each row's cells set on a grid of columns made of all the rows' cell
// edges, and the table's look moved from the cells' places to the columns.

#include "app/documents/rtf/rtf_table_grid.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace documents::rtf {
namespace rtf_table_grid {
namespace {

using CellPlace = std::pair<int32_t, int32_t>;

std::vector<int32_t> unionOfEdges(const RtfTable& table) {
    std::set<int32_t> edges;
    for (const auto& [row, rowEdges] : table.rowEdges) edges.insert(rowEdges.begin(), rowEdges.end());
    return {edges.begin(), edges.end()};
}

// The widest row's edges, each cell in the column of its place in its row.
void placeInOrder(const RtfTable& table, RtfTableGrid& grid) {
    grid.edges.clear();
    for (const auto& [row, edges] : table.rowEdges) {
        if (edges.size() > grid.edges.size()) grid.edges = edges;
        for (std::size_t cell = 0; cell < edges.size(); ++cell) grid.cells[{row, int32_t(cell)}] = {int32_t(cell)};
    }
}

// Each cell from the column after its left edge (the edge of the cell before
// it) to the column its right edge closes, never before the end of the cell
// before it, so that no two overlap however the file orders its edges.
void placeOnEdges(const RtfTable& table, RtfTableGrid& grid) {
    const auto columnAfter = [&grid](int32_t twips) {
        return int32_t(std::upper_bound(grid.edges.begin(), grid.edges.end(), twips) - grid.edges.begin());
    };
    for (const auto& [row, edges] : table.rowEdges) {
        int32_t left = 0;
        int32_t end = 0;
        RtfGridCell* first = nullptr;  // the cell that merged ones widen
        for (std::size_t cell = 0; cell < edges.size(); ++cell) {
            const int32_t column = std::max(columnAfter(left), end);
            end = std::max(columnAfter(edges[cell]), column + 1);
            left = edges[cell];
            RtfGridCell& placed = grid.cells[{row, int32_t(cell)}];
            if (first != nullptr && table.mergedAcross.count({row, int32_t(cell)}) != 0) {
                first->span = end - first->column;
                placed = {first->column, first->span, true};
            } else {
                placed = {column, end - column, false};
                first = &placed;
            }
        }
    }
}

// The looks by the columns of their cells: on each column a cell spans, or on its first.
template <typename Value>
std::map<CellPlace, Value> onColumns(const std::map<CellPlace, Value>& byCell, const RtfTableGrid& grid,
                                     bool everySpanned) {
    std::map<CellPlace, Value> byColumn;
    for (const auto& [place, value] : byCell) {
        const RtfGridCell at = grid.cellOf(place.first, place.second);
        if (at.mergedAway) continue;
        const int32_t end = at.column + (everySpanned ? at.span : 1);
        for (int32_t column = at.column; column < end; ++column) byColumn.emplace(CellPlace{place.first, column}, value);
    }
    return byColumn;
}

} // namespace
} // namespace rtf_table_grid

using namespace rtf_table_grid;

RtfGridCell RtfTableGrid::cellOf(int32_t row, int32_t cell) const {
    const auto found = cells.find({row, cell});
    if (found != cells.end()) return found->second;
    const auto after = cells.lower_bound({row + 1, 0});
    if (after == cells.begin() || std::prev(after)->first.first != row) return {cell};
    const auto& [place, last] = *std::prev(after);
    return {last.column + last.span + (cell - place.second - 1)};
}

RtfTableGrid GridOf(const RtfTable& table) {
    RtfTableGrid grid;
    grid.edges = unionOfEdges(table);
    if (grid.edges.size() > std::size_t(kMostRtfTableCells)) {
        placeInOrder(table, grid);
    } else {
        placeOnEdges(table, grid);
    }
    grid.look = table;
    grid.look.cellPadding = onColumns(table.cellPadding, grid, true);
    grid.look.shading = onColumns(table.shading, grid, true);
    grid.look.cellLines = onColumns(table.cellLines, grid, true);
    grid.look.cellAlignments = onColumns(table.cellAlignments, grid, true);
    grid.look.verticalMerges = onColumns(table.verticalMerges, grid, false);
    for (const auto& [place, at] : grid.cells) {
        if (!at.mergedAway && at.span > 1) grid.columnSpans[{place.first, at.column}] = at.span;
    }
    return grid;
}

} // namespace documents::rtf
