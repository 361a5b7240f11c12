// The connecting lines that meet at the grid points of the diagram: where a
// rung line crosses a column line, up to four cells' lines end.
#pragma once

#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/vocabulary.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tr10::geometry {

// A connecting line counts at its grid point when it is present (bit 0) and
// not shortened (bit 3).
constexpr bool lineReachesGridPoint(uint8_t lineCode) { return (lineCode & 0x09) == 0x01; }

// How many counting lines meet at the cell's left/top or right/bottom grid
// point (0..4), within the diagram size; 0 for a cell outside the ladder
// index.
int32_t linesAtLeftTopPoint(int32_t rung, int32_t side, int32_t column);
int32_t linesAtRightBottomPoint(int32_t rung, int32_t side, int32_t column);

// The count of lines at a grid point where wires cross.
constexpr int32_t kCrossingLines = 4;

struct CellPointLines {
    int32_t leftTop = 0;
    int32_t rightBottom = 0;
};

// The counts of linesAtLeftTopPoint and linesAtRightBottomPoint for a walk
// over many cells, which finds the ladder index and the diagram size once.
// Given an area, the points its cells meet are counted at once, each point
// once, rung after rung down each column line as the ladder index stores the
// lines: a walk over most of the area's cells asks at each point from up to
// four cells. Valid while neither the index nor the lines are changed.
class GridPointLines {
public:
    GridPointLines();
    // The area: rungs firstRung..lastRung, columns 1..lastColumn.
    GridPointLines(int32_t firstRung, int32_t lastRung, int32_t lastColumn);

    int32_t atLeftTop(int32_t rung, int32_t side, int32_t column) const;
    int32_t atRightBottom(int32_t rung, int32_t side, int32_t column) const;
    // Both, for a cell that asks for both. A horizontal cell's points lie on
    // its column's line and the next; a vertical cell's on its column's line
    // below the rung above and below its own.
    CellPointLines at(int32_t rung, int32_t side, int32_t column) const {
        const bool inArea = rung >= m_firstRung && rung <= m_lastRung && column >= 1 && column <= m_lastColumn;
        if (!inArea || (side != kVerticalSide && side != kHorizontalSide)) return countedApart(rung, side, column);
        // The point below the rung on the column's line.
        const uint8_t* point = &m_points[static_cast<size_t>(column - 1) * m_rows +
                                         static_cast<size_t>(rung - m_firstRung + 1)];
        if (side == kHorizontalSide) return {point[0], point[m_rows]};
        return {point[-1], point[0]};
    }

private:
    CellPointLines countedApart(int32_t rung, int32_t side, int32_t column) const;
    void countPoints(int32_t rungs, int32_t columns);

    const state::LadderIndex& m_index;
    const DiagramSize& m_size;
    int32_t m_firstRung = 1;
    int32_t m_lastRung = 0;
    int32_t m_lastColumn = 0;
    // Points of rungs firstRung - 1..lastRung on column lines 1..lastColumn + 1,
    // column line by column line.
    std::vector<uint8_t> m_points;
    size_t m_rows = 0;  // the points on a column line
};

} // namespace tr10::geometry
