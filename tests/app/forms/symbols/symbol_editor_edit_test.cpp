// The symbol editor's Edit menu and toolbar on the real window: shortcuts
// typed and items triggered after the menu opens, the clipboard between
// frames and editors, the paste refusals, the captions and button states,
// the drawing order and clearing a frame.

#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_selection.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/symbol_editor_objects.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

namespace symbol_editor_edit_window_test {

using platform::user::IDNO;
using platform::user::IDYES;

// In the strings of frameObjects the current object reads s1, a member of a group s2, a group's
// container s4 and an unselected object s0.
constexpr int16_t kCurrent = tr10::kObjectSelectedWithHandles;
constexpr int16_t kGrouped = tr10::kObjectOneOfSeveralSelected;
// The menu captions call these kinds POINT, LINE and RECTANGLE.
constexpr uint8_t kDot = 1;
constexpr uint8_t kLine = 2;
constexpr uint8_t kBox = 3;
// Edit items by index.
constexpr size_t kCut = 0, kPaste = 2, kForward = 4, kBackward = 5, kTurnCW = 6, kTurnCCW = 7, kSelectAll = 10,
                 kClearFrame = 11, kProperties = 12;

using Box = testing_support::UnitBox;

// Objects of every frame share one working list, whose entry 0 is a placeholder: an empty symbol
// has size 1. An object's group is its frame number, and a group's container sits in the same list
// under -1. The tests put objects straight into that list, then act through keys, buttons and menu
// items.
class SymbolEditorEditWindow : public testing_support::SymbolEditorTest {
protected:
    void SetUp() override {
        SymbolEditorTest::SetUp();
        showEditor();
    }

    // Returns the object's index in the working list, good until the list is reordered or
    // shortened. The box is two corners in grid units. Objects added as grouped get their
    // container from a separate BuildGroupContainer call, once the last of them is in.
    int32_t add(uint8_t kind, Box box, int16_t frame = 1, int16_t status = 0) {
        return symbols::AppendWorkingObject(state(),
                                            testing_support::EditorObject(kind, box, frame, status, shell::QBColor(4)));
    }
    // Control is the default, so a plain key such as Delete has to pass NoModifier.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(&editor(), static_cast<Qt::Key>(key), modifiers);
    }
    // The Edit menu opened, as a click on it does, and closed again.
    void openEditMenu() { emit editor().mnuEdit->aboutToShow(); }
    // Opening the menu first brings the items up to date with the selection; an action still
    // disabled from before would ignore the trigger.
    void choose(size_t item) {
        openEditMenu();
        editor().mnuEditItem[item]->trigger();
    }
    // Caption and state in one string, with the mnemonic's ampersand kept, so a single comparison
    // checks both.
    std::string item(size_t index) {
        const QAction* action = editor().mnuEditItem[index];
        return action->text().toStdString() + (action->isEnabled() ? " [on]" : " [off]");
    }
    std::vector<bool> toolBar() {
        std::vector<bool> states;
        // Entry n of the result is button n + 2: 0 is Cut, 1 Copy and 2 Paste. Entries 3 and 4
        // stay on while the frame holds objects, and 5 and 6 depend on the selection.
        for (int32_t button : {2, 3, 4, 5, 6, 7, 8}) {
            states.push_back(editor().ribToolBarButton[static_cast<size_t>(button)]->isEnabled());
        }
        return states;
    }
    // The objects of the frame as boxes with their statuses, in list order.
    std::vector<std::string> frameObjects(int16_t frame) {
        std::vector<std::string> shown;
        // Starts past the placeholder. Passing -1 for the frame lists the group container.
        for (size_t n = 1; n < state().working.size(); ++n) {
            const DrawingObjectShort& o = state().working[n];
            if (o.group != frame) continue;
            shown.push_back(std::to_string(o.values[0]) + "," + std::to_string(o.values[1]) + "-" +
                            std::to_string(o.values[2]) + "," + std::to_string(o.values[3]) + " s" +
                            std::to_string(o.status));
        }
        return shown;
    }
    // Held by the program and not by the editor, so a copy survives closing one editor and opening
    // the next. Its first object is at index 1, as in the working list.
    shell::SymbolClipboard& clipboard() { return shell::Program().SymbolEditorClipboard; }
};

