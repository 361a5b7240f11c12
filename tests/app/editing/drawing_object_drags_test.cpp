// Dragging selected drawing objects in pane 0 with scripted input.

#include "app/editing/drawing_object_drags.h"

#include "app/base/pending_calls.h"
#include "app/base/pane_buffers.h"
#include "app/editing/undo_redo.h"
#include "app/forms/shell/zoom_window_control.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/input_state.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/exported_tables.h"
#include "tests/support/help_topics.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using shell::Program;
using testing_support::addDrawingObject;

// Drives the drags without a real mouse. A test loads a script of pointer positions with play and
// then calls the drag, which reads the script as it runs and returns when the gesture is over, so
// the script has to be loaded first. The result is checked on the stored corners at 100 %, the
// modified flag and the undo kind.
class DrawingObjectDragTest : public testing_support::DesignInputTest {
protected:
    void TearDown() override {
        SETSNAPGRIDENABLED(0);
        DesignInputTest::TearDown();
    }
    // Object n's corners at 100 %.
    static std::array<int32_t, 4> fullSize(int32_t n) {
        SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2, n);
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
        return {record.values[0], record.values[1], record.values[2], record.values[3]};
    }
    // Presses at from, drags to to and releases there; the drag's result.
    int32_t drag(int32_t object, QPoint from, QPoint to, std::vector<int32_t> keys = {}, int32_t snap = 0) {
        // The press lasts one read at from and the pointer then stays at to for four; the end of
        // the script is the release.
        play({{1, keys, pane(), from, 1}, {1, keys, pane(), to, 4}});
        QPoint press = from;
        return editing::DragDrawingObjects(0, object, press, snap);
    }
    // Presses on the handle at from, drags it to to (held for reads turns) and releases there; the resize's result.
    int32_t resize(int32_t object, int32_t handle, QPoint from, QPoint to, std::vector<int32_t> keys = {},
                   int32_t reads = 4, int32_t snap = 0) {
        play({{1, keys, pane(), from, 1}, {1, keys, pane(), to, reads}});
        return editing::DragResizeHandle(0, object, handle, snap, 1.0F);
    }
    // The rectangle is 120 wide and 110 high, and the tests press on fixed points of it: its
    // corners, or side middles such as (260, 150) at the top and (320, 205) at the right. Changing
    // these numbers means changing the press points too.
    static int32_t selectedRectangle() {
        const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
        SETDRAWINGOBJECTSTATUS(0, object, 1);
        shell::RedrawDiagram();
        return object;
    }
};

TEST_F(DrawingObjectDragTest, WithoutSnappingTheObjectMovesBySinglePixelsAndUndoBringsItBack) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, object, 1);
    shell::RedrawDiagram();
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    EXPECT_EQ(drag(object, {260, 200}, {267, 203}), 1);
    EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{207, 153, 327, 263}));
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, object), 1) << "it keeps its status";
    EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 11) << "\"&Undo Move\"";
    EXPECT_FALSE(Program().designInput.DrawingObjectMoving);
}

TEST_F(DrawingObjectDragTest, ADragBackToTheStartMovesNothingAndSavesNoUndoPoint) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, object, 1);
    shell::RedrawDiagram();
    // A planted value: a move that went through would put 11 here, so a surviving 5 shows that no
    // undo point was saved.
    Program().tables.UndoCaptions.currentKind = 5;
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    EXPECT_EQ(drag(object, {260, 200}, {260, 200}), 0);
    EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{200, 150, 320, 260}));
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 5);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, object), 1);
}

