// The symbol editor's key reads on the real window: Tab steps the current
// object through the frame, Escape drops the selection, Delete deletes it.

#include "app/base/picture_box.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_selection.h"
#include "platform/user/input_state.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace symbol_editor_keys_test {

using platform::user::setKeyDown;

constexpr int16_t kCurrent = tr10::kObjectSelectedWithHandles;
constexpr int16_t kGrouped = tr10::kObjectOneOfSeveralSelected;
// Both group handle scheme colours get this one value in the Escape test, so a pixel anywhere in a
// handle's box reads the same.
constexpr int32_t kHandleFill = 0x00FF00;
const int32_t kPen = shell::QBColor(4);

// Each box is 3 units wide and spans rows 2 to 20. With lefts 5 units apart, as in 1 to 4, 6 to 9
// and 11 to 14, neighbours never overlap.
DrawingObjectShort boxAt(int16_t left, int16_t frame, int16_t status = 0) {
    DrawingObjectShort made{};
    made.group = frame;
    made.kind = 4;
    made.status = status;
    made.values[0] = left;
    made.values[1] = 2;
    made.values[2] = static_cast<int16_t>(left + 3);
    made.values[3] = 20;
    made.values[9] = 1;
    made.color1 = kPen;
    made.color2 = shell::QBColor(14);
    return made;
}

class SymbolEditorKeys : public testing_support::SymbolEditorTest {
protected:
    // Statuses of objects 1..n, a group container included.
    std::vector<int16_t> statuses() {
        std::vector<int16_t> result;
        // Slot 0 of the working list holds no object, so the count starts at 1 and a list of size
        // 1 is empty.
        for (size_t n = 1; n < state().working.size(); ++n) result.push_back(state().working[n].status);
        return result;
    }
    // Appends behind whatever the list already holds, with lefts starting again at 1 on each call.
    // Statuses therefore gain one entry per given status, plus one for the container when several
    // objects are grouped.
    void addStatuses(const std::vector<int16_t>& frame1Statuses) {
        int16_t left = 1;
        for (const int16_t status : frame1Statuses) {
            symbols::AppendWorkingObject(state(), boxAt(left, 1, status));
            left = static_cast<int16_t>(left + 5);
        }
        // Has to follow the appends, since the container is made from the grouped objects already
        // in the list and goes behind them.
        symbols::BuildGroupContainer(state());
    }
    // Tab (with Shift or not) held until the editor has read it twice: once
    // to act, once waiting for its release.
    int pressTab(bool shift) {
        setKeyDown(platform::user::VK_SHIFT, shift);
        setKeyDown(platform::user::VK_TAB, true);
        int reads = 0;
        // The second read lets Tab go, which ends the editor's wait for the release; with the key
        // held for good, CheckForTabKey would not return. The count goes on rising, so a caller
        // expecting 2 also notices a read too many.
        platform::user::setKeyQueryObserver([&reads](int32_t key) {
            if (key == platform::user::VK_TAB && ++reads == 2) setKeyDown(platform::user::VK_TAB, false);
        });
        editor().CheckForTabKey();
        // The observer refers to the local count, so it has to be removed before this method
        // returns.
        platform::user::setKeyQueryObserver({});
        // Lets Tab go even when the editor read it fewer than twice, so the next press starts with
        // the key up.
        setKeyDown(platform::user::VK_TAB, false);
        setKeyDown(platform::user::VK_SHIFT, false);
        return reads;
    }

};

