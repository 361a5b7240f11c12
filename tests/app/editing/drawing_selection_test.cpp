// Selecting drawing objects and the commands on the selection: band, next
// object, nudges, step resizes, deletion, order, and the presses on the
// selection that the poll hands to the drags.

#include "app/editing/drawing_object_commands.h"

#include "app/editing/object_selection.h"
#include "app/editing/symbol_deleting.h"
#include "app/editing/undo_redo.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace drawing_selection_test {

using platform::user::VK_CONTROL;
using testing_support::Program;

// Covers what the commands do to a selection: they are called directly, or reached through the
// poll in the last test, and the outcome is read back from pane 0's object table through corners
// and status. Objects count from 1, and a status of 0 means not selected.
class DrawingSelectionTest : public testing_support::DesignInputTest {
protected:
    void SetUp() override {
        DesignInputTest::SetUp();
        // Commands such as the nudge take no pane argument, while the helpers read pane 0, so pane
        // 0 is made the last used one.
        SETLASTWINDOWUSEDINDEX(0);
        // High enough not to matter for the boxes here; the test of the limit lowers it to 60
        // itself.
        Program().tables.DrawingObjectResizeLimit = 2000;
    }
    void TearDown() override {
        SETSNAPGRIDENABLED(0);
        platform::user::setKeyDown(VK_CONTROL, false);
        DesignInputTest::TearDown();
    }
    static std::array<int32_t, 4> corners(int32_t n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
        return {record.values[0], record.values[1], record.values[2], record.values[3]};
    }
    static int32_t status(int32_t n) { return GETDRAWINGOBJECTSTATUS(0, n); }
    // Three boxes side by side; the given one selected.
    static void threeBoxes(int32_t selected) {
        // The boxes span 100 to 160, 200 to 260 and 300 to 360 across, all from 100 to 160 down;
        // the bands and expected corners below rely on the gaps of 40.
        for (int32_t n = 0; n < 3; ++n) testing_support::addDrawingObject(3, 100 + 100 * n, 100, 160 + 100 * n, 160);
        if (selected != 0) SETDRAWINGOBJECTSTATUS(0, selected, 1);
    }
    static bool containerExists() {
        for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) {
            if (status(n) == tr10::kObjectGroupContainer) return true;
        }
        return false;
    }
};

TEST_F(DrawingSelectionTest, ABandRoundOneObjectSelectsItAloneAndRoundTwoAddsTheirContainer) {
    threeBoxes(0);
    m_window->ribToolBar[10]->setEnabled(false);
    EXPECT_EQ(editing::SelectObjectsInRubberBand(0, {90, 90}, {170, 170}, 1), 1);
    EXPECT_EQ(status(1), 1);
    EXPECT_FALSE(containerExists());
    EXPECT_TRUE(m_window->ribToolBar[10]->isEnabled() && m_window->ribToolBar[14]->isEnabled()) << "Cut and Copy";
    editing::UnhighlightAll();
    // Reaching to 270 takes in box 2, which ends at 260, but not box 3, which starts at 300. The
    // result counts the two boxes and leaves out the container.
    EXPECT_EQ(editing::SelectObjectsInRubberBand(0, {90, 90}, {270, 170}, 1), 2);
    EXPECT_TRUE(containerExists());
    editing::UnhighlightAll();
    EXPECT_EQ(editing::SelectObjectsInRubberBand(0, {0, 0}, {50, 50}, 1), 0);
}

TEST_F(DrawingSelectionTest, TheNextObjectWrapsRoundAndTheFiltersMayKeepTheCurrentOne) {
    threeBoxes(3);
    editing::SelectNextDrawingObject(0, 0, 0);
    EXPECT_EQ((std::array<int32_t, 3>{status(1), status(2), status(3)}), (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_TRUE(optionsWindowShown());
    editing::UnhighlightAll();
    SETDRAWINGOBJECTSTATUS(0, 3, 1);
    editing::SelectNextDrawingObject(1, 0, 0);
    EXPECT_EQ(status(2), 1) << "backwards";
    // All three boxes are of type 3, so a search limited to text boxes goes round without a find
    // and ends on the current object.
    editing::SelectNextDrawingObject(0, 0, 1);
    EXPECT_EQ(status(2), 1) << "no text box but the current one: it stays";
    Program().CurrentHighlightArea.set = 1;
    editing::SelectNextDrawingObject(0, 0, 0);
    EXPECT_EQ(status(2), 1) << "nothing with cells highlighted";
}

TEST_F(DrawingSelectionTest, AGroupIsVisitedOnceAtItsFirstMember) {
    threeBoxes(3);
    for (const int32_t member : {1, 2}) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, member, &record);
        record.group = 1;
        SETDRAWINGOBJECTSTRUCTURE(0, member, &record);
    }
    editing::SelectNextDrawingObject(0, 0, 0);
    EXPECT_NE(status(1), 0);
    EXPECT_NE(status(2), 0) << "the whole group";
    EXPECT_TRUE(containerExists());
    // From the group in 1 and 2 the search does not stop at 2, which belongs to the same group,
    // and goes on to 3.
    editing::SelectNextDrawingObject(0, 0, 0);
    EXPECT_EQ((std::array<int32_t, 3>{status(1), status(2), status(3)}), (std::array<int32_t, 3>{0, 0, 1}))
        << "the group's second member is passed over";
}

