// The rubber band through its exports: how objects lie relative to a band,
// which objects a band selects or counts, the cells it meets, and the box
// over cells that a band is made from.

#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using testing_support::DiagramFixture;

// Only kind and points have to be given. The rest default to 0, so {3, {120, 120, 180, 180}} is an
// unselected, ungrouped and unlocked box. The tables fill the fields by position, so their order
// matters.
struct Object {
    int32_t kind;
    // Two corners as x, y, x, y, in either order. A point (kind 1) is judged by the first pair
    // alone.
    std::array<int32_t, 4> points;
    int32_t status = 0;
    int32_t group = 0;
    int32_t optionBits = 0;
};

constexpr int32_t kLocked = 1;

// Objects 1..n of the set, anchored for pane 0 when the geometry is there.
void setObjects(int32_t set, const std::vector<Object>& objects, bool anchor = false) {
    // An ASSERT in a helper returns from the helper alone, so after a failed sizing the calling
    // test still goes on, without the objects of this call.
    ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(set, static_cast<int32_t>(objects.size())), 1);
    for (size_t i = 0; i < objects.size(); ++i) {
        DrawingObject record{};
        record.kind = objects[i].kind;
        record.status = objects[i].status;
        record.group = objects[i].group;
        record.optionBits = objects[i].optionBits;
        std::copy(objects[i].points.begin(), objects[i].points.end(), record.values);
        const auto n = static_cast<int32_t>(i + 1);
        SETDRAWINGOBJECTSTRUCTURE(set, n, &record);
        // This call names the object by number and not by set, so the record has to be stored
        // first, and callers ask for anchoring with set 0.
        if (anchor) SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(0, n);
    }
}

std::vector<int32_t> statuses(int32_t set) {
    std::vector<int32_t> result;
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(set); ++n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(set, n, &record);
        result.push_back(record.status);
    }
    return result;
}

// The band spans 100 to 200 both ways. The code of a box that sticks out depends on the side it
// crosses: x from 50 to 150 leaves on the left and gives 4 + 16, 150 to 300 leaves on the right
// and gives 2 + 16, and 50 to 300 leaves on both and gives 8 + 16. A box that encloses the band
// gives 0, just like one that misses it. A line with both ends inside gives 10, while one that
// touches or crosses the edge gives 2.
TEST(RubberBandCode, HowAnObjectLiesRelativeToTheBand) {
    const struct {
        const char* name;
        int32_t kind;
        std::array<int32_t, 4> points;
        int32_t expected;
    } cases[] = {
        {"a box inside", 3, {120, 120, 180, 180}, 17},
        {"a box on the band's edges", 3, {100, 100, 200, 200}, 17},
        {"a box given backwards", 3, {180, 180, 120, 120}, 17},
        {"the band inside a box", 3, {50, 50, 300, 300}, 0},
        {"a box over the left edge", 3, {50, 120, 150, 180}, 4 + 16},
        {"a box over the right edge", 3, {150, 120, 300, 180}, 2 + 16},
        {"a box over the top edge", 3, {120, 50, 180, 150}, 1 + 64},
        {"a box across", 3, {50, 120, 300, 180}, 8 + 16},
        {"a box outside", 3, {300, 300, 400, 400}, 0},
        {"a box beside, overlapping only vertically", 6, {300, 120, 400, 180}, 0},
        {"a line inside", 2, {110, 190, 190, 110}, 10},
        {"a line on the band's edge", 2, {100, 150, 200, 150}, 2},
        {"a line across the edge", 2, {50, 150, 150, 150}, 2},
        {"a line a pixel outside, grown to the edge", 2, {201, 150, 250, 150}, 2},
        {"a line two pixels outside", 2, {202, 150, 250, 150}, 0},
        {"a point on the corner", 1, {200, 200, 0, 0}, -1},
        {"a point outside", 1, {201, 100, 150, 150}, 0},
    };
    for (const auto& c : cases) {
        DrawingObject object{};
        object.kind = c.kind;
        std::copy(c.points.begin(), c.points.end(), object.values);
        DrawingObjectShort stored{};
        stored.kind = static_cast<uint8_t>(c.kind);
        std::copy(c.points.begin(), c.points.end(), stored.values);
        // The corners come as top right and bottom left, so x is out of order and y is not. The
        // first call puts the band in order, and the second therefore starts from an ordered one.
        PanePoint first{200, 100}, second{100, 200};
        EXPECT_EQ(ISOBJECTINRUBBERBANDLONG(&object, &first, &second), c.expected) << c.name;
        EXPECT_EQ(ISOBJECTINRUBBERBAND(&stored, &first, &second), c.expected) << c.name;
        EXPECT_EQ((std::array{first.x, first.y, second.x, second.y}), (std::array{100, 100, 200, 200}))
            << "the band is put in order in place";
    }
}

