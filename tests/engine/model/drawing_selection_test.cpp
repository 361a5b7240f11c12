// Finding drawing objects by status, the locked state of the selection and
// the resize handles, through their exports.

#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Object {
    int32_t status;
    int32_t group = 0;
    int32_t optionBits = 0;
};

class DrawingSelection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    static void setObjects(const std::vector<Object>& objects) {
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

TEST_F(DrawingSelection, FindsTheFirstObjectWithAStatusBitFromTheStart) {
    //           1       2          3          4          5       6
    setObjects({{0}, {2, 3}, {2, 3}, {1}, {16}, {4, -1}});
    const int32_t table = GETDRAWINGOBJECTARRAYPTR(0);
    const struct {
        const char* name;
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

TEST_F(DrawingSelection, FindsInALentArrayWithinItsCount) {
    std::array<DrawingObjectShort, 3> lent{};
    lent[2].status = 1;
    const int32_t table = GETSYMBOLDRAWEDITARRAYPTR(lent.data());
    EXPECT_EQ(FINDOBJECTWITHSTATUS(table, 2, 0, 1, 0), 2);
    EXPECT_EQ(FINDOBJECTWITHSTATUS(table, 1, 0, 1, 0), 0);
}

TEST_F(DrawingSelection, TheSelectionIsLockedAsItsFirstSelectedObject) {
    setObjects({{0, 0, 1}, {16, 0, 1}, {4, -1, 1}});
    EXPECT_EQ(GETDOHIGHLIGHTEDOBJECTSLOCKED(), -1) << "nothing selected";
    setObjects({{0, 0, 1}, {2, 0, 0}, {2, 0, 1}});
    EXPECT_EQ(GETDOHIGHLIGHTEDOBJECTSLOCKED(), 0);
    setObjects({{1, 0, 3}});
    EXPECT_EQ(GETDOHIGHLIGHTEDOBJECTSLOCKED(), 1);
}

using Enabled = std::array<int32_t, 9>;

ResizeHandles handlesOf(int32_t kind, int32_t width, int32_t height, int32_t container = 0, int32_t locked = 0) {
    ResizeHandles handles{};
    GETRESIZEHANDLEXYS(&handles, kind, 100, 50, 100 + width, 50 + height, 8, 8, container, locked);
    return handles;
}

Enabled enabledOf(const ResizeHandles& handles) {
    Enabled enabled{};
    std::copy(std::begin(handles.enabled), std::end(handles.enabled), enabled.begin());
    return enabled;
}

TEST_F(DrawingSelection, HandlesByKindSizeAndLock) {
    const struct {
        const char* name;
        ResizeHandles handles;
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

TEST_F(DrawingSelection, EachHandleIsASevenPixelBoxAroundItsPoint) {
    const ResizeHandles handles = handlesOf(3, 41, 21);  // (100, 50) - (141, 71), half sizes 20 and 10
    const std::array<std::array<int32_t, 2>, 9> points{{{0, 0}, {100, 50}, {141, 50}, {141, 71}, {100, 71},
                                                        {120, 50}, {141, 60}, {120, 71}, {100, 60}}};
    for (size_t n = 1; n <= 8; ++n) {
        const PaneRect& r = handles.rects[n];
        const auto [x, y] = points[n];
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}), (std::array{x - 3, y - 3, x + 4, y + 4})) << n;
    }
    EXPECT_EQ(handles.rects[0].right, 0) << "entry 0 unused";
}

} // namespace
