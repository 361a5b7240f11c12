// Rungs and columns of positions, the nearest cell part of a point, points
// kept in the diagram at 100 % and rectangle overlaps, through the exports.

#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/state/engine_state.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

using geometry_testing::GeometryFixture;
using geometry_testing::values;

// Four rungs and five columns: the unequal counts make a mix-up of the two limits visible in the
// results that are capped at 4 or 5.
class Positions : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(4, 5);
        SETSCREENZOOMVALUE(0, 1.0f);
    }

    static PaneRect box(int32_t rung, int32_t side, int32_t column) { return paneSymbolBox(0, rung, side, column); }

    // Distance to the box widened by one pixel, as the nearest-cell search measures it.
    static int32_t distance(const PaneRect& b, int32_t x, int32_t y) {
        // Zero inside the range, otherwise the way to the nearer end. The two axes are added, not
        // combined as a straight line: for a box from 100 to 130, x = 135 is 4 away from the
        // widened edge 131, and a y that is 2 away makes 6.
        const auto along = [](int32_t v, int32_t low, int32_t high) {
            return v >= low && v <= high ? 0 : std::min(std::abs(v - low), std::abs(v - high));
        };
        return along(x, b.left - 1, b.right + 1) + along(y, b.top - 1, b.bottom + 1);
    }
};

TEST_F(Positions, RungsAndColumnsOfWindowPositionsAndTheirSides) {
    const DisplayStructure d = display(0);
    const int32_t scroll = 40;
    // A rung's range starts at its vertical cell and ends above its horizontal one.
    const PaneRect vertical = box(2, 0, 3), horizontal = box(2, 1, 3);
    // Neighbouring cells share a pixel row, so the step is cellHeight - 1. Integer division cuts
    // towards zero, so a position less than one step above the start still gives 0, and only one
    // further up gives a negative rung.
    const auto rungAt = [&](int32_t diagramY) { return (d.overlap + diagramY - d.upperMargin) / (d.cellHeight - 1); };
    const struct {
        const char* name;
        int32_t diagramY;
        int32_t side;
    } rungs[] = {
        {"in the vertical cell's box", vertical.top + 3, 0},
        {"just above the horizontal cell's box", horizontal.top - 1, 1},
        {"rung 0", d.upperMargin - d.overlap, -1},
        {"a negative rung", -5000, -1},
    };
    // The window position and the scroll value must add up to diagramY, so each case is passed as
    // diagramY - scroll together with scroll. A side of -1 in the table means that the side is not
    // checked.
    for (const auto& c : rungs) {
        int32_t side = -1;
        EXPECT_EQ(GETRUNGFROMY(0, c.diagramY - scroll, scroll, &side), rungAt(c.diagramY)) << c.name;
        if (c.side >= 0) {
            EXPECT_EQ(side, c.side) << c.name;
        }
    }
    // The side pointer may be null. There is no lower limit to match the upper one: far above the
    // diagram the rung is negative, and far below it stops at 4.
    EXPECT_LT(GETRUNGFROMY(0, -5000, 0, nullptr), 0);
    EXPECT_EQ(GETRUNGFROMY(0, 100000, 0, nullptr), 4) << "at most the number of rungs";

    const PaneRect left = box(1, 0, 2), right = box(1, 1, 2);
    int32_t side = -1;
    // The same reckoning as for rungs, with the left margin and the step cellWidth - 1. The side
    // is 0 at the vertical cell's box and 1 near the right end of the horizontal one.
    EXPECT_EQ(GETCOLUMNFROMX(0, left.left + 2 - scroll, scroll, &side),
              (d.overlap + left.left + 2 - d.leftMargin) / (d.cellWidth - 1));
    EXPECT_EQ(side, 0);
    GETCOLUMNFROMX(0, right.right - 2, 0, &side);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(GETCOLUMNFROMX(0, 100000, 0, nullptr), 5);
}