TEST_F(DrawingObjectDragTest, WithCtrlTheObjectMovesByWholeCellPitches) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, object, 1);
    shell::RedrawDiagram();
    // One pitch is twice the line value plus the symbol size less 1, so with a line of 2 and a
    // size of 20, for example, it would be 23.
    const int32_t pitchX = 2 * GETSYMBOLHORIZLINE(0) + GETSYMBOLSIZE(0) - 1;
    const int32_t pitchY = 2 * GETSYMBOLVERTLINE(0) + GETSYMBOLSIZE(0) - 1;
    // The target lies 3 pixels beyond one pitch across and 2 short of one down, so a move that
    // simply followed the pointer would fail the remainder checks below.
    drag(object, {260, 200}, {260 + pitchX + 3, 200 + pitchY - 2}, {platform::user::VK_CONTROL});
    const std::array<int32_t, 4> after = fullSize(object);
    EXPECT_EQ((after[0] - 200) % pitchX, 0) << after[0];
    EXPECT_EQ((after[1] - 150) % pitchY, 0) << after[1];
    // An object that stayed where it was would pass both remainder checks, since 0 is a multiple
    // of any pitch.
    EXPECT_NE(after[0], 200);
}

TEST_F(DrawingObjectDragTest, WithSnappingTheLeftAndTopEndOnTheGridFromThePaneOrigin) {
    SETSNAPGRIDENABLED(1);
    SETSNAPGRIDVALUE(0, 10);
    SETSNAPGRIDVALUE(1, 8);
    const int32_t object = addDrawingObject(3, 203, 151, 323, 261);
    SETDRAWINGOBJECTSTATUS(0, object, 1);
    shell::RedrawDiagram();
    drag(object, {260, 200}, {291, 237}, {}, 1);
    const int32_t stepX = GETSNAPGRIDVALUE(0, 1.0F), stepY = GETSNAPGRIDVALUE(1, 1.0F);
    // The grid need not begin at 0, so its first line is asked for and the remainders are measured
    // from there.
    const int32_t originX = CALCSNAPGRIDVALUE(0, 0, 32000, stepX, 0, 0);
    const int32_t originY = CALCSNAPGRIDVALUE(0, 0, 32000, stepY, 0, 0);
    ASSERT_EQ(stepX, 10);
    const std::array<int32_t, 4> after = fullSize(object);
    EXPECT_EQ((after[0] - originX) % stepX, 0) << after[0];
    EXPECT_EQ((after[1] - originY) % stepY, 0) << after[1];
    EXPECT_EQ(after[2] - after[0], 120) << "the size is kept";
}

TEST_F(DrawingObjectDragTest, OneOfThreeSelectedObjectsTakesTheOthersAndTheContainerAlong) {
    for (int32_t n = 0; n < 3; ++n) addDrawingObject(3, 100 + 100 * n, 150, 160 + 100 * n, 200);
    for (int32_t n = 1; n <= 3; ++n) SETDRAWINGOBJECTSTATUS(0, n, 2);
    // The container is added to the same table as a further object, behind the three boxes, so the
    // count read below is also its index.
    CREATEDOGROUPCONTAINER(0);
    shell::RedrawDiagram();
    std::vector<std::array<int32_t, 4>> before;
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) before.push_back(fullSize(n));
    const int32_t container = GETUBDRAWINGOBJECTS(0);
    // Grabbing the container moves all the objects by the same (12, 9), from 242 - 230 and 179 -
    // 170.
    EXPECT_EQ(drag(container, {230, 170}, {242, 179}), 1);
    for (int32_t n = 1; n <= container; ++n) {
        const std::array<int32_t, 4> after = fullSize(n);
        EXPECT_EQ(after[0] - before[static_cast<size_t>(n - 1)][0], 12) << n;
        EXPECT_EQ(after[1] - before[static_cast<size_t>(n - 1)][1], 9) << n;
    }
}

TEST_F(DrawingObjectDragTest, ALockedDiagramOrDrawingLayerKeepsThePollFromStartingEitherDrag) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, object, 1);
    shell::RedrawDiagram();
    const std::vector<std::function<void(int32_t)>> locks = {
        [](int32_t on) { ACCESSPERMISSIONFLAG(1, 1, on); }, [](int32_t on) { SETGLBDISPLAYDRAWINGLAYERLOCK(on); }};
    for (const auto& lock : locks) {
        lock(1);
        // The scripts run through tickThroughScript here, not through drag or resize, because it
        // is the poll that has to hold the gesture back. This first one presses inside the box,
        // the second on its corner.
        play({{1, {}, pane(), {260, 200}, 3}, {1, {}, pane(), {270, 205}, 3}});
        tickThroughScript();
        // The bottom-right handle.
        play({{1, {}, pane(), {320, 260}, 3}, {1, {}, pane(), {340, 280}, 3}});
        tickThroughScript();
        // Each lock is lifted before the next one is set, so each has to stop both gestures alone.
        lock(0);
        EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{200, 150, 320, 260}));
    }
}

