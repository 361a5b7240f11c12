// The symbol editor's edit commands on lists built by hand: copying and
// pasting through the clipboard, the paste refusals, the drawing order, select
// all, clearing a frame, and the Edit menu's and toolbar's states.

#include "app/symbols/symbol_editor_edit.h"

#include "app/base/program_state.h"
#include "app/symbols/symbol_editor_selection.h"
#include "tests/support/symbol_editor_objects.h"
#include "tests/app/base/library_workplace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace symbol_editor_edit_test {

using symbols::SymbolEditorState;

// kCurrent marks a single selected object and kGrouped the members of a multiple selection.
// kContainer marks the extra entry appended behind them, whose box spans the members.
constexpr int16_t kCurrent = tr10::kObjectSelectedWithHandles;
constexpr int16_t kGrouped = tr10::kObjectOneOfSeveralSelected;
constexpr int16_t kContainer = tr10::kObjectGroupContainer;
// The kind numbers also serve as indexes into the array that kindNames returns.
constexpr uint8_t kDot = 1;
constexpr uint8_t kLine = 2;
constexpr uint8_t kBox = 3;
constexpr uint8_t kArc = 7;

using Box = testing_support::UnitBox;

DrawingObjectShort objectOf(uint8_t kind, Box box, int16_t frame = 1, int16_t status = 0) {
    return testing_support::EditorObject(kind, box, frame, status);
}

// Turns a point into a pair, which EXPECT_EQ can compare and print.
std::pair<int32_t, int32_t> xy(PanePoint point) { return {point.x, point.y}; }

// The corners come back in stored order, not sorted, so the first one can be the larger.
Box boxOf(const DrawingObjectShort& object) {
    return {object.values[0], object.values[1], object.values[2], object.values[3]};
}
// The working list and the clipboard are both program-wide objects, reached by reference, so what
// a test does to them is visible to the editor functions without being passed back.
class SymbolEditorEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        library_tests::startEngine();
        // Leaves the working list with only its blank entry 0, so the first object a test adds
        // gets index 1.
        symbols::SizeSymbolEditorTables();
    }

    SymbolEditorState& state() { return symbols::EditorState(); }
    shell::SymbolClipboard& clipboard() { return shell::Program().SymbolEditorClipboard; }
    // Returns the new object's index, which stays valid only until an object before it is removed
    // or exchanged.
    int32_t add(uint8_t kind, Box box, int16_t frame = 1, int16_t status = 0) {
        return symbols::AppendWorkingObject(state(), objectOf(kind, box, frame, status));
    }
    // The reference points into the working list, so use it before the list next grows or shrinks.
    const DrawingObjectShort& object(int32_t index) { return state().working[static_cast<size_t>(index)]; }
    // A group of the objects with status 2, under its container.
    void group() { symbols::BuildGroupContainer(state()); }
    std::vector<int16_t> frames() {
        std::vector<int16_t> result;
        // Skips the blank entry 0. A group container shows up as frame -1.
        for (size_t n = 1; n < state().working.size(); ++n) result.push_back(state().working[n].group);
        return result;
    }
};

TEST_F(SymbolEditorEditTest, CopyTakesTheSelectionRelativeToItsTopLeftKeepingStatusesAndNotTheContainer) {
    add(kBox, {10, 12, 14, 15}, 1, kGrouped);
    add(kLine, {3, 3, 5, 5});
    const int32_t arc = add(kArc, {20, 8, 24, 12}, 1, kGrouped);
    // An arc has two more points behind its box, in values 4 to 7. They have to move with the box:
    // less the corner (10, 8), (24, 10) becomes (14, 2) and (22, 8) becomes (12, 0).
    state().working[static_cast<size_t>(arc)].values[4] = 24;
    state().working[static_cast<size_t>(arc)].values[5] = 10;
    state().working[static_cast<size_t>(arc)].values[6] = 22;
    state().working[static_cast<size_t>(arc)].values[7] = 8;
    // The container is built from the statuses already set, so this has to follow the adding of
    // the objects.
    group();
    ASSERT_TRUE(symbols::CopySelectedDrawObjects(clipboard(), state()));
    ASSERT_EQ(clipboard().count(), 2);
    // The corner takes the smallest x from the box and the smallest y from the arc, so it is not a
    // corner of either object: (10, 12) becomes (0, 4).
    EXPECT_EQ(boxOf(clipboard().objects[1]), (Box{0, 4, 4, 7})) << "the container's corner is (10, 8)";
    EXPECT_EQ(boxOf(clipboard().objects[2]), (Box{10, 0, 14, 4}));
    EXPECT_EQ(std::vector<int16_t>(clipboard().objects[2].values + 4, clipboard().objects[2].values + 8),
              (std::vector<int16_t>{14, 2, 12, 0}));
    EXPECT_EQ(clipboard().objects[1].status, kGrouped);
    // Five entries: the blank one, the box, the line, the arc and the container.
    EXPECT_EQ(state().working.size(), 5u) << "copying changes nothing in the list";

    symbols::UnselectAll(state());
    EXPECT_FALSE(symbols::CopySelectedDrawObjects(clipboard(), state())) << "nothing current";
    EXPECT_EQ(clipboard().count(), 2) << "the clipboard kept";
}