TEST_F(Positions, DiagramPositionsCountIntoTheNextCell) {
    const DisplayStructure d = display(0);
    // The quotient is rounded up here, with a step of cellHeight - 1: the margin itself gives 0,
    // the next cellHeight - 1 pixels give 1, and the pixel after them gives 2.
    EXPECT_EQ(GETRUNGFROMDIAGRAMY(d.upperMargin), 0);
    EXPECT_EQ(GETRUNGFROMDIAGRAMY(d.upperMargin + 1), 1);
    EXPECT_EQ(GETRUNGFROMDIAGRAMY(d.upperMargin + d.cellHeight - 1), 1);
    EXPECT_EQ(GETRUNGFROMDIAGRAMY(d.upperMargin + d.cellHeight), 2);
    EXPECT_EQ(GETCOLFROMDIAGRAMX(d.leftMargin), 0);
    EXPECT_EQ(GETCOLFROMDIAGRAMX(d.leftMargin + 1), 1);
}

TEST_F(Positions, TheNearestCellPartOfAPointAndItsOffsetAt100Percent) {
    const PaneRect target = box(2, 1, 3);
    const int32_t scrollX = 30, scrollY = 20;
    int32_t cell[3] = {0, 0, 0}, offset[2] = {0, 0};
    // A first argument of 0 searches for the cell, while 1, used below, keeps the given cell and
    // computes only the offset. The scroll taken off the position is added again inside, so the
    // offset is again 4 and 6.
    GETSYMBOLGRIDREFERENCEFROMPOINT(0, 0, target.left + 4 - scrollX, target.top + 6 - scrollY, scrollX, scrollY,
                                    &cell[0], &cell[1], &cell[2], &offset[0], &offset[1]);
    EXPECT_EQ((std::array{cell[0], cell[1], cell[2], offset[0], offset[1]}), (std::array{2, 1, 3, 4, 6}));

    // At 50 % the pixel distances double on their way back to 100 %: -5 becomes -10 and 8 becomes
    // 16.
    SETSCREENZOOMVALUE(0, 0.5f);
    const PaneRect given = box(3, 0, 1);
    int32_t fixed[3] = {3, 0, 1};
    GETSYMBOLGRIDREFERENCEFROMPOINT(1, 0, given.left - 5, given.top + 8, 0, 0, &fixed[0], &fixed[1], &fixed[2],
                                    &offset[0], &offset[1]);
    EXPECT_EQ((std::array{fixed[0], fixed[1], fixed[2], offset[0], offset[1]}), (std::array{3, 0, 1, -10, 16}));

    // The nines show that a search without a result leaves all five outputs as they were, so a
    // caller has to set them beforehand.
    int32_t untouched[5] = {9, 9, 9, 9, 9};
    GETSYMBOLGRIDREFERENCEFROMPOINT(0, 0, -9000, -9000, 0, 0, &untouched[0], &untouched[1], &untouched[2],
                                    &untouched[3], &untouched[4]);
    EXPECT_EQ((std::array{untouched[0], untouched[1], untouched[2], untouched[3], untouched[4]}),
              (std::array{9, 9, 9, 9, 9}))
        << "no cell part near";
}

TEST_F(Positions, APointEquallyNearTwoCellsKeepsTheFirstInSearchOrder) {
    // Between vertical cells (2, 0, 3) and (3, 0, 3): a row equally near both,
    // with no other cell nearer.
    const PaneRect upper = box(2, 0, 3), lower = box(3, 0, 3);
    const int32_t x = (upper.left + upper.right) / 2;
    bool found = false;
    // Looks for a usable row instead of relying on a fixed one, since it depends on the cell sizes
    // where the two distances are equal.
    for (int32_t y = upper.bottom; y <= lower.top && !found; ++y) {
        const int32_t tie = distance(upper, x, y);
        if (tie != distance(lower, x, y)) continue;
        bool nearer = false;
        for (int32_t r = 1; r <= 4; ++r) {
            for (int32_t c = 1; c <= 5; ++c) {
                // The loop also visits the two tied cells themselves. They measure exactly the
                // tie, so the strict comparison does not count them as nearer.
                for (int32_t s = 0; s <= 1; ++s) nearer = nearer || distance(box(r, s, c), x, y) < tie;
            }
        }
        if (nearer) continue;
        found = true;
        int32_t cell[3] = {0, 0, 0}, offset[2] = {0, 0};
        GETSYMBOLGRIDREFERENCEFROMPOINT(0, 0, x, y, 0, 0, &cell[0], &cell[1], &cell[2], &offset[0], &offset[1]);
        // The cell of the lower rung number is kept, so a later cell must be strictly nearer to
        // replace it.
        EXPECT_EQ((std::array{cell[0], cell[1], cell[2]}), (std::array{2, 0, 3}));
    }
    // Without this check the test would pass without having compared anything if no tied row
    // existed.
    EXPECT_TRUE(found);
}

