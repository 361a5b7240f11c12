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

uint8_t metNeeds(const DiagramSize& size, int32_t rung, int32_t column) {
    uint8_t met = 0;
    if (rung > 1) met |= kRungAbove1;
    if (rung < size.rungs) met |= kRungBelowCount;
    if (column > 1) met |= kColumnAbove1;
    if (column < size.columns) met |= kColumnBelowCount;
    return met;
}

// The asking cell and what the counts need to know of where it lies, found
// once for both of its grid points.
struct AskingCell {
    const LadIndexCellShort* own;  // null outside the ladder index
    uint8_t met;
    bool surrounded;
};

AskingCell askingCell(const state::LadderIndex& index, const DiagramSize& size, int32_t rung, int32_t side,
                      int32_t column) {
    return {index.cell(rung, side, column), metNeeds(size, rung, column), index.surrounds(rung, column)};
}

// The lines are a constant of each instance, so that a cell surrounded by the
// ladder index reaches its neighbours at fixed distances.
template <const PointLines& kLines>
int32_t countLines(const state::LadderIndex& index, const AskingCell& asking, int32_t rung, int32_t side,
                   int32_t column) {
    if (!asking.own) return 0;
    const auto reaches = [](const LineAtPoint& line, const LadIndexCellShort* cell) {
        return cell && lineReachesGridPoint(line.rightBottom ? cell->rightBottomLine : cell->leftTopLine);
    };
    int32_t count = 0;
    if (asking.surrounded) {
        for (const LineAtPoint& line : kLines) {
            if ((line.needs & asking.met) != line.needs) continue;
            const int32_t sides = line.side - side;
            count += reaches(line, index.step(asking.own, line.rungOffset, sides, line.columnOffset)) ? 1 : 0;
        }
        return count;
    }
    for (const LineAtPoint& line : kLines) {
        if ((line.needs & asking.met) != line.needs) continue;
        count += reaches(line, index.cell(rung + line.rungOffset, line.side, column + line.columnOffset)) ? 1 : 0;
    }
    return count;
}

int32_t countLeftTopLines(const state::LadderIndex& index, const AskingCell& asking, int32_t rung, int32_t side,
                          int32_t column) {
    return side == kHorizontalSide ? countLines<kLeftTopOfHorizontal>(index, asking, rung, side, column)
                                   : countLines<kLeftTopOfVertical>(index, asking, rung, side, column);
}

int32_t countRightBottomLines(const state::LadderIndex& index, const AskingCell& asking, int32_t rung, int32_t side,
                              int32_t column) {
    return side == kHorizontalSide ? countLines<kRightBottomOfHorizontal>(index, asking, rung, side, column)
                                   : countLines<kRightBottomOfVertical>(index, asking, rung, side, column);
}

} // namespace

int32_t linesAtLeftTopPoint(int32_t rung, int32_t side, int32_t column) {
    const state::LadderIndex& index = state::ladderIndex();
    const AskingCell asking = askingCell(index, state::settings().diagramSize, rung, side, column);
    return countLeftTopLines(index, asking, rung, side, column);
}

int32_t linesAtRightBottomPoint(int32_t rung, int32_t side, int32_t column) {
    const state::LadderIndex& index = state::ladderIndex();
    const AskingCell asking = askingCell(index, state::settings().diagramSize, rung, side, column);
    return countRightBottomLines(index, asking, rung, side, column);
}

GridPointLines::GridPointLines() : m_index(state::ladderIndex()), m_size(state::settings().diagramSize) {}

// The area is kept within the diagram and the ladder index, where every cell
// of it meets its points' lines in the index at the places counted.
GridPointLines::GridPointLines(int32_t firstRung, int32_t lastRung, int32_t lastColumn) : GridPointLines() {
    const int32_t rungs = std::min<int32_t>(m_size.rungs, m_index.upperBound(1));
    const int32_t columns = std::min<int32_t>(m_size.columns, m_index.upperBound(3));
    m_firstRung = std::max(firstRung, 1);
    m_lastRung = std::min(lastRung, rungs);
    m_lastColumn = std::min(lastColumn, columns);
    if (m_lastRung < m_firstRung || m_lastColumn < 1) {
        m_lastRung = m_firstRung - 1;
        m_lastColumn = 0;
        return;
    }
    countPoints(rungs, columns);
}

// The point below a rung on a column line meets the right/bottom line of the
// horizontal cell before it, the left/top line of the horizontal cell from it,
// the right/bottom line of the vertical cell above it and the left/top line
// of the one below it, each only within the diagram and the index (rungs
// and columns from 1 to those given). A line outside is read all the same,
// from a cell of the index, and masked to nothing: the count then takes no
// branch.
void GridPointLines::countPoints(int32_t rungs, int32_t columns) {
    struct ColumnLines {
        const LadIndexCellShort* cells;  // the column's cells of one side, from rung 0
        uint8_t mask;                    // none for a column outside
    };
    const auto columnOf = [&](int32_t side, int32_t column) -> ColumnLines {
        const bool within = column >= 1 && column <= columns;
        return {m_index.cell(0, side, std::clamp(column, 1, columns)), static_cast<uint8_t>(within ? 0xFF : 0)};
    };
    const auto reaches = [](uint8_t line) { return lineReachesGridPoint(line) ? 1 : 0; };
    m_rows = static_cast<size_t>(m_lastRung - m_firstRung + 2);
    m_points.resize(m_rows * static_cast<size_t>(m_lastColumn + 1));
    // Held apart from the members, which the counts written might alias.
    const int32_t firstRow = m_firstRung - 1;
    const int32_t lastRow = m_lastRung;
    uint8_t* point = m_points.data();
    for (int32_t column = 1; column <= m_lastColumn + 1; ++column) {
        const ColumnLines before = columnOf(kHorizontalSide, column - 1);
        const ColumnLines from = columnOf(kHorizontalSide, column);
        const ColumnLines down = columnOf(kVerticalSide, column);
        // Below the last rung there is no vertical cell, nor perhaps one in the index.
        const auto count = [&](int32_t rung, uint8_t belowMask) {
            const uint8_t onRung = rung >= 1 ? 0xFF : 0;
            const int32_t below = rung + (belowMask != 0 ? 1 : 0);
            return static_cast<uint8_t>(reaches(before.cells[rung].rightBottomLine & before.mask & onRung) +
                                        reaches(from.cells[rung].leftTopLine & from.mask & onRung) +
                                        reaches(down.cells[rung].rightBottomLine & down.mask & onRung) +
                                        reaches(down.cells[below].leftTopLine & belowMask));
        };
        const int32_t lastAbove = std::min(lastRow, rungs - 1);
        for (int32_t rung = firstRow; rung <= lastAbove; ++rung) *point++ = count(rung, down.mask);
        for (int32_t rung = std::max(firstRow, lastAbove + 1); rung <= lastRow; ++rung) *point++ = count(rung, 0);
    }
}

int32_t GridPointLines::atLeftTop(int32_t rung, int32_t side, int32_t column) const {
    return at(rung, side, column).leftTop;
}

int32_t GridPointLines::atRightBottom(int32_t rung, int32_t side, int32_t column) const {
    return at(rung, side, column).rightBottom;
}

CellPointLines GridPointLines::countedApart(int32_t rung, int32_t side, int32_t column) const {
    const AskingCell asking = askingCell(m_index, m_size, rung, side, column);
    return {countLeftTopLines(m_index, asking, rung, side, column),
            countRightBottomLines(m_index, asking, rung, side, column)};
}

} // namespace tr10::geometry
