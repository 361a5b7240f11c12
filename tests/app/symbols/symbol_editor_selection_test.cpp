// The symbol editor's selection: clicks with and without Shift, the group
// container's box and place, and the object found under a unit.

#include "app/symbols/symbol_editor_selection.h"

#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/scratch_picture.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "tests/app/base/library_workplace.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace symbol_editor_selection_test {

using symbols::SymbolEditorState;

// A short name for the status that marks the container, an extra entry in the working list that
// stands for the whole group.
constexpr int16_t kContainer = tr10::kObjectGroupContainer;

// Builds an unselected object of picture list 0. The points are stored as given, without sorting,
// so a caller that wants a box passes its upper left corner first. The tenth value, the line
// width, is 1.
DrawingObjectShort objectOf(uint8_t kind, PanePoint first, PanePoint second, int16_t frame = 1) {
    DrawingObjectShort object{};
    object.group = frame;
    object.kind = kind;
    object.values[0] = static_cast<int16_t>(first.x);
    object.values[1] = static_cast<int16_t>(first.y);
    object.values[2] = static_cast<int16_t>(second.x);
    object.values[3] = static_cast<int16_t>(second.y);
    object.values[9] = 1;
    return object;
}

// Gives the tests fresh tables and a scratch picture, the surface that the hit test draws on.
// Selection state lives in the status of each working object, so the helpers read the list itself.
class SymbolEditorSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        library_tests::startEngine();
        symbols::SizeSymbolEditorTables();
        // Comes before the picture box is made, because Qt needs its application object before any
        // widget is constructed.
        testing_support::ensureWidgetApplication();
        m_scratch = std::make_unique<PictureBox>(2, nullptr);
        // The program holds a plain pointer while the fixture keeps ownership, so the pointer must
        // not outlive m_scratch.
        shell::Program().windows.ScratchPicture = m_scratch.get();
        shell::ResetScratchPicture();
    }
    // Runs before the fixture's members are destroyed, so the program never points at a deleted
    // picture.
    void TearDown() override { shell::Program().windows.ScratchPicture = nullptr; }

    SymbolEditorState& state() { return symbols::EditorState(); }
    int32_t add(const DrawingObjectShort& object) { return symbols::AppendWorkingObject(state(), object); }
    // The statuses of objects 1..n, the container left out.
    std::vector<int16_t> statuses() {
        std::vector<int16_t> result;
        // Starts at 1, since entry 0 is not a drawn object.
        for (size_t n = 1; n < state().working.size(); ++n) {
            if (state().working[n].status != kContainer) result.push_back(state().working[n].status);
        }
        return result;
    }
    int32_t containers() {
        return static_cast<int32_t>(std::count_if(state().working.begin(), state().working.end(),
                                                  [](const DrawingObjectShort& o) { return o.status == kContainer; }));
    }
    // Returns the index of the object hit, or 0 when there is none.
    int32_t hitAt(int32_t x, int32_t y, int32_t frame = 1) { return symbols::HitTestObject(state(), frame, {x, y}); }

    std::unique_ptr<PictureBox> m_scratch;
};

