// The connecting lines counted at a cell's grid points, within the diagram
// size, through the exports.

#include "engine/geometry/grid_points.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using flow_testing::makeDiagram;

// Lines that end at grid points of a 3 x 3 diagram whose ladder index has a
// fourth column the diagram no longer counts.
struct Line {
    int32_t rung;
    int32_t side;
    int32_t column;
    bool rightBottom;
    int32_t code = 1;
};

struct JunctionCase {
    const char* name;
    std::vector<Line> lines;
    bool rightBottom;  // which function asks
    int32_t rung;
    int32_t side;
    int32_t column;
    int32_t count;
};

class Junction : public ::testing::TestWithParam<JunctionCase> {};

// The four lines at the grid point of rung 2 on column line 2.
const std::vector<Line> kCrossingAtRung2Line2 = {
    {2, 1, 1, true}, {2, 0, 2, true}, {2, 1, 2, false}, {3, 0, 2, false}};

TEST_P(Junction, CountsLinesPresentAndNotShortened) {
    makeDiagram(3, 3, 4);
    for (const Line& line : GetParam().lines) {
        if (line.rightBottom) SETLADINDEXRBLINE(line.rung, line.side, line.column, line.code);
        else SETLADINDEXLTLINE(line.rung, line.side, line.column, line.code);
    }
    const JunctionCase& c = GetParam();
    EXPECT_EQ(c.rightBottom ? CELLINTERSECTRB(c.rung, c.side, c.column) : CELLINTERSECTLT(c.rung, c.side, c.column),
              c.count);
}

std::vector<Line> withCode(std::vector<Line> lines, size_t k, int32_t code) {
    lines[k].code = code;
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    GridPoints, Junction,
    ::testing::Values(
        JunctionCase{"CrossingSeenFromTheLeftCell", kCrossingAtRung2Line2, true, 2, 1, 1, 4},
        JunctionCase{"CrossingSeenFromTheRightCell", kCrossingAtRung2Line2, false, 2, 1, 2, 4},
        JunctionCase{"CrossingSeenFromTheUpperCell", kCrossingAtRung2Line2, true, 2, 0, 2, 4},
        JunctionCase{"CrossingSeenFromTheLowerCell", kCrossingAtRung2Line2, false, 3, 0, 2, 4},
        JunctionCase{"ShortenedLineDoesNotCount", withCode(kCrossingAtRung2Line2, 2, 9), true, 2, 1, 1, 3},
        JunctionCase{"ShortenedOwnLineDoesNotCount", withCode(kCrossingAtRung2Line2, 0, 9), true, 2, 1, 1, 3},
        JunctionCase{"SavedBitsAloneAreNoLine", withCode(kCrossingAtRung2Line2, 3, 0x10), true, 2, 1, 1, 3},
        JunctionCase{"TJunction", {{2, 1, 1, true}, {2, 1, 2, false}, {3, 0, 2, false}}, false, 2, 1, 2, 3},
        JunctionCase{"VerticalCellOnRungOneCountsItsOwnLineOnly",
                     {{1, 0, 2, false}, {0, 0, 2, true}, {0, 1, 2, false}, {0, 1, 1, true}},
                     false,
                     1,
                     0,
                     2,
                     1},
        JunctionCase{"LastDiagramColumnCountsItsOwnLineOnly",
                     {{2, 1, 3, true}, {2, 0, 4, true}, {2, 1, 4, false}, {3, 0, 4, false}},
                     true,
                     2,
                     1,
                     3,
                     1},
        JunctionCase{"FirstColumnLeavesOutTheCellToTheLeft",
                     {{2, 0, 1, true}, {2, 1, 1, false}, {2, 1, 0, true}},
                     true,
                     2,
                     0,
                     1,
                     2}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line of the 3 x 3 diagram and its index's fourth column present,
// shortened or absent in a mixed pattern: the counts found per cell or
// counted at once over an area are each cell's own counts, whichever way the
// cells are asked, also for cells at and beyond the diagram's edges.
TEST(GridPointLines, RememberTheCountsEveryCellFinds) {
    makeDiagram(3, 3, 4);
    constexpr std::array<int32_t, 3> kCodes = {1, 0, 9};
    int32_t k = 0;
    for (int32_t rung = 0; rung <= 3; ++rung) {
        for (int32_t column = 0; column <= 4; ++column) {
            for (int32_t side : {0, 1}) {
                SETLADINDEXLTLINE(rung, side, column, kCodes[static_cast<size_t>(k++ * 7 % 5 % 3)]);
                SETLADINDEXRBLINE(rung, side, column, kCodes[static_cast<size_t>(k++ * 3 % 4 % 3)]);
            }
        }
    }
    std::vector<std::array<int32_t, 3>> cells;
    for (int32_t rung = -1; rung <= 5; ++rung) {
        for (int32_t column = -1; column <= 6; ++column) {
            for (int32_t side : {0, 1, 2}) cells.push_back({rung, side, column});
        }
    }
    // No area, areas reaching past the diagram and the index, one within.
    struct Area {
        int32_t firstRung, lastRung, lastColumn;
    };
    const std::vector<Area> areas = {{0, -1, 0}, {-1, 5, 6}, {1, 3, 3}, {2, 2, 2}, {3, 3, 1}};
    for (size_t walk = 0; walk < 2 * areas.size(); ++walk) {
        const bool backwards = walk % 2 == 1;
        const Area& area = areas[walk / 2];
        SCOPED_TRACE(testing::Message() << "area " << walk / 2 << (backwards ? " backwards" : ""));
        const tr10::geometry::GridPointLines lines =
            walk < 2 ? tr10::geometry::GridPointLines()
                  : tr10::geometry::GridPointLines(area.firstRung, area.lastRung, area.lastColumn);
        for (size_t n = 0; n < cells.size(); ++n) {
            const auto [rung, side, column] = cells[backwards ? cells.size() - 1 - n : n];
            EXPECT_EQ(lines.atLeftTop(rung, side, column), CELLINTERSECTLT(rung, side, column))
                << rung << "," << side << "," << column;
            EXPECT_EQ(lines.atRightBottom(rung, side, column), CELLINTERSECTRB(rung, side, column))
                << rung << "," << side << "," << column;
        }
    }
}

} // namespace