TEST_F(SymbolEditorEditTest, ADotIsCopiedFromItsPointAndCutRemovesWhatWasCopied) {
    add(kBox, {1, 1, 4, 4});
    add(kDot, {7, 9, 0, 0}, 1, kCurrent);
    ASSERT_TRUE(symbols::EditCutObjects(clipboard(), state()));
    ASSERT_EQ(clipboard().count(), 1);
    // If the unused point (0, 0) counted, it would be the top left and the copy would stay at (7,
    // 9).
    EXPECT_EQ(boxOf(clipboard().objects[1]), (Box{0, 0, 0, 0})) << "a dot's second point is not a corner";
    EXPECT_EQ(clipboard().objects[1].status, kCurrent);
    ASSERT_EQ(state().working.size(), 2u);
    EXPECT_EQ(boxOf(object(1)), (Box{1, 1, 4, 4}));
}

TEST_F(SymbolEditorEditTest, ExtentAndOffsetClamping) {
    symbols::EditorObjectList objects(1);
    objects.push_back(objectOf(kBox, {0, 2, 5, 1}));
    objects.push_back(objectOf(kDot, {3, 9, 40, 40}));
    // The extent is the largest coordinate plus one, because coordinates are inclusive: x reaches
    // 5 in the box and y reaches 9 in the dot. The box has its y values reversed, so both corners
    // must be looked at.
    EXPECT_EQ(xy(symbols::GetDrawObjectsExtent(objects)), std::make_pair(6, 10)) << "a dot counts its first point only";
    EXPECT_EQ(xy(symbols::GetDrawObjectsExtent(symbols::EditorObjectList(1))), std::make_pair(0, 0));

    struct Case {
        const char* name;
        Box box;
        PanePoint offset, expected;
    };
    // The larger coordinate on each axis may reach 30 but not pass it. With a corner at 4, an
    // offset of 28 is cut to 30 - 4 = 26; with the first corner at (6, 5), the result is (24, 25).
    const Case cases[] = {
        {"inside", {0, 0, 4, 4}, {10, 10}, {10, 10}},
        {"second corner past the limit", {0, 0, 4, 4}, {28, 27}, {26, 26}},
        {"first corner past the limit", {6, 5, 2, 1}, {28, 27}, {24, 25}},
        {"exactly on the limit", {0, 0, 4, 4}, {26, 26}, {26, 26}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xy(symbols::ClampOffsetToBounds(objectOf(kBox, c.box), c.offset.x, c.offset.y, 30, 30)), xy(c.expected))
            << c.name;
    }
}

TEST_F(SymbolEditorEditTest, PasteIsRefusedOverTheFrameMaximumOrWiderThanTheGrid) {
    // Fills frame 1 to 199 objects. The single dot in frame 2 must not count towards that total.
    for (int n = 0; n < symbols::MaxObjectsPerFrame - 1; ++n) add(kDot, {1, 1, 0, 0});
    add(kDot, {1, 1, 0, 0}, 2);
    clipboard().objects.push_back(objectOf(kBox, {0, 0, 3, 3}));
    EXPECT_EQ(symbols::PasteRefusal(clipboard(), state()), std::nullopt) << "199 + 1 is the maximum";
    // Now 199 + 2 = 201, one over the maximum.
    clipboard().objects.push_back(objectOf(kBox, {0, 0, 3, 3}));
    EXPECT_EQ(symbols::PasteRefusal(clipboard(), state()).value_or(""),
              "Pasting the additional objects would put the total for the frame over the maximum of 200 objects. "
              "The objects cannot be added.");
    // The limit is counted for the current frame: frame 2 would hold only 1 + 2 objects. It stays
    // current for the size checks below, so the object total cannot be the reason for a refusal
    // there.
    state().currentFrame = 2;
    EXPECT_EQ(symbols::PasteRefusal(clipboard(), state()), std::nullopt) << "another frame has room";

    // A coordinate of 31 makes an extent of 32 units, one more than the grid's 31. The wording
    // depends on the clipboard's count: two objects are a group, one is an object.
    clipboard().objects[2].values[2] = 31;
    EXPECT_EQ(symbols::PasteRefusal(clipboard(), state()).value_or(""),
              "The group you are trying to paste is too large for this area.");
    clipboard().objects.pop_back();
    clipboard().objects[1].values[3] = 31;
    EXPECT_EQ(symbols::PasteRefusal(clipboard(), state()).value_or(""),
              "The object you are trying to paste is too large for this area.");
    clipboard().objects[1].values[3] = 30;
    EXPECT_EQ(symbols::PasteRefusal(clipboard(), state()), std::nullopt) << "31 units fill the grid exactly";
}

