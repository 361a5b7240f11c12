// Finding and counting drawing objects by status, the locked state of the
// selection, the selection a click makes and the resize handles with what a
// point hits on them, through their exports.

#include "tests/engine/geometry/geometry_fixture.h"
#include "tr10.h"
#include "tr10/drawing_groups.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace drawing_selection_test {

namespace {

// Group and option bits default to 0, so {16} stands for an ungrouped, unlocked object of status
// 16 and {4, -1} for the container of a selection.
struct Object {
    int32_t status;
    int32_t group = 0;
    int32_t optionBits = 0;
};

// The drawing layer lives in the engine and not in the fixture, so each test first runs LIBMAIN
// and then fills the layer it needs with setObjects.
class DrawingSelection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Element i of the list becomes object i + 1, because the engine numbers objects from 1 and
    // keeps 0 for "none". The kind stays 3, a box, since these tests vary status, group and option
    // bits.
    static void setObjects(const std::vector<Object>& objects) {
        // The array is sized before any record is stored. A failed ASSERT here leaves this helper
        // only; the test that called it still goes on.
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, static_cast<int32_t>(objects.size())), 1);
        for (size_t i = 0; i < objects.size(); ++i) {
            DrawingObject record{};
            record.kind = 3;
            record.status = objects[i].status;
            record.group = objects[i].group;
            record.optionBits = objects[i].optionBits;
            SETDRAWINGOBJECTSTRUCTURE(0, static_cast<int32_t>(i + 1), &record);
        }
    }
};

// The search returns the number of the first object that shares a bit with the mask, or 0. A start
// of 0 or below means the end from which the search sets out. With start -3 and backwards it
// begins at object 6, finds no bit of mask 3 in statuses 4 and 16, and stops at object 4 with
// status 1.
TEST_F(DrawingSelection, FindsTheFirstObjectWithAStatusBitFromTheStart) {
    //           1       2          3          4          5       6
    setObjects({{0}, {2, 3}, {2, 3}, {1}, {16}, {4, -1}});
    // The search takes a table number and not a pointer; a number that names no table, such as 999
    // below, gives 0.
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    const struct {
        const char* name;
        // A positive start is itself examined unless it is grouped. Objects 2 and 3 share group 3,
        // so starting at 2 skips both and gives 4, while going backwards from 3 leaves object 1
        // with status 0, hence 0. The container, in group -1, gives 0 as a start although its own
        // status 4 is in the mask.
        int32_t count, start, mask, backwards, expected;
    } cases[] = {
        {"from the first", 6, 0, 1 | 2, 0, 2},
        {"from the last", 6, -3, 1 | 2, 1, 4},
        {"the start itself when ungrouped", 6, 4, 1, 0, 4},
        {"a grouped start skips its group", 6, 2, 1 | 2, 0, 4},
        {"backwards past the group", 6, 3, 1 | 2 | 16, 1, 0},
        {"from the container nothing", 6, 6, 4, 0, 0},
        {"edit mode", 6, 0, 16, 0, 5},
        {"no further than the count", 3, 0, 16, 0, 0},
        {"a count past the table stops at its end", 99, 0, 4, 0, 6},
        {"a start past the table", 6, 7, 1, 1, 0},
        {"no bit in common", 6, 0, 8, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FINDOBJECTWITHSTATUS(table, c.count, c.start, c.mask, c.backwards), c.expected) << c.name;
    }
    EXPECT_EQ(FINDOBJECTWITHSTATUS(999, 6, 0, 1, 0), 0) << "unknown table";
}

// Object n is element n of the lent array, so element 0 is no object. Status 1 in element 2 is
// found as object 2 with a count of 2, and with a count of 1 the search ends before it.
TEST_F(DrawingSelection, FindsInALentArrayWithinItsCount) {
    std::array<DrawingObjectShort, 3> lent{};
    lent[2].status = 1;
    const int32_t table = GETSYMBOLDRAWEDITARRAYPTR(lent.data());
    EXPECT_EQ(FINDOBJECTWITHSTATUS(table, 2, 0, 1, 0), 2);
    EXPECT_EQ(FINDOBJECTWITHSTATUS(table, 1, 0, 1, 0), 0);
}