TEST_F(SymbolEditorEditWindow, AGroupCopiedInOneFramePastesIntoAnotherAndIntoTheNextSymbol) {
    add(kBox, {10, 12, 14, 15}, 1, kGrouped);
    add(kLine, {20, 8, 24, 8}, 1, kGrouped);
    symbols::BuildGroupContainer(state());
    press(Qt::Key_C);
    ASSERT_EQ(clipboard().count(), 2);
    EXPECT_TRUE(toolBar()[2]) << "the toolbar's Paste";
    // The second frame is made by hand, so the scroll button has to be enabled by hand too before
    // a click can reach it.
    state().frameCount = 2;
    editor().cmdPictureScroll[1]->setEnabled(true);
    QTest::mouseClick(editor().cmdPictureScroll[1], Qt::LeftButton);
    ASSERT_EQ(state().currentFrame, 2);
    press(Qt::Key_V);
    EXPECT_EQ(frameObjects(2), (std::vector<std::string>{"0,4-4,7 s2", "10,0-14,0 s2"}))
        << "at the grid's top-left in their places";
    EXPECT_EQ(frameObjects(-1), (std::vector<std::string>{"0,0-14,7 s4"})) << "under a group container";
    EXPECT_EQ(frameObjects(1).size(), 2u);
    EXPECT_EQ(editor().Label3->text(), "2");

    // The answer is queued before the close, as the question is asked while close is still
    // running.
    m_place.answerNext(IDNO);
    editor().close();
    EXPECT_EQ(m_place.messages().size(), 1u) << "asked about the changes";
    // Reset on its own line, because a plain assignment would build the new editor while the old
    // one still existed.
    m_editor.reset();
    m_editor = std::make_unique<frmSymbolEditor>();
    showEditor();
    ASSERT_EQ(state().working.size(), 1u) << "the next symbol starts empty";
    openEditMenu();
    EXPECT_EQ(item(kPaste), "Paste Group [on]");
    editor().mnuEditItem[kPaste]->trigger();
    EXPECT_EQ(frameObjects(1), (std::vector<std::string>{"0,4-4,7 s2", "10,0-14,0 s2"}));
}

TEST_F(SymbolEditorEditWindow, OnAScrolledGridPasteLandsAtTheTopLeftUnitInView) {
    // The larger grid gives the scroll bars room. Values 104 and 50 put unit (10, 5) at the view's
    // top-left, which becomes the offset of the pasted objects.
    editor().SetGridSize(61);
    editor().HScroll1->setValue(104);
    editor().VScroll1->setValue(50);
    add(kBox, {0, 0, 3, 2});
    add(kLine, {0, 5, 40, 5});
    press(Qt::Key_A);
    press(Qt::Key_C);
    // Empties the symbol down to the placeholder. The list was changed behind the editor's back,
    // so it is lent again before the next command.
    state().working.resize(1);
    symbols::LendWorkingList(state());
    press(Qt::Key_V);
    EXPECT_EQ(frameObjects(1), (std::vector<std::string>{"10,5-13,7 s2", "10,10-50,10 s2"}));
    editor().HScroll1->setValue(300);
    press(Qt::Key_V);
    // Entries 0 and 1 are from the first paste. At offset 30 the box fits as it is, but the line
    // would run from 30 to 70 on a grid ending at 60, so it is moved back to 20-60. Each object is
    // held separately, and the two lose their relative places.
    EXPECT_EQ(frameObjects(1)[2], "30,5-33,7 s2");
    EXPECT_EQ(frameObjects(1)[3], "20,10-60,10 s2") << "held inside the grid on its own";
}

TEST_F(SymbolEditorEditWindow, PasteRefusalsSayWhyAndChangeNothing) {
    // 199 objects and the placeholder make a list of 200. Two more would give the frame 201
    // objects, one over the maximum, so the paste is refused whole and not cut to the one that
    // fits.
    for (int n = 0; n < symbols::MaxObjectsPerFrame - 1; ++n) add(kDot, {1, 1, 0, 0});
    clipboard().objects.push_back(state().working[1]);
    clipboard().objects.push_back(state().working[1]);
    press(Qt::Key_V);
    EXPECT_EQ(state().working.size(), 200u);
    state().working.resize(1);
    symbols::LendWorkingList(state());
    // 32 units wide: no copy from the 31-unit grid gives that.
    clipboard().objects[2].kind = kBox;
    clipboard().objects[2].values[2] = 31;
    press(Qt::Key_V);
    // With one object left on the clipboard the refusal speaks of an object and no longer of a
    // group.
    clipboard().objects.pop_back();
    clipboard().objects[1].kind = kBox;
    clipboard().objects[1].values[2] = 31;
    press(Qt::Key_V);
    EXPECT_EQ(state().working.size(), 1u);
    EXPECT_EQ(m_place.messages(),
              (std::vector<std::string>{"Pasting the additional objects would put the total for the frame over the "
                                        "maximum of 200 objects. The objects cannot be added.",
                                        "The group you are trying to paste is too large for this area.",
                                        "The object you are trying to paste is too large for this area."}));
    for (const auto& request : m_place.requests()) {
        // The mask keeps the icon bits of the message box style.
        EXPECT_EQ(request.style & 0xF0u, static_cast<uint32_t>(platform::user::MB_ICONASTERISK));
    }
    // Read without opening the menu, so the refused paste itself must have left the item on.
    EXPECT_TRUE(editor().mnuEditItem[kPaste]->isEnabled()) << "on again after the refusal";
}