TEST_F(DrawingSelectionTest, ANudgeStepsOnePixelTheSnapStepOrWithCtrlTheCellPitchAndStaysInTheArea) {
    threeBoxes(1);
    Program().tables.UndoCaptions.currentKind = 5;
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    editing::NudgeDrawingObjects(4);
    EXPECT_EQ(corners(1), (std::array<int32_t, 4>{101, 100, 161, 160}));
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << "a nudge changes the diagram";
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "and ends undo";
    SETSNAPGRIDENABLED(-1);
    SETSNAPGRIDVALUE(0, 20);
    SETSNAPGRIDVALUE(1, 15);
    editing::NudgeDrawingObjects(2);
    EXPECT_EQ(corners(1), (std::array<int32_t, 4>{101, 115, 161, 175}));
    platform::user::setKeyDown(VK_CONTROL, true);
    const int32_t pitchX = 2 * GETSYMBOLHORIZLINE(2) + GETSYMBOLSIZE(2) - 1;
    editing::NudgeDrawingObjects(4);
    EXPECT_EQ(corners(1)[0], 101 + pitchX);
    platform::user::setKeyDown(VK_CONTROL, false);
    SETSNAPGRIDENABLED(0);
    const std::array<int32_t, 4> before = corners(1);
    // The top is at 115, so 200 single steps would carry it to -85 if the edge did not stop it.
    for (int step = 0; step < 200; ++step) editing::NudgeDrawingObjects(1);
    EXPECT_EQ(corners(1)[1], GETDISPLAYOVERLAPSIZE(0)) << "up to the area's edge and no further";
    EXPECT_EQ(corners(1)[0], before[0]);
}

// One step on an object that starts at 200, 200, 260, 260. The meaning of button depends on kind:
// 2 moves a box's bottom down, a circle's top-right corner out and a line's first point down.
struct ResizeCase {
    const char* name;
    int32_t kind;
    int32_t button;
    std::array<int32_t, 4> after;
};

// A circle's corner moves by a pixel both ways, which keeps it square: 199, 199, 260, 260 is 61 by
// 61. In the cases for boxes and lines a side or an end moves along one axis only.
TEST_F(DrawingSelectionTest, AStepResizeMovesTheSidesCornersOrEndsItsKindTakes) {
    const std::vector<ResizeCase> cases = {
        {"box: top up", 3, 1, {200, 199, 260, 260}},          {"box: bottom down", 3, 2, {200, 200, 260, 261}},
        {"box: left out", 3, 3, {199, 200, 260, 260}},        {"box: right in", 3, 8, {200, 200, 259, 260}},
        {"circle: top-left out", 17, 1, {199, 199, 260, 260}}, {"circle: bottom-right in", 17, 7, {200, 200, 259, 259}},
        {"circle: top-right out", 17, 2, {200, 199, 261, 260}}, {"line: first point up", 2, 1, {200, 199, 260, 260}},
        {"line: first point down", 2, 2, {200, 201, 260, 260}}, {"line: second point left", 2, 8, {200, 200, 259, 260}},
    };
    for (const ResizeCase& c : cases) {
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        testing_support::addDrawingObject(c.kind, 200, 200, 260, 260);
        SETDRAWINGOBJECTSTATUS(0, 1, 1);
        editing::ResizeDrawingObjectsByStep(c.button);
        EXPECT_EQ(corners(1), c.after) << c.name;
    }
}