// 1 a box inside the band, 2 a box around it, 3 a line inside, 4 a locked
// box inside, 5 and 6 group 7 (only 5 inside), 7 the group container
// inside, 8 a box outside.
const std::vector<Object> kBandObjects{
    {3, {120, 120, 180, 180}}, {3, {50, 50, 300, 300}},          {2, {110, 110, 190, 190}},
    {3, {130, 170, 140, 180}, 0, 0, kLocked},                       {3, {130, 130, 140, 140}, 0, 7},
    {3, {400, 400, 450, 450}, 0, 7},                                 {3, {100, 100, 200, 200}, 4, -1},
    {3, {300, 300, 400, 400}}};

// With mode 1 and locked objects left out, objects 1, 3 and 5 are taken for their position, and 6
// follows 5 through group 7 although it lies outside, which makes 4. The container keeps status 4
// and is not counted. Mode 2 takes the line, which gets status 1 instead of 2 because nothing else
// is selected with it.
TEST(RubberBandSelection, SelectsWhatTheModeTakes) {
    const struct {
        const char* name;
        std::vector<Object> objects;
        int32_t mode, skipLocked, expected;
        // An object that already had status 1 is counted and changes to 2 when another joins it,
        // whereas one that already had status 2 adds nothing to the count.
        std::vector<int32_t> statuses;
    } cases[] = {
        {"mode 1 leaving locked objects out", kBandObjects, 1, 1, 4, {2, 0, 2, 0, 2, 2, 4, 0}},
        {"mode 1 with locked objects", kBandObjects, 1, 0, 5, {2, 0, 2, 2, 2, 2, 4, 0}},
        {"mode 2 takes a line wholly inside alone", kBandObjects, 2, 1, 1, {0, 0, 1, 0, 0, 0, 4, 0}},
        {"mode 0 takes nothing", kBandObjects, 0, 0, 0, {0, 0, 0, 0, 0, 0, 4, 0}},
        {"a lone object takes the handles", {{3, {120, 120, 180, 180}}}, 1, 0, 1, {1}},
        {"a group of one keeps status 2", {{3, {120, 120, 180, 180}, 0, 3}}, 1, 0, 1, {2}},
        {"an object already of status 2 is not counted", {{3, {120, 120, 180, 180}, 2}}, 1, 0, 0, {2}},
        {"a selected object joins", {{3, {120, 120, 180, 180}, 1}, {3, {130, 130, 140, 140}}}, 1, 0, 2, {2, 2}},
    };
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    // The table id is fetched once and has to stay valid while setObjects sizes the set again for
    // each case.
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    for (const auto& c : cases) {
        setObjects(0, c.objects);
        PanePoint first{200, 200}, second{100, 100};
        EXPECT_EQ(SETOBJECTSINRUBBERBAND(table, &first, &second, c.mode, c.skipLocked), c.expected) << c.name;
        EXPECT_EQ(statuses(0), c.statuses) << c.name;
    }
    PanePoint first{100, 100}, second{200, 200};
    EXPECT_EQ(SETOBJECTSINRUBBERBAND(9999, &first, &second, 1, 0), 0) << "an unknown table";
}

// Object 1 is anchored at 120 to 180 and then moved to 1000, outside the band, so it can be
// selected only if the procedure first places it from its grid reference. Object 2 is left out as
// locked, yet in set 1 a locked box is taken with the same arguments.
TEST(RubberBandSelection, TheProcedurePlacesTheDrawingLayerFirstAndTakesLockedMultiCellObjects) {
    DiagramFixture diagram;
    setObjects(0, {{3, {120, 120, 180, 180}}, {3, {130, 130, 140, 140}, 0, 0, kLocked}}, true);
    // Reading the record back and changing just its values returns the other fields as anchoring
    // left them.
    DrawingObject moved{};
    GETDRAWINGOBJECTSTRUCTURE(0, 1, &moved);
    std::fill(moved.values, moved.values + 4, 1000);
    SETDRAWINGOBJECTSTRUCTURE(0, 1, &moved);
    SETLASTWINDOWUSEDINDEX(0);
    PanePoint first{100, 100}, second{200, 200};
    EXPECT_EQ(SETOBJECTSINRUBBERBANDPROCEDURE(0, &first, &second, 1, 1), 1);
    EXPECT_EQ(statuses(0), (std::vector{1, 0})) << "placed from its grid reference again";

    setObjects(1, {{3, {120, 120, 180, 180}, 0, 0, kLocked}, {3, {300, 300, 400, 400}}});
    EXPECT_EQ(SETOBJECTSINRUBBERBANDPROCEDURE(1, &first, &second, 1, 1), 1);
    EXPECT_EQ(statuses(1), (std::vector{1, 0}));
    EXPECT_EQ(SETOBJECTSINRUBBERBANDPROCEDURE(2, &first, &second, 1, 0), 0);
}

