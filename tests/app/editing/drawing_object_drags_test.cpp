// Dragging selected drawing objects in pane 0 with scripted input.

#include "app/editing/drawing_object_drags.h"

#include "app/base/pending_calls.h"
#include "platform/user/input_state.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"

#include <gtest/gtest.h>

namespace {

using shell::Program;
using testing_support::addDrawingObject;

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
        play({{1, keys, pane(), from, 1}, {1, keys, pane(), to, 4}});
        QPoint press = from;
        return editing::DragDrawingObjects(0, object, press, snap);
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
    const int32_t pitchX = 2 * GETSYMBOLHORIZLINE(0) + GETSYMBOLSIZE(0) - 1;
    const int32_t pitchY = 2 * GETSYMBOLVERTLINE(0) + GETSYMBOLSIZE(0) - 1;
    drag(object, {260, 200}, {260 + pitchX + 3, 200 + pitchY - 2}, {platform::user::VK_CONTROL});
    const std::array<int32_t, 4> after = fullSize(object);
    EXPECT_EQ((after[0] - 200) % pitchX, 0) << after[0];
    EXPECT_EQ((after[1] - 150) % pitchY, 0) << after[1];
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
    CREATEDOGROUPCONTAINER(0);
    shell::RedrawDiagram();
    std::vector<std::array<int32_t, 4>> before;
    for (int32_t n = 1; n <= GETUBDRAWINGOBJECTS(0); ++n) before.push_back(fullSize(n));
    const int32_t container = GETUBDRAWINGOBJECTS(0);
    EXPECT_EQ(drag(container, {230, 170}, {242, 179}), 1);
    for (int32_t n = 1; n <= container; ++n) {
        const std::array<int32_t, 4> after = fullSize(n);
        EXPECT_EQ(after[0] - before[static_cast<size_t>(n - 1)][0], 12) << n;
        EXPECT_EQ(after[1] - before[static_cast<size_t>(n - 1)][1], 9) << n;
    }
}

TEST_F(DrawingObjectDragTest, ALockedDiagramOrDrawingLayerKeepsThePollFromStartingTheDrag) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    SETDRAWINGOBJECTSTATUS(0, object, 1);
    shell::RedrawDiagram();
    const std::vector<std::function<void(int32_t)>> locks = {
        [](int32_t on) { ACCESSPERMISSIONFLAG(1, 1, on); }, [](int32_t on) { SETGLBDISPLAYDRAWINGLAYERLOCK(on); }};
    for (const auto& lock : locks) {
        lock(1);
        play({{1, {}, pane(), {260, 200}, 3}, {1, {}, pane(), {270, 205}, 3}});
        tickThroughScript();
        lock(0);
        EXPECT_EQ(fullSize(object), (std::array<int32_t, 4>{200, 150, 320, 260}));
    }
}

TEST_F(DrawingObjectDragTest, OnlyPanesZeroAndOneDrag) {
    const int32_t object = addDrawingObject(3, 200, 150, 320, 260);
    QPoint press(260, 200);
    EXPECT_EQ(editing::DragDrawingObjects(2, object, press, 0), 0);
}

} // namespace