// Statuses in the rows: 0 is not selected, 1 the current object, 2 a member of a group and 8 an
// object being dragged. A group needs two members, so when a Shift-click takes one of two away,
// the one left goes from 2 back to 1.
TEST_F(SymbolEditorSelectionTest, ClicksWithAndWithoutShiftSetTheStatusesAndKeepTheContainerInStep) {
    struct Case {
        const char* name;
        std::vector<int16_t> before;
        int32_t clicked;
        bool shift;
        std::vector<int16_t> after;
    };
    const Case cases[] = {
        {"nothing selected: a click makes it current", {0, 0, 0}, 2, false, {0, 1, 0}},
        {"nothing selected: a Shift-click makes it current too", {0, 0, 0}, 2, true, {0, 1, 0}},
        {"a click on another moves the selection", {1, 0, 0}, 3, false, {0, 0, 1}},
        {"a Shift-click on another makes a group of both", {1, 0, 0}, 3, true, {2, 0, 2}},
        {"a Shift-click on one more joins the group", {2, 2, 0}, 3, true, {2, 2, 2}},
        {"a Shift-click on the only other selected one leaves the first current", {2, 2, 0}, 2, true, {1, 0, 0}},
        {"a Shift-click on one of three leaves a group of two", {2, 2, 2}, 1, true, {0, 2, 2}},
        {"a click on a member ends the group", {2, 2, 2}, 2, false, {0, 1, 0}},
        {"a Shift-click on the current object leaves nothing selected", {0, 1, 0}, 2, true, {0, 0, 0}},
        {"a Shift-click on a dragged object leaves it alone", {1, 8, 0}, 2, true, {1, 8, 0}},
    };
    for (const Case& c : cases) {
        // The rows share one state, so the list is emptied before each of them.
        symbols::SizeSymbolEditorTables();
        for (size_t n = 0; n < c.before.size(); ++n) {
            DrawingObjectShort object = objectOf(4, {2 * static_cast<int32_t>(n), 1}, {20, 20});
            object.status = c.before[n];
            add(object);
        }
        // Puts a container behind rows that start with a group, as it would be in use. The click
        // then has to drop or rebuild it and not just add one.
        symbols::BuildGroupContainer(state());
        symbols::SelectObjectAt(state(), c.clicked, c.shift);
        EXPECT_EQ(statuses(), c.after) << c.name;
        // Counted from the expected statuses: two or more members call for exactly one container,
        // fewer for none.
        const auto grouped = std::count(c.after.begin(), c.after.end(), tr10::kObjectOneOfSeveralSelected);
        EXPECT_EQ(containers(), grouped >= 2 ? 1 : 0) << c.name;
        if (grouped >= 2) {
            EXPECT_EQ(state().working.back().status, kContainer) << c.name << ": the container is last";
        }
        // The container and a dragged object don't count as selected, so the row {1, 8, 0} gives
        // 1.
        EXPECT_EQ(symbols::SelectedObjectCount(state()), std::count_if(c.after.begin(), c.after.end(), [](int16_t s) {
                      return s == 1 || s == 2;
                  })) << c.name;
    }
}

TEST_F(SymbolEditorSelectionTest, TheContainerSpansTheGroupsPointsAndTheEngineFindsItLast) {
    DrawingObjectShort box = objectOf(3, {2, 3}, {8, 9});
    DrawingObjectShort line = objectOf(2, {20, 25}, {10, 4});
    DrawingObjectShort dot = objectOf(1, {28, 1}, {29, 30});
    DrawingObjectShort outside = objectOf(4, {0, 0}, {30, 30});
    // The unfilled status of "outside" matters: it reaches from (0,0) to (30,30) and would stretch
    // the container if objects outside the group were included.
    for (DrawingObjectShort* member : {&box, &line, &dot}) member->status = tr10::kObjectOneOfSeveralSelected;
    add(box);
    add(outside);
    add(line);
    add(dot);
    symbols::BuildGroupContainer(state());

    // Entry 0, the four objects and the container.
    ASSERT_EQ(state().working.size(), 6u);
    const DrawingObjectShort& container = state().working.back();
    // The container belongs to no frame, so -1 stands where a drawn object has its frame number.
    EXPECT_EQ(container.group, -1);
    EXPECT_EQ(container.optionBits, 0);
    EXPECT_EQ(container.status, kContainer);
    // Its box runs from the smallest to the largest coordinates of the members: x from 2 (box) to
    // 28 (dot), y from 1 (dot) to 25 (line).
    EXPECT_EQ(container.kind, 3);
    // The dot's second values are not a point of it.
    EXPECT_EQ(std::vector<int16_t>(container.values, container.values + 4), (std::vector<int16_t>{2, 1, 28, 25}));
    EXPECT_EQ(symbols::CurrentEditorObject(state()), 5) << "the engine reads the list with the container";

    // Building again with the group unchanged must replace the container, not add to it.
    symbols::BuildGroupContainer(state());
    EXPECT_EQ(containers(), 1) << "never a second container";
    symbols::RemoveGroupContainer(state());
    symbols::ClearAllSelections(state());
    symbols::BuildGroupContainer(state());
    EXPECT_EQ(state().working.size(), 5u) << "no container without a group";
}