TEST_F(DrawingObjectDragTest, OnlyPanesZeroAndOneDrag) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    QPoint press(260, 200);
    EXPECT_EQ(editing::DragDrawingObjects(2, object, press, 0), 0);
}

// The drawing objects' table, with the selection (which Undo clears) left out.
std::string drawingObjectsUnselected() {
    std::vector<int32_t> statuses;
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) statuses.push_back(GETDRAWINGOBJECTSTATUS(0, n));
    // The status is part of the exported table, so it is set to 0 for the export; otherwise undo
    // clearing the selection would show up as a difference.
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) SETDRAWINGOBJECTSTATUS(0, n, 0);
    const std::string table = testing_support::exported_tables_detail::drawingObjects(0);
    // Puts the selection back, as the test takes its first export just before dragging the
    // selected object.
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) SETDRAWINGOBJECTSTATUS(0, n, statuses[size_t(n - 1)]);
    return table;
}

TEST_F(DrawingObjectDragTest, UndoOfAMoveBringsTheTablesBackAndTheBufferMatchesAFreshRedraw) {
    const int32_t object = selectedRectangle();
    const std::string before = drawingObjectsUnselected();
    // A picture of the outline halfway through the drag.
    int32_t passes = 0;
    Program().seams.ProcessEvents = [this, &passes] {
        if (++passes == 3) pane()->grab().save("/tmp/shots/drawing_object_drag_outline.png");
    };
    EXPECT_EQ(drag(object, {260, 200}, {290, 230}), 1);
    // The hook holds a reference to the local passes and must be gone before the test returns;
    // removing it here also keeps it out of the undo below.
    Program().seams.ProcessEvents = nullptr;
    EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 11) << "\"&Undo Move\"";
    const QImage& buffer = platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image;
    // buffer refers to the live bitmap, so the state after the drag has to be copied out before
    // DISPLAYSCREEN draws over it; without the copy the comparison would hold the image against
    // itself.
    const QImage afterDrag = buffer.copy();
    DISPLAYSCREEN(0, 1, &Program().CurrentHighlightArea);
    EXPECT_TRUE(buffer == afterDrag) << "no outline is left behind";
    editing::UndoLastEdit();
    EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{200, 150, 320, 260}));
    EXPECT_EQ(testing_support::tableDifference({{"drawing objects", before}},
                                               {{"drawing objects", drawingObjectsUnselected()}}),
              "");
}

// One handle and what dragging it does. Handles 1 to 4 are the corners clockwise from the top
// left, 5 to 8 the sides clockwise from the top; expected holds left, top, right and bottom after
// the drag.
struct HandleCase {
    int32_t handle;
    QPoint from;
    std::array<int32_t, 4> expected;
    int32_t zoomConstraint; // 0 free, 1 x fixed, 2 y fixed
};