TEST_F(DrawingSelectionTest, AStepResizeIsRefusedAtWidthZeroOutOfTheAreaOverTheLimitOrLocked) {
    testing_support::addDrawingObject(3, 200, 200, 201, 260);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    // 201 - 1 = 200 would put the right side on the left one, so the step is refused whole.
    editing::ResizeDrawingObjectsByStep(8);
    EXPECT_EQ(corners(1), (std::array<int32_t, 4>{200, 200, 201, 260})) << "width 0";
    SETSNAPGRIDENABLED(-1);
    SETSNAPGRIDVALUE(0, 5);
    SETSNAPGRIDVALUE(1, 5);
    editing::ResizeDrawingObjectsByStep(8);
    // With a step of 5 the right side goes to 201 - 5 = 196, and as 196 lies left of 200 the two
    // are stored in exchanged order.
    EXPECT_EQ(corners(1), (std::array<int32_t, 4>{196, 200, 200, 260})) << "pushed past its left side the box turns over";
    SETSNAPGRIDENABLED(0);
    Program().tables.DrawingObjectResizeLimit = 60;
    // The box is 60 high, so one more pixel would make it 61 and over the limit of 60.
    editing::ResizeDrawingObjectsByStep(2);
    EXPECT_EQ(corners(1)[3], 260) << "the limit";
    Program().tables.DrawingObjectResizeLimit = 2000;
    ACCESSPERMISSIONFLAG(1, 1, 1);
    editing::ResizeDrawingObjectsByStep(7);
    EXPECT_EQ(corners(1)[0], 196) << "a locked diagram";
    ACCESSPERMISSIONFLAG(1, 1, 0);
    SETGLBDISPLAYDRAWINGLAYERLOCK(1);
    editing::ResizeDrawingObjectsByStep(7);
    EXPECT_EQ(corners(1)[0], 196) << "a locked drawing layer";
    SETGLBDISPLAYDRAWINGLAYERLOCK(0);
    RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
    testing_support::addDrawingObject(3, GETDISPLAYOVERLAPSIZE(0), 200, 260, 260);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    editing::ResizeDrawingObjectsByStep(3);
    EXPECT_EQ(corners(1)[0], GETDISPLAYOVERLAPSIZE(0)) << "out of the area";
}

TEST_F(DrawingSelectionTest, DeleteTakesTheObjectsWithTheirTextsAndUndoDeleteBringsThemBack) {
    threeBoxes(2);
    EDITELEMENTINDRAWINGTEXTSTRINGARRAYPROCEDURE(0, "note", 0);
    editing::DeleteSelectionCommand();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 2);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 1) << "Undo offers the Delete";
    editing::UndoLastEdit();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 3);
    // The box returns to index 2 between the others, and not at the end of the table.
    EXPECT_EQ(corners(2), (std::array<int32_t, 4>{200, 100, 260, 160}));
}

TEST_F(DrawingSelectionTest, FrontAndBackReorderTheSelectionAndMarkTheDiagramModifiedUnlessLocked) {
    threeBoxes(1);
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    editing::BringDrawingObjectsToFront();
    // The table's order is the drawing order, so the box that starts at 100 is looked for at the
    // last index after the front command and at 1 after the back command.
    EXPECT_EQ(corners(3)[0], 100) << "drawn last";
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    editing::SendDrawingObjectsToBack();
    EXPECT_EQ(corners(1)[0], 100) << "drawn first";
    SETGLBDISPLAYDRAWINGLAYERLOCK(1);
    editing::BringDrawingObjectsToFront();
    EXPECT_EQ(corners(1)[0], 100) << "a locked layer keeps its order";
    SETGLBDISPLAYDRAWINGLAYERLOCK(0);
}

TEST_F(DrawingSelectionTest, APressOnTheSelectionMovesItAndOneOnAHandleResizesIt) {
    testing_support::addDrawingObject(3, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, 1, 1);
    shell::RedrawDiagram();
    shell::ClearPendingCalls();
    // These gestures go through the poll, which tells a move from a resize by the press point:
    // (260, 200) is inside the box, while (330, 265) is its corner after the first drag, from 320
    // + 10 and 260 + 5.
    play({{1, {}, pane(), {260, 200}, 3}, {1, {}, pane(), {270, 205}, 3}});
    tickThroughScript();
    EXPECT_EQ(corners(1)[0], 210) << "dragged 10 pixels right";
    EXPECT_EQ(corners(1)[1], 155) << "and 5 down";
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    Program().tables.UndoCaptions.currentKind = 5;
    // The bottom-right handle, where the move left it, dragged 20 right and 15 down.
    play({{1, {}, pane(), {330, 265}, 3}, {1, {}, pane(), {350, 280}, 3}});
    tickThroughScript();
    EXPECT_EQ(corners(1)[2], 350);
    EXPECT_EQ(corners(1)[3], 280);
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    // A resize leaves no undo to offer: the planted 5 becomes 0, whereas a move saves kind 11.
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0);
}

} // namespace drawing_selection_test