// Counting goes by each object's own position: 1, 3 and 5 are unlocked and 4 is locked, 4 in all.
// Object 6 is not added for its group, so selecting with locked objects gives 5 where this gives
// 4.
TEST(RubberBandCounts, CountsLockedAndUnlockedObjectsApart) {
    DiagramFixture diagram;
    setObjects(0, kBandObjects, true);
    const struct {
        const char* name;
        int32_t pane, mode;
        std::array<int32_t, 3> expected;  // total, unlocked, locked
    } cases[] = {
        {"mode 1", 0, 1, {4, 3, 1}},
        {"mode 2", 0, 2, {1, 1, 0}},
        {"no such pane", 3, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        PanePoint first{100, 200}, second{200, 100};
        // The -1 values show that all three counts are written, even for a pane that does not
        // exist.
        std::array<int32_t, 3> counts{-1, -1, -1};
        counts[0] = GETTOTALOBJECTSINRUBBERBAND(c.pane, &first, &second, c.mode, &counts[1], &counts[2]);
        EXPECT_EQ(counts, c.expected) << c.name;
    }
    EXPECT_EQ(statuses(0), (std::vector{0, 0, 0, 0, 0, 0, 4, 0})) << "counting selects nothing";
}

// The whole diagram gives 4 rungs times 5 columns times 2 sides, 40, so the horizontal and the
// vertical box of one grid position count apart.
TEST(RubberBandCells, CountsTheSymbolBoxesTheBandMeets) {
    DiagramFixture diagram;  // 4 rungs, 5 columns
    const PaneRect box = diagram.symbolBox(2, 1, 3);
    const struct {
        const char* name;
        int32_t pane;
        PanePoint first, second;
        int32_t expected;
    } cases[] = {
        {"one symbol box", 0, {box.left, box.top}, {box.right, box.bottom}, 1},
        {"the same given backwards", 0, {box.right, box.bottom}, {box.left, box.top}, 1},
        {"the whole diagram", 0, {0, 0}, {diagram.width(), diagram.height()}, 4 * 5 * 2},
        {"left of and above the grid", 0, {0, 0}, {10, 10}, 0},
        {"no such pane", 4, {0, 0}, {diagram.width(), diagram.height()}, 0},
    };
    for (const auto& c : cases) {
        PanePoint first = c.first, second = c.second;
        EXPECT_EQ(GETTOTALCELLSINRUBBERBAND(c.pane, &first, &second), c.expected) << c.name;
        EXPECT_LE(first.x, second.x) << c.name;
        EXPECT_LE(first.y, second.y) << c.name;
    }
}

TEST(RubberBandCells, TheBoxOverFourCells) {
    DiagramFixture diagram;
    // Four triples of rung, side and column. The second, 3, 1, 1, sets the left and bottom edges
    // and the third, 2, 1, 4, the right one.
    const int32_t cells[12] = {1, 1, 2, 3, 1, 1, 2, 1, 4, 1, 0, 3};
    PanePoint topLeft{}, bottomRight{};
    GETCELLSBOUNDINGRECT(cells, &topLeft, &bottomRight);
    const PaneRect upper = diagram.symbolBox(1, 1, 2), lower = diagram.symbolBox(3, 1, 1);
    const PaneRect right = diagram.symbolBox(2, 1, 4), vertical = diagram.symbolBox(1, 0, 3);
    EXPECT_EQ(topLeft.x, lower.left);
    // The first and last cells are both on rung 1 but on different sides, so the higher of their
    // two tops counts, whichever that is.
    EXPECT_EQ(topLeft.y, std::min(upper.top, vertical.top));
    EXPECT_EQ(bottomRight.x, right.right);
    EXPECT_EQ(bottomRight.y, lower.bottom);
}

} // namespace