TEST_F(Positions, APositionIsKeptInTheDiagramAndItsExcessWrittenOnlyThen) {
    const PaneRect cell = box(2, 0, 5);
    const PanePoint point{cell.left + 5, cell.top + 5};
    const PaneRect rectangle{100, 100, 140, 120};
    // Applies one minimum to both axes and returns first column, first rung, last column and last
    // rung. The position goes to out[0] and out[1], the excess to out[2] and out[3]; the 777 set
    // by the callers shows whether the excess was written.
    const auto positionWith = [&](int32_t minimum, std::array<int32_t, 4>& out) {
        int32_t first[4] = {};
        GETDIAGRAMPOSITIONINFOFROMPOINT(0, &point, &rectangle, minimum, minimum, &first[0], &first[1], &first[2],
                                        &first[3], &out[0], &out[1], &out[2], &out[3]);
        return std::array{first[0], first[1], first[2], first[3]};
    };
    std::array<int32_t, 4> free{0, 0, 777, 777};
    // So low a minimum leaves the position unlimited on both axes, and free then serves as the
    // reference for the cases below. One cell is added on each side of rung 2 and column 5, and
    // the column is held at the last one, 5.
    EXPECT_EQ(positionWith(-100000, free), (std::array{4, 1, 5, 3})) << "columns 4..5 and rungs 1..3 around";
    EXPECT_EQ(free[2], 777) << "no limit applied: the excess stays";
    EXPECT_EQ(free[3], 777);

    std::array<int32_t, 4> low{0, 0, 777, 777};
    // Lies above both coordinates, so both are raised to it and the excess is negative. With a
    // free position of (200, 150) the minimum is 205 and the excess is -5 and -55.
    const int32_t minimum = std::max(free[0], free[1]) + 5;
    positionWith(minimum, low);
    EXPECT_EQ(low, (std::array{minimum, minimum, free[0] - minimum, free[1] - minimum}));

    // The upper limit is the total width at 100 % less the minimum and the
    // rectangle's width; a minimum that puts it 7 below x.
    const DisplayStructure full = display(2);
    // The 40 is the rectangle's width, 140 - 100. Used as the minimum, this value puts the upper
    // limit at totalWidth - upper - 40 = free[0] - 7, so x is lowered by 7.
    const int32_t upper = full.totalWidth - 40 - (free[0] - 7);
    // The minimum must not exceed x itself, or the lower limit would act instead of the upper one.
    ASSERT_GE(free[0], upper);
    std::array<int32_t, 4> capped{0, 0, 777, 777};
    positionWith(upper, capped);
    EXPECT_EQ(capped[0], free[0] - 7);
    EXPECT_EQ(capped[2], 7);
}