TEST_F(SymbolEditorEditWindow, CaptionsAndButtonsFollowTheSelectionAndTheClipboard) {
    const int32_t first = add(kLine, {1, 1, 5, 1});
    const int32_t dot = add(kDot, {3, 3, 0, 0});
    const int32_t last = add(kBox, {6, 6, 9, 9});
    // The items are a selection of captions to look for, while the toolbar states are complete, in
    // the order toolBar gives them.
    struct Row {
        const char* name;
        std::vector<int32_t> current, grouped;
        std::vector<std::string> items;
        std::vector<bool> toolBar;
    };
    // Forward needs a later object in the frame and Backward an earlier one, so the first and last
    // objects each lose one of them. A point cannot be rotated by itself, yet the frame's own
    // turns stay on. Paste is off because nothing has been copied so far.
    const Row rows[] = {
        {"the group container", {}, {first, last},
         {"Cu&t Group [on]", "&Paste [off]", "Rotate Group &+90 Degrees [on]", "Unselect &All [on]",
          "Display P&roperties [on]"},
         {true, true, false, true, true, true, true}},
        {"the frame's first object", {first}, {},
         {"Cu&t LINE [on]", "Move LINE &Forward [on]", "Move &Backward [off]", "Select &All [on]"},
         {true, true, false, true, true, true, true}},
        {"the frame's last object", {last}, {},
         {"Move &Forward [off]", "Move RECTANGLE &Backward [on]", "Rotate RECTANGLE &+90 Degrees [on]"},
         {true, true, false, true, true, true, true}},
        {"a dot", {dot}, {},
         {"&Delete POINT [on]", "Rotate &+90 Degrees [off]"},
         {true, true, false, true, true, false, false}},
        {"nothing current", {}, {},
         {"Cu&t [off]", "Move &Forward [off]", "Rotate &+90 Degrees [off]", "Select &All [on]",
          "Display P&roperties [off]", "Cl&ear Frame [on]"},
         {false, false, false, true, true, false, false}},
    };
    for (const Row& row : rows) {
        // The previous row's container and statuses are cleared first, so each row starts with
        // nothing selected and the indices from add still name the same three objects.
        symbols::RemoveGroupContainer(state());
        for (size_t n = 1; n < state().working.size(); ++n) state().working[n].status = 0;
        for (int32_t n : row.current) state().working[static_cast<size_t>(n)].status = kCurrent;
        for (int32_t n : row.grouped) state().working[static_cast<size_t>(n)].status = kGrouped;
        symbols::BuildGroupContainer(state());
        // A tool press refreshes the toolbar, as every press and command does.
        editor().SetEditorToolBarControls();
        openEditMenu();
        std::vector<std::string> shown;
        for (size_t index = 0; index < frmSymbolEditor::kEditItems; ++index) shown.push_back(item(index));
        // Looks for the text anywhere in the menu, so an item's position is not checked here.
        for (const std::string& expected : row.items) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << row.name << ": " << expected;
        }
        EXPECT_EQ(toolBar(), row.toolBar) << row.name;
    }
    // The last row left every status at 0, which makes the point the sole selected object.
    state().working[static_cast<size_t>(dot)].status = kCurrent;
    press(Qt::Key_C);
    EXPECT_TRUE(toolBar()[2]) << "Paste on after a copy";
    openEditMenu();
    EXPECT_EQ(item(kPaste), "Paste POINT [on]");
}