// A corner takes both parts of the shift and a side only one: handle 3 turns 320, 260 into 333,
// 277, while handle 6 turns 320 into 333 and ignores the 17.
TEST_F(DrawingObjectDragTest, EachHandleMovesItsOwnCoordinatesOnly) {
    // The rectangle 200, 150 - 320, 260, each handle dragged by (13, 17).
    const std::vector<HandleCase> cases = {
        {1, {200, 150}, {213, 167, 320, 260}, 0}, {2, {320, 150}, {200, 167, 333, 260}, 0},
        {3, {320, 260}, {200, 150, 333, 277}, 0}, {4, {200, 260}, {213, 150, 320, 277}, 0},
        {5, {260, 150}, {200, 167, 320, 260}, 1}, {6, {320, 205}, {200, 150, 333, 260}, 2},
        {7, {260, 260}, {200, 150, 320, 277}, 1}, {8, {200, 205}, {213, 150, 320, 260}, 2},
    };
    const int32_t rectangleHelp = GETACTIVEHELPID(10, 0, 3, 0, 0);
    testing_support::ShownHelpTopics topics({rectangleHelp});
    for (const HandleCase& c : cases) {
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        const int32_t object = selectedRectangle();
        // Cleared after the selection, so that the single topic expected at the end comes from the
        // resize.
        topics.clear();
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        bool flagged = false;
        int32_t passes = 0;
        // Neither start value is one the checks accept, so they fail if the hook is not run.
        int32_t constraint = -1, mode = 0;
        // The flag and the zoom window's members are sampled during the resize because part of
        // this state is gone afterwards: the flag is false again and kEnabled is 0. flagged
        // remembers any pass that saw the flag, the other two keep the values of the last pass.
        Program().seams.ProcessEvents = [&, this] {
            flagged |= Program().designInput.DrawingObjectResizing;
            constraint = m_window->VistrelV101->Member(VistrelV10::kConstraint);
            mode = m_window->VistrelV101->Member(VistrelV10::kMode);
            if (c.handle == 3 && ++passes == 3) pane()->grab().save("/tmp/shots/drawing_object_resize_outline.png");
        };
        EXPECT_EQ(resize(object, c.handle, c.from, c.from + QPoint(13, 17)), 1) << c.handle;
        Program().seams.ProcessEvents = nullptr;
        EXPECT_EQ(fullSize(object), c.expected) << c.handle;
        EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, object), 1) << c.handle;
        EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0) << c.handle;
        EXPECT_TRUE(flagged) << c.handle << ": the resize flag is set while it runs";
        EXPECT_FALSE(Program().designInput.DrawingObjectResizing) << c.handle;
        EXPECT_EQ(constraint, c.zoomConstraint) << c.handle;
        EXPECT_EQ(mode, -1) << c.handle;
        EXPECT_EQ(m_window->VistrelV101->Member(VistrelV10::kEnabled), 0) << c.handle;
        EXPECT_EQ(topics.shown(), std::vector<std::string>{testing_support::HelpTopicName(rectangleHelp)}) << c.handle;
    }
}

TEST_F(DrawingObjectDragTest, TheTopHandleScrollsThePaneOnlyVertically) {
    // Both bars get room to scroll, so the horizontal one staying at 0 is due to the handle and
    // not to an empty range.
    m_window->HScrollWindow[0]->setMaximum(500);
    m_window->VScrollWindow[0]->setMaximum(500);
    const int32_t object = selectedRectangle();
    const QPoint corner(pane()->width() - 1, pane()->height() - 1);
    resize(object, 5, {260, 150}, corner, {}, 12);
    EXPECT_EQ(m_window->HScrollWindow[0]->value(), 0);
    EXPECT_GT(m_window->VScrollWindow[0]->value(), 0);
    const std::array<int32_t, 4> after = fullSize(object);
    EXPECT_EQ(after[0], 200);
    EXPECT_EQ(after[2], 320);
    EXPECT_EQ(after[1], 260) << "crossed past the bottom, stored ordered";
    EXPECT_GT(after[3], 400) << "down where it was dragged";
}