// The objects are spread out so that most units touch one of them at most. Filled kinds are hit
// anywhere inside, while an outline or a text frame is hit on its line only. Where two overlap,
// the higher index wins, as it is drawn later.
TEST_F(SymbolEditorSelectionTest, TheHitIsTheLastObjectDrawnOverTheUnit) {
    const int32_t filled = add(objectOf(4, {2, 2}, {12, 12}));
    const int32_t outline = add(objectOf(3, {16, 2}, {26, 12}));
    const int32_t text = add(objectOf(10, {2, 16}, {12, 26}));
    const int32_t line = add(objectOf(2, {16, 16}, {26, 26}));
    const int32_t dot = add(objectOf(1, {28, 28}, {0, 0}));
    // Overlaps the first filled box: the unit (11,11) lies in both, and this later one is
    // expected.
    const int32_t over = add(objectOf(6, {8, 8}, {14, 14}));
    // Covers the whole grid but in frame 2, so in frame 1 it must not turn the misses into hits.
    add(objectOf(4, {0, 0}, {30, 30}, 2));
    struct Case {
        const char* name;
        PanePoint unit;
        int32_t hit;
    };
    const Case cases[] = {
        {"a filled box inside", {4, 6}, filled},
        {"a box outline inside", {21, 7}, 0},
        {"a box outline on its line", {16, 7}, outline},
        {"a text box inside", {7, 21}, 0},
        {"a text box on its rectangle", {2, 21}, text},
        {"a line on it", {20, 20}, line},
        {"a line beside it", {20, 22}, 0},
        {"a dot on it", {28, 28}, dot},
        {"two objects: the later one", {11, 11}, over},
        {"no object of the frame", {29, 5}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(hitAt(c.unit.x, c.unit.y), c.hit) << c.name;
    // The same unit that misses in frame 1 finds the covering box, the seventh object added.
    EXPECT_EQ(hitAt(29, 5, 2), 7) << "the frame asked";
    EXPECT_EQ(m_scratch->size(), QSize(15, 15)) << "the hit-test surface is left at rest";
}

TEST_F(SymbolEditorSelectionTest, TheContainerAndTheOtherPictureListAreNeverHit) {
    DrawingObjectShort left = objectOf(4, {2, 2}, {6, 6});
    DrawingObjectShort right = objectOf(4, {20, 20}, {26, 26});
    left.status = right.status = tr10::kObjectOneOfSeveralSelected;
    add(left);
    add(right);
    DrawingObjectShort otherList = objectOf(4, {0, 0}, {30, 30});
    // A filled box over both tested units, so reading picture list 1 by mistake would give a hit
    // at either of them.
    otherList.optionBits = 1;
    add(otherList);
    symbols::BuildGroupContainer(state());
    // The container is a plain rectangle: press on its edge and inside.
    EXPECT_EQ(hitAt(2, 14), 0);
    // The container spans (2,2) to (26,26). The unit (2,14) is on its left edge and (14,14) is
    // inside, both away from the two members.
    EXPECT_EQ(hitAt(14, 14), 0);
}

TEST_F(SymbolEditorSelectionTest, DeletingTakesTheSelectedObjectsAndKeepsTheOthersInOrder) {
    const std::vector<int16_t> before = {0, 1, 0, 2, 2};
    for (size_t n = 0; n < before.size(); ++n) {
        // The first x value is the object's position in the row, which lets the survivors be told
        // apart after the indexes have shifted.
        DrawingObjectShort object = objectOf(3, {static_cast<int32_t>(n), 0}, {20, 20});
        object.status = before[n];
        add(object);
    }
    symbols::DeleteSelectedObjects(state());
    // Entry 0 and the two unselected objects, with x 0 and 2, remain. Both the current object (1)
    // and the group members (2) are removed.
    ASSERT_EQ(state().working.size(), 3u);
    EXPECT_EQ(state().working[1].values[0], 0);
    EXPECT_EQ(state().working[2].values[0], 2);
    EXPECT_EQ(symbols::SelectedObjectCount(state()), 0);
    // Index 2 held a deleted object before, so finding the new selection there shows that the
    // engine sees the list as it is now.
    state().working[2].status = 1;
    EXPECT_EQ(symbols::CurrentEditorObject(state()), 2) << "the engine reads the shortened list";
}

} // namespace symbol_editor_selection_test