// Bit 1 of the option bits is the lock. The answer is -1 without a selection, otherwise 0 or 1
// from the lowest-numbered object of status 1 or 2.
TEST_F(DrawingSelection, TheSelectionIsLockedAsItsFirstSelectedObject) {
    // Objects in edit mode (16) and the container (4) do not count as selected here, even with
    // their lock bit set.
    setObjects({{0, 0, 1}, {16, 0, 1}, {4, -1, 1}});
    EXPECT_EQ(GETDOHIGHLIGHTEDOBJECTSLOCKED(), -1) << "nothing selected";
    // Objects 2 and 3 are both selected and disagree; the unlocked object 2 comes first and
    // decides.
    setObjects({{0, 0, 1}, {2, 0, 0}, {2, 0, 1}});
    EXPECT_EQ(GETDOHIGHLIGHTEDOBJECTSLOCKED(), 0);
    // Option bits 3 must come back as 1: the lock bit is picked out of the value, not passed on
    // whole.
    setObjects({{1, 0, 3}});
    EXPECT_EQ(GETDOHIGHLIGHTEDOBJECTSLOCKED(), 1);
}

using Enabled = std::array<int32_t, 9>;

// The top-left corner is fixed at (100, 50), so callers give a size instead of a second corner.
// The two 8s are the same in each case, and the expected results hold for them.
ResizeHandles handlesOf(int32_t kind, int32_t width, int32_t height, int32_t container = 0, int32_t locked = 0) {
    ResizeHandles handles{};
    GETRESIZEHANDLEXYS(&handles, kind, 100, 50, 100 + width, 50 + height, 8, 8, container, locked);
    return handles;
}

// A plain array member cannot be compared by value, so it is copied into a std::array, which
// EXPECT_EQ compares and prints entry by entry.
Enabled enabledOf(const ResizeHandles& handles) {
    Enabled enabled{};
    std::copy(std::begin(handles.enabled), std::end(handles.enabled), enabled.begin());
    return enabled;
}