// The steps share one editor, each starting from the selection the step before left. Objects 1, 3
// and 4 are in frame 1 and object 2 in frame 2, so its status has to stay 0 throughout.
TEST_F(SymbolEditorKeys, TabStepsTheCurrentObjectThroughTheFrameBothWaysAndWrapsRound) {
    symbols::AppendWorkingObject(state(), boxAt(1, 1));
    symbols::AppendWorkingObject(state(), boxAt(6, 2));
    symbols::AppendWorkingObject(state(), boxAt(11, 1));
    symbols::AppendWorkingObject(state(), boxAt(16, 1));
    struct Step {
        const char* name;
        bool shift;
        std::vector<int16_t> after;
    };
    const Step steps[] = {
        {"nothing current: the frame's first", false, {kCurrent, 0, 0, 0}},
        {"the next of the frame, past another frame's object", false, {0, 0, kCurrent, 0}},
        {"the last", false, {0, 0, 0, kCurrent}},
        {"from the last round to the first", false, {kCurrent, 0, 0, 0}},
        {"with Shift from the first round to the last", true, {0, 0, 0, kCurrent}},
        {"with Shift the one before", true, {0, 0, kCurrent, 0}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(pressTab(step.shift), 2) << step.name << ": waits for Tab's release";
        EXPECT_EQ(statuses(), step.after) << step.name;
    }
}

// Tab starts from the container's place at the end. Forward from slot 4 wraps to object 1; in the
// second half the list has five objects and a container in slot 6, so Shift steps back to object
// 5. Both times the container's entry disappears.
TEST_F(SymbolEditorKeys, TabFromAGroupDropsItAndStepsRoundFromTheEnd) {
    addStatuses({kGrouped, 0, kGrouped});
    pressTab(false);
    EXPECT_EQ(statuses(), (std::vector<int16_t>{kCurrent, 0, 0}));
    addStatuses({kGrouped, kGrouped});
    pressTab(true);
    EXPECT_EQ(statuses(), (std::vector<int16_t>{0, 0, 0, 0, kCurrent}));
}

TEST_F(SymbolEditorKeys, TabWithoutObjectsInTheFrameAndKeysUpChangeNothing) {
    symbols::AppendWorkingObject(state(), boxAt(1, 2, kCurrent));
    pressTab(false);
    EXPECT_EQ(statuses(), (std::vector<int16_t>{kCurrent})) << "the frame has no object";
    // Cutting the list to slot 0 empties it by hand, and it is lent again after the change of
    // size.
    state().working.resize(1);
    symbols::LendWorkingList(state());
    addStatuses({kGrouped, kGrouped});
    const std::vector<int16_t> group = statuses();
    // Called directly and not through pressTab, which would hold the key down.
    editor().CheckForTabKey();
    editor().CheckForEscKey();
    editor().CheckForDelKey();
    EXPECT_EQ(statuses(), group);
}

TEST_F(SymbolEditorKeys, EscapeDropsTheGroupAndShowsThePictureWithoutHandles) {
    SchemeInfo scheme{};
    scheme.colors[51] = kHandleFill;
    scheme.colors[52] = kHandleFill;
    SETDLLSCHEMEINFO(0, &scheme);
    addStatuses({kGrouped, 0, kGrouped});
    // The handles appear only with a redraw, and it has to come after the scheme colours are set.
    // Pixel (14, 24) is the middle of the handle: 11 + 3 and 21 + 3.
    editor().ReDrawScreens();
    // The container's first handle: the 7 x 7 box from (11, 21) of the grid.
    ASSERT_EQ(editor().PicDrawingGrid->Point(14, 24), kHandleFill);
    setKeyDown(platform::user::VK_ESCAPE, true);
    // No redraw is asked for afterwards, so the pixels checked below also prove that the Escape
    // handling redraws both pictures itself.
    editor().CheckForEscKey();
    EXPECT_EQ(statuses(), (std::vector<int16_t>{0, 0, 0}));
    EXPECT_EQ(editor().picModified->Point(1, 2), kPen) << "drawn as not selected";
    EXPECT_EQ(editor().PicDrawingGrid->Point(14, 24), kPen) << "the handle gone";
}

// The boxes stand at lefts 1, 6 and 11. Deleting the first and third also removes the container
// and moves the middle one down to slot 1, which its left of 6 shows.
TEST_F(SymbolEditorKeys, DeleteDeletesTheSelectionAndCountsWhatIsLeft) {
    addStatuses({kGrouped, 0, kGrouped});
    setKeyDown(platform::user::VK_DELETE, true);
    editor().CheckForDelKey();
    ASSERT_EQ(statuses(), (std::vector<int16_t>{0}));
    EXPECT_EQ(state().working[1].values[0], 6);
    EXPECT_EQ(editor().Label3->text(), "1");
}

} // namespace symbol_editor_keys_test
