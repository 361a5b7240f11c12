// The connecting lines that meet at the grid points of the diagram: where a
// rung line crosses a column line, up to four cells' lines end.
#pragma once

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

// The counts of linesAtLeftTopPoint and linesAtRightBottomPoint, each grid
// point's found once: every cell inside the diagram size and the ladder index
// finds the same count at a grid point it ends at (the lines there of the
// cells inside the diagram size), and neighbouring cells share their points.
// Valid while no line, cell or the diagram size changes.
class GridPointLines {
public:
    GridPointLines();

    int32_t atLeftTop(int32_t rung, int32_t side, int32_t column);
    int32_t atRightBottom(int32_t rung, int32_t side, int32_t column);

private:
    bool remembers(int32_t rung, int32_t side, int32_t column) const;
    // The count at grid point (rung line, column line), found by `find` the
    // first time.
    template <class Find>
    int32_t remembered(int32_t rungLine, int32_t columnLine, Find find);

    int32_t m_rungs = 0;
    int32_t m_columns = 0;
    std::vector<uint8_t> m_counts;  // the count plus 1 per grid point, 0 before it is found
};

} // namespace tr10::geometry