// Handles 1 to 4 are the corners and 5 to 8 the middles of the top, right, bottom and left edges.
// An edge shorter than 16 pixels loses its middle handle: a width of 15 turns off 5 and 7, a
// height of 15 turns off 6 and 8. A line keeps its two ends, 1 and 3, and a point keeps 1.
TEST_F(DrawingSelection, HandlesByKindSizeAndLock) {
    const struct {
        const char* name;
        ResizeHandles handles;
        // The index is the handle number, so entry 0 stays 0. Kind 15, a lock or the container
        // flag leaves the four corners and no edge middles, whatever the size.
        Enabled expected;
    } cases[] = {
        {"point", handlesOf(1, 40, 40), {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"line", handlesOf(2, 40, 40), {0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"square box", handlesOf(15, 40, 40), {0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"box 16 wide and high", handlesOf(3, 16, 17), {0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"box 15 wide", handlesOf(3, 15, 40), {0, 1, 1, 1, 1, 0, 1, 0, 1}},
        {"box 15 high", handlesOf(10, 40, 15), {0, 1, 1, 1, 1, 1, 0, 1, 0}},
        {"locked", handlesOf(3, 40, 40, 0, 1), {0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {"container", handlesOf(3, 40, 40, 1, 0), {0, 1, 1, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(enabledOf(c.handles), c.expected) << c.name;
}

// Left and top belong to the box, right and bottom do not. Handle 1 at (100, 50) runs from 97 up
// to but not including 104, which is seven pixels with the point in the middle.
TEST_F(DrawingSelection, EachHandleIsASevenPixelBoxAroundItsPoint) {
    const ResizeHandles handles = handlesOf(3, 41, 21);  // (100, 50) - (141, 71), half sizes 20 and 10
    // Corners go clockwise from the top left, then edge middles clockwise from the top. The halves
    // are cut to whole pixels: 41 / 2 gives 20 and x = 120, 21 / 2 gives 10 and y = 60.
    const std::array<std::array<int32_t, 2>, 9> points{{{0, 0}, {100, 50}, {141, 50}, {141, 71}, {100, 71},
                                                        {120, 50}, {141, 60}, {120, 71}, {100, 60}}};
    for (size_t n = 1; n <= 8; ++n) {
        const PaneRect& r = handles.rects[n];
        const auto [x, y] = points[n];
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{x - 3, y - 3, x + 4, y + 4})) << n;
    }
    EXPECT_EQ(handles.rects[0].right, 0) << "entry 0 unused";
}

// The result is a handle number from 1 to 8, 9 for a hit inside the object, or 0. Handles answer
// for an object selected alone (status 1). One of several (status 2) gives 0 even inside, and the
// container (status 4) gives 9 inside but no handle number.
TEST_F(DrawingSelection, HotSpotsByStatusKindAndEdge) {
    const ResizeHandles box = handlesOf(3, 40, 20);  // (100, 50) - (140, 70)
    const ResizeHandles point = handlesOf(1, 0, 0);
    // A record with just kind and status is enough, because the positions come from the handle
    // rectangles.
    const auto object = [](int32_t kind, int32_t status) {
        DrawingObject record{};
        record.kind = kind;
        record.status = status;
        return record;
    };
    const struct {
        const char* name;
        const ResizeHandles& handles;
        DrawingObject object;
        // Scroll is added to the point before the test: x = 87 with scroll 10 is 97, the left edge
        // of handle 1. Handle 3 around (140, 70) ends before y = 74, so (143, 73) hits it and
        // (143, 74) misses. A point object answers 9 instead of 1, and its right and bottom edges
        // count: 104 is a hit, 105 is not.
        int32_t x, y, scrollX, off, expected;
    } cases[] = {
        {"top-left box, left and top edges", box, object(3, 1), 97, 47, 0, 0, 1},
        {"right edge of handle 1 excluded, inside", box, object(3, 1), 104, 53, 0, 0, 9},
        {"bottom-right handle", box, object(3, 1), 143, 73, 0, 0, 3},
        {"bottom-right handle's bottom edge excluded", box, object(3, 1), 143, 74, 0, 0, 0},
        {"top middle", box, object(3, 1), 120, 50, 0, 0, 5},
        {"left middle", box, object(3, 1), 100, 60, 0, 0, 8},
        {"inside", box, object(3, 1), 130, 65, 0, 0, 9},
        {"outside", box, object(3, 1), 150, 60, 0, 0, 0},
        {"scrolled", box, object(3, 1), 87, 47, 10, 0, 1},
        {"off flag", box, object(3, 1), 97, 47, 0, 1, 0},
        {"one of several", box, object(3, 2), 130, 65, 0, 0, 0},
        {"container inside, never a handle", box, object(3, 4), 97 + 3, 47 + 3, 0, 0, 9},
        {"container on its handle outside the box", box, object(3, 4), 97, 47, 0, 0, 0},
        {"point, right and bottom edges included", point, object(1, 1), 104, 54, 0, 0, 9},
        {"point, outside its handle", point, object(1, 1), 105, 50, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GETRESIZEHANDLEHOTSPOT(&c.handles, c.x, c.y, &c.object, 0, c.scrollX, 0, c.off), c.expected)
            << c.name;
    }
}

TEST_F(DrawingSelection, CountsResetsAndScansWithExclusions) {
    setObjects({{1}, {2}, {2, 3}, {16}, {0}, {4, -1}});
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    // Objects 1, 2 and 3 count; edit mode (16) and the container (4) do not.
    EXPECT_EQ(GETTOTALDORESIZEFLAGSSET(), 3);
    EXPECT_EQ(GETTOTALRESIZEFLAGSSET(table, 2), 2) << "no further than the count";
    // The list is read from entry 1, so the leading 0 is a filler. A list count of 2 excludes
    // objects 1 and 3, a list count of 1 just object 1.
    const std::array<int32_t, 3> excluded{0, 1, 3};  // entries 1 and 2
    EXPECT_EQ(FINDOBJECTWITHSTATUSEXCLUDE(table, 6, 0, 1 | 2, excluded.data(), 2, 0), 2);
    // Object 3 is returned although it is a grouped start; FINDOBJECTWITHSTATUS would have skipped
    // its whole group.
    EXPECT_EQ(FINDOBJECTWITHSTATUSEXCLUDE(table, 6, 3, 1 | 2, excluded.data(), 1, 0), 3) << "no group rule";
    // Backwards from the end, object 3 matches first but is excluded, so the search goes on to 2.
    EXPECT_EQ(FINDOBJECTWITHSTATUSEXCLUDE(table, 6, 0, 2, excluded.data(), 2, 1), 2);
    EXPECT_EQ(FINDOBJECTWITHSTATUSEXCLUDE(table, 6, 0, 1, nullptr, 5, 0), 1) << "no list";
    // The reset clears statuses 1, 2 and 16 but leaves the container its 4, so it does not remove
    // the container from the layer.
    RESETALLRESIZEFLAGSTOOFF(table, 6);
    std::vector<int32_t> statuses;
    for (int32_t n = 1; n <= 6; ++n) statuses.push_back(GETDRAWINGOBJECTSTATUS(0, n));
    EXPECT_EQ(statuses, (std::vector<int32_t>{0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(GETTOTALDORESIZEFLAGSSET(), 0);
}

// The click machine on a small layer: 1 and 2 plain boxes, 3 a locked box,
// 4 a text box, 5 a locked text box, 6 and 7 the members of group 5.
using Statuses = std::array<int32_t, 7>;

// One click on a given layer and the statuses it must leave in objects 1 to 7.
struct Click {
    const char* name;
    Statuses before;
    // The sign of the hit tells where the object was struck: 4 is its outline, -4 its inside. The
    // locked value is the state of the selection before the click, in the form
    // GETDOHIGHLIGHTEDOBJECTSLOCKED gives it: -1 for none, 0 for unlocked, 1 for locked.
    int32_t hit, toggle, button, lockedValue;
    // In these cases -1 comes back when a toggle takes away the last selected object, and 0
    // otherwise, even if the click changed nothing.
    int32_t result;
    Statuses after;
};

class SelectionClicks : public geometry_testing::GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        // Objects and the container are anchored to grid cells, so a diagram has to exist before
        // setLayer runs.
        setUpDiagram(6, 6);
        SETSCREENZOOMVALUE(0, 1.0f);
    }

    static void setLayer(const Statuses& statuses) {
        const struct {
            int32_t kind, optionBits, group;
        } objects[] = {{3, 0, 0}, {3, 0, 0}, {3, 1, 0}, {10, 0, 0}, {10, 1, 0}, {3, 0, 5}, {3, 0, 5}};
        ASSERT_EQ(SIZEDRAWINGOBJECTARRAY(0, 7), 1);
        for (int32_t n = 1; n <= 7; ++n) {
            DrawingObject record{};
            const auto& object = objects[n - 1];
            record.kind = object.kind;
            record.optionBits = object.optionBits;
            record.group = object.group;
            record.status = statuses[static_cast<size_t>(n - 1)];
            // The boxes are 30 wide and 40 apart, so they do not overlap: object 1 spans 140 to
            // 170 and object 7 spans 380 to 410.
            const int32_t x = 100 + 40 * n;
            record.values[0] = x;
            record.values[1] = 120;
            record.values[2] = x + 30;
            record.values[3] = 150;
            SETDRAWINGOBJECTSTRUCTURE(0, n, &record);
            // The grid reference is worked out by object number, so the record must already be in
            // the array.
            SETDRAWINGOBJECTGRIDREFERENCEVALUESBYOBJECTNUM(0, n);
        }
        // This comes after the seven objects so that a layer starting with several selected ones
        // already has its container in last place, as expectInvariant demands.
        CREATEDOGROUPCONTAINER(0);
    }

    static Statuses statuses() {
        Statuses result{};
        // Just the seven fixed objects are read; a container would be number 8 and is left to
        // expectInvariant.
        for (int32_t n = 1; n <= 7; ++n) result[static_cast<size_t>(n - 1)] = GETDRAWINGOBJECTSTATUS(0, n);
        return result;
    }

    // Nothing selected; or one object of status 1 and none of 2; or two or
    // more of status 2 and one container, last.
    static void expectInvariant(const char* name) {
        // The count comes from the engine and not from the constant 7, because a container adds an
        // eighth object.
        const int32_t count = GETUBDRAWINGOBJECTS(0);
        int32_t ones = 0, twos = 0, containers = 0;
        for (int32_t n = 1; n <= count; ++n) {
            const int32_t status = GETDRAWINGOBJECTSTATUS(0, n);
            // The statuses are compared as whole values, not as bits. An object in edit mode (16)
            // falls in none of the three counts, so such a layer passes as one with nothing
            // selected.
            ones += status == 1;
            twos += status == 2;
            containers += status == 4;
        }
        if (twos > 0) {
            EXPECT_TRUE(twos >= 2 && ones == 0 && containers == 1) << name;
            EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, count), 4) << name << ": the container lies last";
        } else {
            EXPECT_TRUE(ones <= 1 && containers == 0) << name;
        }
    }
};

TEST_F(SelectionClicks, EachClickLeavesAValidSelection) {
    const Statuses none{};
    // Status 1 means selected alone and 2 one of several, so a toggle may also rewrite objects it
    // did not hit: {2, 2} with object 2 toggled off leaves {1, 0}, and {1, 0} with object 2
    // toggled on gives {2, 2}. A group enters or leaves as a whole, and an object joins only a
    // selection with the same lock.
    const Click cases[] = {
        {"plain click selects alone", none, 1, 0, 1, -1, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"plain click replaces", {0, 2, 2, 0, 0, 0, 0}, -1, 0, 1, 0, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"toggling the only one off", {1, 0, 0, 0, 0, 0, 0}, 1, 1, 1, 0, -1, none},
        {"toggling one of two off", {2, 2, 0, 0, 0, 0, 0}, 2, 1, 1, 0, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"toggling one of three off", {2, 2, 2, 0, 0, 0, 0}, 2, 1, 1, 0, 0, {2, 0, 2, 0, 0, 0, 0}},
        {"toggling a second one on", {1, 0, 0, 0, 0, 0, 0}, 2, 1, 1, 0, 0, {2, 2, 0, 0, 0, 0, 0}},
        {"a locked one does not join", {1, 0, 0, 0, 0, 0, 0}, 3, 1, 1, 0, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"nor an unlocked one a locked selection", {0, 0, 1, 0, 0, 0, 0}, 1, 1, 1, 1, 0, {0, 0, 1, 0, 0, 0, 0}},
        {"locked joins locked", {0, 0, 1, 0, 0, 0, 0}, -5, 1, 1, 1, 0, {0, 0, 2, 0, 2, 0, 0}},
        {"a group member brings its group", none, 6, 0, 1, -1, 0, {0, 0, 0, 0, 0, 2, 2}},
        {"a group joins by toggle", {1, 0, 0, 0, 0, 0, 0}, -7, 1, 1, 0, 0, {2, 0, 0, 0, 0, 2, 2}},
        {"toggling a group off", {0, 0, 0, 0, 0, 2, 2}, 7, 1, 1, 0, -1, none},
        {"inside a text box: edit mode", none, -4, 0, 1, -1, 0, {0, 0, 0, 16, 0, 0, 0}},
        {"inside a locked text box: nothing", none, -5, 0, 1, -1, 0, none},
        {"right button inside a text box", none, -4, 0, 2, -1, 0, {0, 0, 0, 1, 0, 0, 0}},
        {"text box outline", none, 4, 0, 1, -1, 0, {0, 0, 0, 1, 0, 0, 0}},
        {"toggled inside a text box", none, -4, 1, 1, -1, 0, {0, 0, 0, 1, 0, 0, 0}},
        {"the next plain click ends edit mode", {0, 0, 0, 16, 0, 0, 0}, 1, 0, 1, -1, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"a hit outside the table", {2, 2, 0, 0, 0, 0, 0}, 99, 1, 1, 0, 0, {2, 2, 0, 0, 0, 0, 0}},
    };
    for (const Click& c : cases) {
        // The layer is rebuilt for each case, so neither statuses nor a container carry over from
        // the click before.
        setLayer(c.before);
        EXPECT_EQ(SETDORESIZEHANDLES(0, c.hit, c.toggle, c.button, c.lockedValue), c.result) << c.name;
        EXPECT_EQ(statuses(), c.after) << c.name;
        expectInvariant(c.name);
    }
}

TEST_F(SelectionClicks, TheContainerBoundsTheSelectionAndIsAnchored) {
    setLayer({1, 0, 0, 0, 0, 0, 0});
    // Object 6 brings in object 7 of its group, so three objects end up selected and the container
    // becomes number 8.
    ASSERT_EQ(SETDORESIZEHANDLES(0, 6, 1, 1, 0), 0);
    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 8);
    DrawingObject container{};
    GETDRAWINGOBJECTSTRUCTURE(0, 8, &container);
    EXPECT_EQ((std::array{container.kind, container.group, container.optionBits}), (std::array{3, -1, 0}));
    // The bounds run from the left of object 1 (140) to the right of object 7 (410); objects 2 to
    // 5 lie between but are not selected.
    EXPECT_EQ((std::array{container.values[0], container.values[1], container.values[2], container.values[3]}),
              (std::array{140, 120, 410, 150}));
    GridReference reference{};
    GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(8, &reference);
    EXPECT_GT(reference.rungs[0], 0) << "anchored to a cell";
    // Deleting shortens the array from 8 to 7; the second call finds no container and must not
    // take object 7 instead.
    DELETEDOGROUPCONTAINER();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 7);
    DELETEDOGROUPCONTAINER();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 7) << "no container: nothing changes";
}

} // namespace

} // namespace drawing_selection_test
