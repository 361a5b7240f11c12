// Counting the connecting lines that meet at a cell's grid points.

#include "engine/geometry/grid_points.h"

#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/vocabulary.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tr10::geometry {
namespace {

// Conditions on the cell's rung and column against the diagram size.
enum Need : uint8_t {
    kAlways = 0,
    kRungAbove1 = 1,
    kRungBelowCount = 2,
    kColumnAbove1 = 4,
    kColumnBelowCount = 8,
};

// One of the four lines that can end at a grid point: the cell at the offsets
// from the asking cell, its right/bottom or its left/top line, and when it
// exists.
struct LineAtPoint {
    int8_t rungOffset;
    int8_t side;
    int8_t columnOffset;
    bool rightBottom;
    uint8_t needs;
};

using PointLines = std::array<LineAtPoint, 4>;

// The first of each is the asking cell's own line.
constexpr PointLines kLeftTopOfHorizontal = {{
    {0, 1, 0, false, kAlways},
    {0, 0, 0, true, kAlways},
    {1, 0, 0, false, kRungBelowCount},
    {0, 1, -1, true, kColumnAbove1},
}};
constexpr PointLines kLeftTopOfVertical = {{
    {0, 0, 0, false, kAlways},
    {-1, 0, 0, true, kRungAbove1},
    {-1, 1, 0, false, kRungAbove1},
    {-1, 1, -1, true, kRungAbove1 | kColumnAbove1},
}};
constexpr PointLines kRightBottomOfVertical = {{
    {0, 0, 0, true, kAlways},
    {1, 0, 0, false, kRungBelowCount},
    {0, 1, 0, false, kAlways},
    {0, 1, -1, true, kColumnAbove1},
}};
constexpr PointLines kRightBottomOfHorizontal = {{
    {0, 1, 0, true, kAlways},
    {0, 0, 1, true, kColumnBelowCount},
    {0, 1, 1, false, kColumnBelowCount},
    {1, 0, 1, false, kColumnBelowCount | kRungBelowCount},
}};

uint8_t metNeeds(int32_t rung, int32_t column) {
    const DiagramSize& size = state::settings().diagramSize;
    uint8_t met = 0;
    if (rung > 1) met |= kRungAbove1;
    if (rung < size.rungs) met |= kRungBelowCount;
    if (column > 1) met |= kColumnAbove1;
    if (column < size.columns) met |= kColumnBelowCount;
    return met;
}

int32_t countLines(const PointLines& lines, int32_t rung, int32_t side, int32_t column) {
    const state::LadderIndex& index = state::ladderIndex();
    if (!index.cell(rung, side, column)) return 0;
    const uint8_t met = metNeeds(rung, column);
    int32_t count = 0;
    for (const LineAtPoint& line : lines) {
        if ((line.needs & met) != line.needs) continue;
        const LadIndexCellShort* cell = index.cell(rung + line.rungOffset, line.side, column + line.columnOffset);
        if (cell && lineReachesGridPoint(line.rightBottom ? cell->rightBottomLine : cell->leftTopLine)) ++count;
    }
    return count;
}

} // namespace

int32_t linesAtLeftTopPoint(int32_t rung, int32_t side, int32_t column) {
    return countLines(side == kHorizontalSide ? kLeftTopOfHorizontal : kLeftTopOfVertical, rung, side, column);
}

int32_t linesAtRightBottomPoint(int32_t rung, int32_t side, int32_t column) {
    return countLines(side == kHorizontalSide ? kRightBottomOfHorizontal : kRightBottomOfVertical, rung, side,
                      column);
}

GridPointLines::GridPointLines() {
    const DiagramSize& size = state::settings().diagramSize;
    m_rungs = std::max<int32_t>(size.rungs, 0);
    m_columns = std::max<int32_t>(size.columns, 0);
    m_counts.assign((static_cast<size_t>(m_rungs) + 1) * (static_cast<size_t>(m_columns) + 1), 0);
}

// A horizontal cell ends at grid points (rung, column - 1) and (rung, column),
// a vertical one at (rung - 1, column - 1) and (rung, column - 1).
int32_t GridPointLines::atLeftTop(int32_t rung, int32_t side, int32_t column) {
    const auto find = [&] { return linesAtLeftTopPoint(rung, side, column); };
    if (!remembers(rung, side, column)) return find();
    return remembered(side == kHorizontalSide ? rung : rung - 1, column - 1, find);
}

int32_t GridPointLines::atRightBottom(int32_t rung, int32_t side, int32_t column) {
    const auto find = [&] { return linesAtRightBottomPoint(rung, side, column); };
    if (!remembers(rung, side, column)) return find();
    return remembered(rung, side == kHorizontalSide ? column : column - 1, find);
}

bool GridPointLines::remembers(int32_t rung, int32_t side, int32_t column) const {
    return rung >= 1 && rung <= m_rungs && column >= 1 && column <= m_columns && (side == 0 || side == 1) &&
           state::ladderIndex().cell(rung, side, column) != nullptr;
}

template <class Find>
int32_t GridPointLines::remembered(int32_t rungLine, int32_t columnLine, Find find) {
    uint8_t& count = m_counts[static_cast<size_t>(rungLine) * (static_cast<size_t>(m_columns) + 1) +
                              static_cast<size_t>(columnLine)];
    if (count == 0) count = static_cast<uint8_t>(find() + 1);
    return count - 1;
}

} // namespace tr10::geometry