TEST_F(SymbolEditorEditWindow, SelectAllInAOneObjectFrameMakesItCurrentAndThenUnselects) {
    add(kBox, {2, 2, 6, 6});
    // An object in another frame: Select All must count one object in the current frame, not two
    // in the list, and so make it current instead of building a group.
    add(kBox, {8, 8, 9, 9}, 2);
    press(Qt::Key_A);
    EXPECT_EQ(frameObjects(1), (std::vector<std::string>{"2,2-6,6 s1"}));
    EXPECT_TRUE(toolBar()[0]) << "Cut on for the current object";
    openEditMenu();
    EXPECT_EQ(item(kSelectAll), "Unselect &All [on]");
    // The same shortcut takes the selection back, as everything in the frame is already selected.
    press(Qt::Key_A);
    EXPECT_EQ(frameObjects(1), (std::vector<std::string>{"2,2-6,6 s0"}));
    add(kLine, {1, 9, 5, 9});
    choose(kSelectAll);
    // The container is the union of 2,2-6,6 and 1,9-5,9, hence 1,2-6,9.
    EXPECT_EQ(frameObjects(-1), (std::vector<std::string>{"1,2-6,9 s4"})) << "several become a group";
    EXPECT_EQ(frameObjects(2), (std::vector<std::string>{"8,8-9,9 s0"}));
}

TEST_F(SymbolEditorEditWindow, CutAndDeleteByTheirKeysAndTheToolBarsCopy) {
    add(kBox, {2, 2, 6, 6});
    // Pressed while the box is alone, so the box becomes current and the line added next stays
    // unselected. In the other order both would form a group.
    press(Qt::Key_A);
    add(kLine, {1, 9, 5, 9});
    QTest::mouseClick(editor().ribToolBarButton[3], Qt::LeftButton);
    EXPECT_EQ(clipboard().count(), 1) << "the toolbar's Copy";
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &editor()) << "the editor has the focus back";
    press(Qt::Key_X);
    EXPECT_EQ(frameObjects(1), (std::vector<std::string>{"1,9-5,9 s0"}));
    EXPECT_EQ(editor().Label3->text(), "1");
    // The cut closed the gap in the list, so the line has moved up to index 1.
    state().working[1].status = kCurrent;
    press(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_TRUE(frameObjects(1).empty());
    EXPECT_EQ(clipboard().count(), 1) << "Delete does not copy";
    // With the frame empty, Paste alone stays on, fed by the box copied earlier.
    EXPECT_EQ(toolBar(), (std::vector<bool>{false, false, true, false, false, false, false}));
}

TEST_F(SymbolEditorEditWindow, ForwardAndBackwardSwapWithinTheFrameOnly) {
    // The list holds a at 1, the other frame's object at 2 and c at 3. Neighbours are sought
    // within the frame, so Backward exchanges entries 1 and 3 and leaves 2 alone.
    const int32_t a = add(kBox, {1, 1, 2, 2});
    add(kBox, {3, 3, 4, 4}, 2);
    const int32_t c = add(kBox, {5, 5, 6, 6}, 1, kCurrent);
    // The item is off for the last object of the frame, so this must change nothing.
    choose(kForward);
    EXPECT_EQ(editor().mnuEditItem[kForward]->isEnabled(), false) << "the last of the frame";
    EXPECT_EQ(state().working[static_cast<size_t>(c)].values[0], 5);
    choose(kBackward);
    EXPECT_EQ(state().working[static_cast<size_t>(a)].values[0], 5) << "exchanged with the frame's earlier object";
    // The status travels with the object, which therefore stays current and can be moved forward
    // again.
    EXPECT_EQ(state().working[static_cast<size_t>(a)].status, kCurrent);
    EXPECT_EQ(state().working[2].group, 2) << "the other frame's object stays between";
    choose(kForward);
    EXPECT_EQ(state().working[static_cast<size_t>(c)].values[0], 5);
    openEditMenu();
    EXPECT_EQ(item(kForward), "Move &Forward [off]");
}