TEST_F(SymbolEditorEditTest, PastedObjectsTakeTheFrameAndTheOffsetHeldInsideTheGrid) {
    add(kBox, {1, 1, 2, 2}, 1, kCurrent);
    clipboard().objects.push_back(objectOf(kBox, {0, 0, 3, 2}, 1, kGrouped));
    clipboard().objects.push_back(objectOf(kLine, {20, 4, 26, 4}, 1, kGrouped));
    state().currentFrame = 3;
    // The returned count leaves out the container, although the list grows by three entries.
    ASSERT_EQ(symbols::PasteClipboardObjects(clipboard(), state(), {5, 2}), 2);
    ASSERT_EQ(state().working.size(), 5u) << "two objects and their container";
    EXPECT_EQ(object(1).status, 0) << "the earlier selection cleared";
    EXPECT_EQ(boxOf(object(2)), (Box{5, 2, 8, 4}));
    // Each object's offset is limited on its own: 26 + 5 would be 31, so this line moves by 4
    // while the box moves by the full 5. The distance between the two therefore shrinks by one.
    EXPECT_EQ(boxOf(object(3)), (Box{24, 6, 30, 6})) << "x offset cut so that x2 stays at 30";
    // The copies were stored with frame 1 but take the current frame, 3.
    EXPECT_EQ(frames(), (std::vector<int16_t>{1, 3, 3, -1}));
    EXPECT_EQ(object(4).status, kContainer);
    EXPECT_EQ(boxOf(object(4)), (Box{5, 2, 30, 6}));

    clipboard().clear();
    clipboard().objects.push_back(objectOf(kDot, {0, 0, 0, 0}, 1, kCurrent));
    ASSERT_EQ(symbols::PasteClipboardObjects(clipboard(), state(), {0, 0}), 1);
    // The size is the same as before because the old container is removed and the dot takes its
    // place at index 4.
    EXPECT_EQ(state().working.size(), 5u) << "the group's container went";
    EXPECT_EQ(object(4).status, kCurrent) << "a single pasted object is current";
    EXPECT_EQ(object(2).status, 0);
}

TEST_F(SymbolEditorEditTest, ForwardAndBackwardExchangeWithTheNeighbourOfTheSameFrameOnly) {
    const int32_t a = add(kBox, {1, 1, 2, 2});
    add(kBox, {3, 3, 4, 4}, 2);
    const int32_t c = add(kBox, {5, 5, 6, 6}, 1, kCurrent);
    add(kBox, {7, 7, 8, 8}, 2);
    EXPECT_EQ(symbols::FindFirstObjectInFrame(state()), a);
    EXPECT_EQ(symbols::FindLastObjectInFrame(state()), c);
    EXPECT_EQ(symbols::FindNextObjectInFrame(state(), a), c);
    // Index 0 means no such object, which works because entry 0 of the list is never a real one.
    EXPECT_EQ(symbols::FindNextObjectInFrame(state(), c), 0);
    EXPECT_EQ(symbols::FindPreviousObjectInFrame(state(), c), a);
    EXPECT_EQ(symbols::FindPreviousObjectInFrame(state(), a), 0);

    EXPECT_FALSE(symbols::MoveForward(state())) << "the last of its frame";
    ASSERT_TRUE(symbols::MoveBackward(state()));
    // Entries 1 and 3 are exchanged whole, so the status travels with the object and it remains
    // the current one. The frame 2 object between them is passed over, not moved.
    EXPECT_EQ(boxOf(object(1)), (Box{5, 5, 6, 6}));
    EXPECT_EQ(object(1).status, kCurrent);
    EXPECT_EQ(boxOf(object(3)), (Box{1, 1, 2, 2}));
    EXPECT_EQ(frames(), (std::vector<int16_t>{1, 2, 1, 2})) << "other frames' objects stay";
    EXPECT_FALSE(symbols::MoveBackward(state())) << "the first of its frame";
    ASSERT_TRUE(symbols::MoveForward(state()));
    EXPECT_EQ(boxOf(object(3)), (Box{5, 5, 6, 6}));
}