TEST_F(Positions, PageLayoutRungsAndColumns) {
    const DisplayStructure d = display(0);
    int32_t flag = -1;
    EXPECT_EQ(GETRUNGNUMBERFROMY(0, 0, &flag), 0);
    EXPECT_EQ(flag, 1) << "no rest";
    // One full step of cellHeight - 1 leaves a rest, and a rest counts as a further rung, so this
    // position is in rung 2. Position 0 has no rest and gives 0.
    EXPECT_EQ(GETRUNGNUMBERFROMY(0, d.cellHeight + 1, &flag), (d.cellHeight + 1) / (d.cellHeight - 1) + 1);
    EXPECT_EQ(flag, 1 > d.cellHeight - GETHORIZONTALCELLUPPERHEIGHT(0) ? 1 : 0);
    EXPECT_EQ(GETRUNGNUMBERFROMY(0, 100000, &flag), 4);
    const int32_t leftWidth = GETVERTICALCELLLEFTWIDTH(0), rightWidth = GETVERTICALCELLRIGHTWIDTH(0);
    // Position 0 already belongs to column 1, unlike the rungs, which give 0 there.
    EXPECT_EQ(GETCOLNUMBERFROMX(0, 0, &flag), 1);
    EXPECT_EQ(flag, 0 > rightWidth + leftWidth + 1 ? 1 : 0);
    EXPECT_EQ(GETCOLNUMBERFROMX(0, 100000, &flag), 5);
}

TEST_F(Positions, OverlapsAreFoundAmongAllPairsAndResolvedOrGivenUp) {
    // Twelve rectangles apart, then the last two made to overlap.
    std::vector<PaneRect> list(13);
    for (int32_t i = 1; i <= 12; ++i) list[static_cast<size_t>(i)] = {i * 100, 0, i * 100 + 50, 50};
    EXPECT_EQ(OVERLAPPEDRECTS(list.data(), 12), 0);
    // Starts at 1140, inside rectangle 11, which reaches from 1100 to 1150. The result is the
    // lower number of the overlapping pair.
    list[12] = {1140, 10, 1190, 40};
    EXPECT_EQ(OVERLAPPEDRECTS(list.data(), 12), 11) << "pairs past the tenth rectangle count too";

    // Direction 4 moves the left edge from 1140 to 1151, the first position past rectangle 11's
    // right edge at 1150.
    GETLASTVALIDPOINT(4, list.data(), &list[12], 12);
    EXPECT_EQ(OVERLAPPEDRECTS(list.data(), 12), 0);
    EXPECT_EQ(list[12].left, 1151) << "moved until it no longer meets the widened rectangle 11";

    list[2] = list[1];  // an overlap that moving rectangle 12 cannot resolve
    // Rectangles 1 and 2 are now equal, so the overlap check keeps reporting them whatever happens
    // to rectangle 12. The empty rectangle is what ends the loop in direction 3.
    GETLASTVALIDPOINT(3, list.data(), &list[12], 12);
    EXPECT_EQ(list[12].right, list[12].left) << "stops once the rectangle is empty";
    const PaneRect before = list[12];
    GETLASTVALIDPOINT(7, list.data(), &list[12], 12);
    EXPECT_EQ(values(list[12]), values(before)) << "an unknown direction";
}

TEST_F(Positions, BeforeTheEngineStartsNothingIsRead) {
    // Undoes the LIBMAIN call of SetUp. The exports must cope with this state: the lookups return
    // 0 and the point search leaves its outputs alone.
    tr10::state::resetEngineState();
    int32_t side = 7, cell[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(GETRUNGFROMY(0, 300, 0, &side), 0);
    EXPECT_EQ(GETCOLNUMBERFROMX(2, 300, &side), 0);
    EXPECT_EQ(GETRUNGFROMDIAGRAMY(300), 0);
    GETSYMBOLGRIDREFERENCEFROMPOINT(0, 0, 300, 300, 0, 0, &cell[0], &cell[1], &cell[2], &cell[3], &cell[4]);
    EXPECT_EQ((std::array{cell[0], cell[1], cell[2], cell[3], cell[4]}), (std::array{9, 9, 9, 9, 9}));
    int32_t index = 5, code = 5;
    // Unlike the point search, this export does write its outputs, and sets both to 0.
    GETTOPVISIBLEVERTICALCELLAREA(0, &index, &code);
    EXPECT_EQ((std::array{index, code}), (std::array{0, 0}));
    // The engine state is shared by the whole process, so the test starts the engine again before
    // it ends.
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
}

} // namespace