TEST_F(SymbolEditorEditWindow, ClearFrameAsksAndYesEmptiesTheCurrentFrameOnly) {
    // One object of the frame is grouped and the other is not; clearing must take both, whatever
    // is selected.
    add(kBox, {1, 1, 2, 2}, 1, kGrouped);
    add(kBox, {3, 3, 4, 4}, 2);
    add(kLine, {5, 5, 9, 5});
    symbols::BuildGroupContainer(state());
    m_place.answerNext(IDNO);
    choose(kClearFrame);
    EXPECT_EQ(frameObjects(1).size(), 2u) << "No keeps everything";
    m_place.answerNext(IDYES);
    choose(kClearFrame);
    EXPECT_TRUE(frameObjects(1).empty());
    EXPECT_TRUE(frameObjects(-1).empty()) << "the container gone too";
    EXPECT_EQ(frameObjects(2).size(), 1u);
    ASSERT_EQ(m_place.requests().size(), 2u);
    EXPECT_EQ(m_place.requests()[0].text, "Do you wish to discard the contents of the current frame?");
    // The second button is the default, so a bare Enter answers No.
    EXPECT_EQ(m_place.requests()[0].style, static_cast<uint32_t>(platform::user::MB_YESNO | platform::user::MB_ICONQUESTION |
                                                                 platform::user::MB_DEFBUTTON2));
    EXPECT_EQ(editor().Label3->text(), "0");
    openEditMenu();
    EXPECT_EQ(item(kClearFrame), "Cl&ear Frame [off]");
    EXPECT_EQ(item(kProperties), "Display P&roperties [off]");
}

TEST_F(SymbolEditorEditWindow, TheEditMenuWithAGroupIsGrabbed) {
    add(kBox, {1, 1, 6, 6}, 1, kGrouped);
    add(kLine, {2, 9, 8, 9}, 1, kGrouped);
    symbols::BuildGroupContainer(state());
    editor().ReDrawScreens();
    QMenu& menu = *editor().mnuEdit;
    // Unlike exec, popup returns at once, so the test can go on to inspect the open menu. It also
    // emits aboutToShow itself, which makes openEditMenu unnecessary.
    menu.popup(editor().mapToGlobal(QPoint(40, 22)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, testing_support::kWaitDeadlineMs));
    EXPECT_EQ(item(kCut), "Cu&t Group [on]");
    EXPECT_EQ(item(kTurnCW), "Rotate Group &+90 Degrees [on]");
    menu.grab().save("/tmp/symbol_editor_edit_menu_group.png");
    menu.hide();
}

TEST_F(SymbolEditorEditWindow, TurnsFromTheToolBarAndTheMenuRedrawTheTurnedObjects) {
    const int32_t box = add(kBox, {10, 0, 13, 0});
    const int32_t other = add(kBox, {1, 1, 4, 2}, 2);
    press(Qt::Key_A);
    // Corners are inclusive, so 10 to 13 is 4 units and the box starts as 4 by 1. A turn may leave
    // the corners in either order, hence the absolute differences here and the minimums below.
    const auto size = [this](int32_t n) {
        const int16_t* v = state().working[static_cast<size_t>(n)].values;
        return std::make_pair(std::abs(v[2] - v[0]) + 1, std::abs(v[3] - v[1]) + 1);
    };
    const auto drawnAtFirstCorner = [this, box] {
        const int16_t* v = state().working[static_cast<size_t>(box)].values;
        // Reads the picture at the object's top-left unit; anything but white means the turned
        // object was redrawn there.
        return editor().picModified->Point(std::min(v[0], v[2]), std::min(v[1], v[3])) != 0xFFFFFF;
    };
    QTest::mouseClick(editor().ribToolBarButton[7], Qt::LeftButton);
    EXPECT_EQ(size(box), std::make_pair(1, 4)) << "the object's clockwise turn";
    EXPECT_TRUE(drawnAtFirstCorner());
    choose(kTurnCCW);
    EXPECT_EQ(size(box), std::make_pair(4, 1)) << "the menu's counter-clockwise turn";

    QTest::mouseClick(editor().ribToolBarButton[5], Qt::LeftButton);
    EXPECT_EQ(size(box), std::make_pair(1, 4)) << "the frame's turn";
    EXPECT_TRUE(drawnAtFirstCorner());
    EXPECT_EQ(frameObjects(2), (std::vector<std::string>{"1,1-4,2 s0"})) << "another frame stays";
    EXPECT_EQ(state().working[static_cast<size_t>(other)].group, 2);

    add(kLine, {2, 20, 2, 24});
    choose(kSelectAll);
    ASSERT_EQ(frameObjects(-1).size(), 1u);
    // Taken once the group exists, so the statuses are already s2 and a later difference has to
    // come from the coordinates.
    const std::vector<std::string> before = frameObjects(1);
    choose(kTurnCW);
    EXPECT_NE(frameObjects(1), before) << "the group turned";
    // One container and not two: the turn must not leave the old one behind.
    EXPECT_EQ(frameObjects(-1).size(), 1u) << "under its container again";
    EXPECT_FALSE(editor().SSPanel8[0]->isEnabled());
}

} // namespace symbol_editor_edit_window_test