TEST_F(SymbolEditorEditTest, SelectAllClearFrameAndDeleteOfAFrameTouchTheCurrentFrameOnly) {
    add(kBox, {1, 1, 2, 2});
    add(kBox, {3, 3, 4, 4}, 2);
    // With a single object in the frame no container is made; from two objects on, one is
    // appended, as the next call shows.
    EXPECT_EQ(symbols::SelectAllInFrame(state()), 1);
    EXPECT_EQ(object(1).status, kCurrent) << "one object becomes current";
    EXPECT_EQ(object(2).status, 0);
    add(kLine, {5, 5, 9, 5});
    EXPECT_EQ(symbols::SelectAllInFrame(state()), 2);
    EXPECT_EQ(object(4).status, kContainer);
    // The container spans both members: the box starts at (1, 1), and the line reaches (9, 5).
    EXPECT_EQ(boxOf(object(4)), (Box{1, 1, 9, 5}));

    symbols::ClearCurrentFrame(state());
    // The container goes too, although its own frame is -1 and not the one being cleared.
    EXPECT_EQ(frames(), (std::vector<int16_t>{2}));

    add(kBox, {1, 1, 2, 2}, 3);
    add(kBox, {1, 1, 2, 2}, 2);
    // The frames are now 2, 3, 2, so the deletion has to remove entries on both sides of one that
    // stays.
    symbols::DeleteObjectsOfFrame(state(), 2, 0);
    EXPECT_EQ(frames(), (std::vector<int16_t>{3}));
}

// ---- The Edit menu's and the toolbar's states ----

std::array<QString, 21> kindNames() {
    std::array<QString, 21> names;
    names[kDot] = "Point";
    names[kLine] = "Line";
    names[kBox] = "Rectangle";
    names[kArc] = "Arc";
    return names;
}

struct Shown {
    const char* caption;
    bool enabled;
};

// The item's caption and state, or "(kept)" for an item left as it was.
std::string shown(const symbols::EditMenuLooks& looks, size_t item) {
    if (!looks[item]) return "(kept)";
    return looks[item]->caption.toStdString() + (looks[item]->enabled ? " [on]" : " [off]");
}