TEST_F(DrawingObjectDragTest, WithSnappingTheDraggedCornerEndsOnTheGridAndTheFixedOneStays) {
    SETSNAPGRIDENABLED(1);
    SETSNAPGRIDVALUE(0, 10);
    SETSNAPGRIDVALUE(1, 8);
    const int32_t object = selectedRectangle();
    resize(object, 3, {320, 260}, {333, 277}, {}, 4, 1);
    const int32_t originX = CALCSNAPGRIDVALUE(0, 0, 32000, 10, 0, 0);
    const int32_t originY = CALCSNAPGRIDVALUE(0, 0, 32000, 8, 0, 0);
    const std::array<int32_t, 4> after = fullSize(object);
    EXPECT_EQ(after[0], 200);
    EXPECT_EQ(after[1], 150);
    EXPECT_EQ((after[2] - originX) % 10, 0) << after[2];
    EXPECT_EQ((after[3] - originY) % 8, 0) << after[3];
    // The nearest grid line is at most half a step away: 5 for the step of 10, 4 for the step of
    // 8. With an origin of 0, 333 would go to 330 and 277 to 280.
    EXPECT_NEAR(after[2], 333, 5);
    EXPECT_NEAR(after[3], 277, 4);
}

TEST_F(DrawingObjectDragTest, ACircleAndAShiftedRectangleStaySquareButNotWithShiftAndCtrl) {
    const auto squared = [this](int32_t kind, std::vector<int32_t> keys) {
        RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
        const int32_t object = addDrawingObject(kind, 200, 150, 300, 250);
        SETDRAWINGOBJECTSTATUS(0, object, 1);
        shell::RedrawDiagram();
        // The corner goes 100 right but only 20 down, so an unforced resize gives 200 by 120 and
        // only a forced one comes out square.
        resize(object, 3, {300, 250}, {400, 270}, std::move(keys));
        const std::array<int32_t, 4> after = fullSize(object);
        // The object starts square, so an unmoved one would pass as squared; this rules that out.
        EXPECT_NE(after[2], 300) << kind;
        return after[2] - after[0] == after[3] - after[1];
    };
    EXPECT_TRUE(squared(tr10::kObjectCircle, {}));
    EXPECT_FALSE(squared(tr10::kObjectRectangle, {}));
    EXPECT_TRUE(squared(tr10::kObjectRectangle, {platform::user::VK_SHIFT}));
    EXPECT_FALSE(squared(tr10::kObjectRectangle, {platform::user::VK_SHIFT, platform::user::VK_CONTROL}));
}

TEST_F(DrawingObjectDragTest, CrossedCornersAreStoredOrderedButALineKeepsItsPointOrder) {
    const int32_t box = selectedRectangle();
    resize(box, 1, {200, 150}, {350, 290});
    // The dragged corner (350, 290) has passed the fixed one (320, 260), so the two change places
    // and the fixed one becomes left and top.
    EXPECT_EQ(fullSize(box), (std::array<int32_t, 4>{320, 260, 350, 290}));
    RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 0);
    const int32_t line = addDrawingObject(2, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, line, 1);
    shell::RedrawDiagram();
    resize(line, 1, {200, 150}, {350, 290});
    // For a line the order says which end is which, so the dragged first point stays first
    // although it lies beyond the second.
    EXPECT_EQ(fullSize(line), (std::array<int32_t, 4>{350, 290, 320, 260}));
}

TEST_F(DrawingObjectDragTest, AResizeEndingOnItsStartChangesNothing) {
    const int32_t object = selectedRectangle();
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    EXPECT_EQ(resize(object, 3, {320, 260}, {320, 260}), 0);
    EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{200, 150, 320, 260}));
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

TEST_F(DrawingObjectDragTest, ABusyZoomWindowOrAnotherPaneResizesNothing) {
    const int32_t object = selectedRectangle();
    m_window->VistrelV101->SetMember(VistrelV10::kBusy, 1);
    EXPECT_EQ(resize(object, 3, {320, 260}, {350, 290}), 0);
    // Freed again so that the refusal of pane 2 at the end cannot come from the busy window.
    m_window->VistrelV101->SetMember(VistrelV10::kBusy, 0);
    EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{200, 150, 320, 260}));
    EXPECT_EQ(GETDRAWINGOBJECTSTATUS(0, object), 1);
    EXPECT_FALSE(Program().designInput.DrawingObjectResizing);
    EXPECT_EQ(editing::DragResizeHandle(2, object, 3, 0, 1.0F), 0);
}

} // namespace