TEST_F(SymbolEditorEditTest, EditMenuAndToolBarStatesBySituation) {
    struct Case {
        const char* name;
        symbols::EditSituation situation;
        // Items 0 cut, 2 paste, 4 forward, 5 backward, 6 turn, 10 select all, 12 properties.
        std::array<const char*, 7> items;
        // Element 4 follows the clipboard: it is true in just the three cases whose situation has
        // a copied object.
        std::array<bool, 9> toolBar;
    };
    // The values are, in order: current kind, container, a later object in the frame, an earlier
    // one, objects in the frame, objects on the clipboard, and the clipboard's kind. A later
    // neighbour allows moving forward, an earlier one backward.
    symbols::EditSituation groupCase{kBox, true, false, false, 3, 0, 0};
    symbols::EditSituation first{kLine, false, true, false, 3, 1, kArc};
    symbols::EditSituation last{kLine, false, false, true, 3, 2, kBox};
    symbols::EditSituation only{kBox, false, false, false, 1, 0, 0};
    symbols::EditSituation dot{kDot, false, false, false, 2, 0, 0};
    symbols::EditSituation none{0, false, false, false, 0, 1, kDot};
    // A caption names the object's kind in capitals, or Group for a container, and drops the name
    // when the item is off. Select All turns into Unselect All once the whole frame is selected,
    // which includes a frame with only one object. Two copied objects read as Paste Group,
    // whatever kind is given with them.
    const Case cases[] = {
        {"the group container", groupCase,
         {"Cu&t Group [on]", "&Paste [off]", "(kept)", "(kept)", "Rotate Group &+90 Degrees [on]", "Unselect &All [on]",
          "Display P&roperties [on]"},
         {true, false, true, true, false, true, true, true, true}},
        {"a line first in its frame", first,
         {"Cu&t LINE [on]", "Paste ARC [on]", "Move LINE &Forward [on]", "Move &Backward [off]",
          "Rotate LINE &+90 Degrees [on]", "Select &All [on]", "Display P&roperties [on]"},
         {true, false, true, true, true, true, true, true, true}},
        {"a line last in its frame", last,
         {"Cu&t LINE [on]", "Paste Group [on]", "Move &Forward [off]", "Move LINE &Backward [on]",
          "Rotate LINE &+90 Degrees [on]", "Select &All [on]", "Display P&roperties [on]"},
         {true, false, true, true, true, true, true, true, true}},
        {"the only object of its frame", only,
         {"Cu&t RECTANGLE [on]", "&Paste [off]", "Move &Forward [off]", "Move &Backward [off]",
          "Rotate RECTANGLE &+90 Degrees [on]", "Unselect &All [on]", "Display P&roperties [on]"},
         {true, false, true, true, false, true, true, true, true}},
        {"a dot", dot,
         {"Cu&t POINT [on]", "&Paste [off]", "Move &Forward [off]", "Move &Backward [off]", "Rotate &+90 Degrees [off]",
          "Select &All [on]", "Display P&roperties [on]"},
         {true, false, true, true, false, true, true, false, false}},
        {"nothing current in an empty frame", none,
         {"Cu&t [off]", "Paste POINT [on]", "Move &Forward [off]", "Move &Backward [off]", "Rotate &+90 Degrees [off]",
          "Select &All [off]", "Display P&roperties [off]"},
         {true, false, false, false, true, false, false, false, false}},
    };
    // The menu positions of the seven captions in each case, in the same order; the two lists must
    // be changed together.
    const std::array<size_t, 7> items = {0, 2, 4, 5, 6, 10, 12};
    for (const Case& c : cases) {
        const symbols::EditMenuLooks looks = symbols::SetEditMenuLooks(c.situation, kindNames());
        for (size_t n = 0; n < items.size(); ++n) EXPECT_EQ(shown(looks, items[n]), c.items[n]) << c.name;
        // The frame commands depend on the frame having objects, not on a selection, so their
        // state is computed here and not listed in the cases.
        const std::string frameState = c.situation.frameObjects > 0 ? " [on]" : " [off]";
        EXPECT_EQ(shown(looks, 11), "Cl&ear Frame" + frameState) << c.name;
        EXPECT_EQ(shown(looks, 9), "Ro&tate Frame -90 Degrees" + frameState) << c.name;
        EXPECT_EQ(symbols::EditorToolBarStates(c.situation), c.toolBar) << c.name;
    }
    const symbols::EditMenuLooks groupLooks = symbols::SetEditMenuLooks(groupCase, kindNames());
    EXPECT_EQ(shown(groupLooks, 1), "&Copy Group [on]");
    EXPECT_EQ(shown(groupLooks, 3), "&Delete Group [on]");
    EXPECT_EQ(shown(groupLooks, 7), "Rotate Group &-90 Degrees [on]");
}

TEST_F(SymbolEditorEditTest, TheSituationIsReadFromTheListAndTheClipboard) {
    add(kBox, {1, 1, 2, 2});
    add(kLine, {3, 3, 4, 4}, 2);
    const int32_t c = add(kLine, {5, 5, 6, 6}, 1, kCurrent);
    add(kBox, {7, 7, 8, 8});
    clipboard().objects.push_back(objectOf(kArc, {0, 0, 3, 3}));
    symbols::EditSituation read = symbols::ReadEditSituation(state(), clipboard());
    EXPECT_EQ(read.currentKind, kLine);
    EXPECT_FALSE(read.groupContainer);
    EXPECT_TRUE(read.laterInFrame);
    EXPECT_TRUE(read.earlierInFrame);
    // Counts entries 1, 3 and 4; the line at entry 2 belongs to frame 2.
    EXPECT_EQ(read.frameObjects, 3);
    EXPECT_EQ(read.clipboardObjects, 1);
    EXPECT_EQ(read.clipboardKind, kArc);
    // Replaces the single selection by a group of entries 1 and 3, so the container built next
    // becomes the current entry.
    state().working[static_cast<size_t>(c)].status = kGrouped;
    state().working[1].status = kGrouped;
    group();
    read = symbols::ReadEditSituation(state(), clipboard());
    EXPECT_TRUE(read.groupContainer);
    EXPECT_EQ(read.frameObjects, 3) << "the container is of no frame";
}

} // namespace symbol_editor_edit_test
