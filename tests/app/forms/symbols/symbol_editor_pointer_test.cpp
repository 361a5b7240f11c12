// The pointer tool on the real symbol editor's grid: presses and drags by
// scripted input select, move, resize and band objects, and the grid's
// cursor follows the current object's handles.

#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_selection.h"
#include "platform/user/input_state.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"
#include "tests/support/symbol_editor_objects.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace symbol_editor_pointer_test {

using shell::Program;
using shell::QBColor;
using testing_support::InputStep;

// These are numbers for QBColor, not colours; each use has to pass through it before it is
// compared with a pixel or an object's colour.
constexpr int32_t kRed = 4;
constexpr int32_t kYellow = 14;

using Box = testing_support::UnitBox;

// The pixel 4 into the unit, well inside it.
QPoint unitPixel(int32_t x, int32_t y) { return {x * 10 + 4, y * 10 + 4}; }

// Drives the pointer tool through real presses on the shown grid. Tests add objects, play a
// gesture with dragOnGrid, which returns once the gesture is over, and then read the working list
// and the grid's pixels.
class SymbolEditorPointerTest : public testing_support::SymbolEditorTest {
protected:
    void SetUp() override {
        SymbolEditorTest::SetUp();
        showEditor();
    }
    // The ProcessEvents hook reads the editor's status line through this fixture, so it is taken
    // out before the base class destroys the editor. The check of the messages makes every test
    // here also fail if the editor reported anything.
    void TearDown() override {
        EXPECT_TRUE(m_place.messages().empty());
        Program().seams.ProcessEvents = nullptr;
        SymbolEditorTest::TearDown();
    }

    // An object of the current frame in red on yellow; its number.
    int32_t add(uint8_t kind, Box box, int16_t status = 0) {
        DrawingObjectShort made = testing_support::EditorObject(kind, box, 1, status, QBColor(kRed));
        made.color2 = QBColor(kYellow);
        // Callers get the number and not a reference, because a later append may move the list's
        // elements in memory.
        const int32_t index = symbols::AppendWorkingObject(state(), made);
        editor().ReDrawScreens();
        return index;
    }
    // The current arc of the box (4, 6)-(14, 14) from (14, 10) to (9, 6); its number.
    int32_t addCurrentArc() {
        // Values 0 to 3 hold the arc's box and 4 to 7 its two end points. The append knows only
        // the box, so the points are copied in afterwards and the grid is drawn a second time.
        const int32_t arc = add(7, {4, 6, 14, 14}, tr10::kObjectSelectedWithHandles);
        const std::array<int16_t, 4> points{14, 10, 9, 6};
        std::copy(points.begin(), points.end(), object(arc).values + 4);
        editor().ReDrawScreens();
        return arc;
    }
    // For a line these four values are its two ends in drawing order, so the second may lie above
    // or left of the first.
    Box boxOf(int32_t index) {
        const int16_t* v = object(index).values;
        return {v[0], v[1], v[2], v[3]};
    }

    // Presses the button at the grid pixel, moves through the points with it
    // down (two button reads each) and releases; the keys are held throughout.
    void dragOnGrid(QPoint from, const std::vector<QPoint>& path, int32_t button = 1,
                    std::vector<int32_t> keys = {}) {
        // The press itself is the first step. An empty path therefore makes a plain click at the
        // starting pixel.
        std::vector<InputStep> steps{{button, keys, &grid(), from, 2}};
        for (const QPoint& point : path) steps.push_back({button, keys, &grid(), point, 2});
        play(steps);
        // The script is played while events are processed here, so callers can check the outcome
        // as soon as this returns.
        QCoreApplication::processEvents();
    }
    // What the status line shows on each turn of the press's loop.
    void recordStatusWhileDragging() {
        // Text such as "Moving ..." shows only during the gesture, so it has to be caught from
        // inside the press's loop. Only changes are stored: turns showing A, A, B, A leave A, B,
        // A.
        Program().seams.ProcessEvents = [this] {
            const std::string text = editor().lblStatus->text().toStdString();
            if (m_statusSeen.empty() || m_statusSeen.back() != text) m_statusSeen.push_back(text);
        };
    }
    bool statusSeen(const QString& text) const {
        for (const std::string& seen : m_statusSeen) {
            if (seen == text.toStdString()) return true;
        }
        return false;
    }
    // Taken from the same table the fixture loads for the editor, so the expected text follows the
    // shipped names.
    QString kindName(int32_t kind) const { return Program().tables.DrawingObjectTypeNames[static_cast<size_t>(kind)]; }

    // Every grid pixel as a fresh redraw leaves it: no preview left behind.
    void expectGridAsRedrawn() {
        // Stores the pixels row by row, so pixel (x, y) is found again at y * side + x.
        std::vector<int32_t> before;
        const int32_t side = grid().ScaleWidth();
        for (int32_t y = 0; y < side; ++y) {
            for (int32_t x = 0; x < side; ++x) before.push_back(grid().Point(x, y));
        }
        // The copy has to be taken before this redraw, which would wipe out a leftover preview and
        // with it the difference looked for.
        editor().ReDrawScreens();
        for (int32_t y = 0; y < side; ++y) {
            for (int32_t x = 0; x < side; ++x) {
                // Stops at the first differing pixel instead of reporting a whole preview outline
                // one pixel at a time.
                ASSERT_EQ(grid().Point(x, y), before[static_cast<size_t>(y * side + x)]) << "at " << x << ", " << y;
            }
        }
    }
    // The grid's cursor after the pointer moved to the pixel, with the keys held.
    Qt::CursorShape cursorAt(QPoint pixel, std::vector<int32_t> keys = {}) {
        // Keys go into the platform's key state because the event below carries no modifiers; they
        // are let go again before returning, so the next call starts with them up.
        for (const int32_t key : keys) platform::user::setKeyDown(key, true);
        QMouseEvent move(QEvent::MouseMove, pixel, grid().mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Delivered synchronously, so the grid's handler has already set the cursor when its shape
        // is read.
        QApplication::sendEvent(&grid(), &move);
        for (const int32_t key : keys) platform::user::setKeyDown(key, false);
        return grid().cursor().shape();
    }

    std::vector<std::string> m_statusSeen;
};

// An object of a kind and box pressed at one unit and dragged to another,
// and the box it then has.
struct MoveCase {
    const char* name;
    uint8_t kind;
    Box box;
    // In grid units, not pixels; the tests turn them into pixels with unitPixel.
    QPoint from, to;
    Box moved;
};

// The drag is a shift by the pointer's distance, cut short at the edge. From (7, 6) to (12, 10) is
// +5, +4, so (5, 5)-(10, 8) becomes (10, 9)-(15, 12). To (0, 0) it would be -7, -6, but the box
// stops after -5, -5. To (30, 30) it stops at (25, 27)-(30, 30), still 5 wide and 3 high.
TEST_F(SymbolEditorPointerTest, TheCurrentObjectsMoveAreaDragsItKeptInsideTheGridWithItsSize) {
    const MoveCase cases[] = {
        {"by the pointer's distance", 3, {5, 5, 10, 8}, {7, 6}, {12, 10}, {10, 9, 15, 12}},
        {"stopped at 0", 3, {5, 5, 10, 8}, {7, 6}, {0, 0}, {0, 0, 5, 3}},
        {"stopped at 30", 3, {5, 5, 10, 8}, {7, 6}, {30, 30}, {25, 27, 30, 30}},
        {"a line", 2, {5, 6, 10, 12}, {7, 9}, {10, 11}, {8, 8, 13, 14}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the symbol between cases, so the object is alone on the grid and nothing of the
        // last case can be hit.
        symbols::ResetEditorSymbol(state());
        const int32_t index = add(c.kind, c.box, tr10::kObjectSelectedWithHandles);
        m_statusSeen.clear();
        recordStatusWhileDragging();
        dragOnGrid(unitPixel(c.from.x(), c.from.y()), {unitPixel(c.to.x(), c.to.y())});
        EXPECT_EQ(boxOf(index), c.moved);
        EXPECT_EQ(object(index).status, tr10::kObjectSelectedWithHandles);
        EXPECT_TRUE(statusSeen("Moving " + kindName(c.kind) + " ..."));
        expectGridAsRedrawn();
    }
}

// The limit comes from the container, and both members move by the same cut distance. A drag to
// (29, 1) asks for +21, -7. The container (2, 2)-(14, 14) can go only +16, -2 before reaching 30
// and 0, so the first member ends at (18, 0)-(22, 4) and the second at (26, 8)-(30, 12). The press
// at (8, 8) lies between the members, so only the container can be hit.
TEST_F(SymbolEditorPointerTest, AGroupsContainerDragsEveryMemberAndStopsAtTheEdge) {
    struct Case {
        const char* name;
        QPoint to;
        Box first, second, container;
    };
    // Members (2, 2)-(6, 6) and (10, 10)-(14, 14) under their container, pressed at (8, 8).
    const Case cases[] = {
        {"by the pointer's distance", {12, 10}, {6, 4, 10, 8}, {14, 12, 18, 16}, {6, 4, 18, 16}},
        {"stopped at 30 and 0", {29, 1}, {18, 0, 22, 4}, {26, 8, 30, 12}, {18, 0, 30, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbols::ResetEditorSymbol(state());
        add(3, {2, 2, 6, 6}, tr10::kObjectOneOfSeveralSelected);
        add(4, {10, 10, 14, 14}, tr10::kObjectOneOfSeveralSelected);
        const int32_t container = add(3, {2, 2, 14, 14}, tr10::kObjectGroupContainer);
        // The container belongs to no frame; -1 is also what the editor gives one it builds
        // itself. It is appended last, behind its members in slots 1 and 2.
        object(container).group = -1;
        m_statusSeen.clear();
        recordStatusWhileDragging();
        dragOnGrid(unitPixel(8, 8), {unitPixel(c.to.x(), c.to.y())});
        EXPECT_EQ(boxOf(1), c.first);
        EXPECT_EQ(boxOf(2), c.second);
        EXPECT_EQ(boxOf(container), c.container);
        EXPECT_EQ(object(1).status, tr10::kObjectOneOfSeveralSelected);
        EXPECT_EQ(object(container).status, tr10::kObjectGroupContainer);
        EXPECT_TRUE(statusSeen("Moving group ..."));
        expectGridAsRedrawn();
    }
}

// Corner handles run clockwise from 1 at the top left to 4, and the middle ones clockwise from 5
// at the top to 8. A middle handle ignores the other direction: dragging 6 to (26, 2) changes only
// the right side to 26. Dragging corner 1 to (25, 26), past the fixed (21, 21), swaps the corners
// so that the smaller values still come first.
TEST_F(SymbolEditorPointerTest, AHandleResizesFromTheFixedCornerAndAMiddleHandleChangesOneSide) {
    struct Case {
        const char* name;
        QPoint handle, to;
        Box resized;
    };
    // The box (5, 5)-(21, 21): its handles lie on its corners and side middles.
    const Case cases[] = {
        {"3 moves the second corner", {21, 21}, {25, 24}, {5, 5, 25, 24}},
        {"1 moves the first corner", {5, 5}, {2, 3}, {2, 3, 21, 21}},
        {"past the fixed corner the box is put in order", {5, 5}, {25, 26}, {21, 21, 25, 26}},
        {"6 moves the right side only", {21, 13}, {26, 2}, {5, 5, 26, 21}},
        {"7 moves the bottom only", {13, 21}, {2, 28}, {5, 5, 21, 28}},
        {"5 moves the top only", {13, 5}, {28, 1}, {5, 1, 21, 21}},
        {"8 moves the left side only", {5, 13}, {1, 28}, {1, 5, 21, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbols::ResetEditorSymbol(state());
        const int32_t index = add(3, {5, 5, 21, 21}, tr10::kObjectSelectedWithHandles);
        m_statusSeen.clear();
        recordStatusWhileDragging();
        dragOnGrid(unitPixel(c.handle.x(), c.handle.y()), {unitPixel(c.to.x(), c.to.y())});
        EXPECT_EQ(boxOf(index), c.resized);
        EXPECT_EQ(object(index).status, tr10::kObjectSelectedWithHandles);
        EXPECT_TRUE(statusSeen("Resizing " + kindName(3) + " ..."));
        expectGridAsRedrawn();
    }
}

TEST_F(SymbolEditorPointerTest, AResizedObjectKeepsItsOwnColoursAndATextBoxItsText) {
    // The editor's current colours differ from the object's red on yellow, so a resize that took
    // them over would be noticed.
    state().penColor = 0;
    state().fillColor = 15;
    const int32_t box = add(4, {5, 5, 10, 10}, tr10::kObjectSelectedWithHandles);
    dragOnGrid(unitPixel(10, 10), {unitPixel(14, 12)});
    EXPECT_EQ(boxOf(box), (Box{5, 5, 14, 12}));
    EXPECT_EQ(object(box).color1, QBColor(kRed));
    EXPECT_EQ(object(box).color2, QBColor(kYellow));

    symbols::ResetEditorSymbol(state());
    const int32_t text = add(10, {5, 5, 10, 10}, tr10::kObjectSelectedWithHandles);
    // A text box keeps character codes in this field instead of a fill colour: here 0x41 and 0x42,
    // the letters A and B. A resize treating it as a colour would change the text.
    object(text).color2 = 0x4241;
    dragOnGrid(unitPixel(10, 10), {unitPixel(20, 12)});
    EXPECT_EQ(boxOf(text), (Box{5, 5, 20, 12}));
    EXPECT_EQ(object(text).color2, 0x4241);
    EXPECT_EQ(object(text).color1, QBColor(kRed));
}

// Dragging corner 3 to (5, 7) would leave the box (4, 6)-(5, 7), one unit each way, and the arc
// stays as it was. Dragging it to (24, 20) instead starts the arc step, in which two further
// clicks pick the new end points.
TEST_F(SymbolEditorPointerTest, AnArcResizedToOneUnitKeepsItsShapeAndLargerIsRebuiltFromNewPoints) {
    const int32_t arc = addCurrentArc();
    // A copy and not a reference, since the editor changes the object in place.
    const DrawingObjectShort before = object(arc);
    dragOnGrid(unitPixel(14, 14), {unitPixel(5, 7)});
    EXPECT_EQ(std::memcmp(object(arc).values, before.values, sizeof before.values), 0);
    EXPECT_EQ(object(arc).status, tr10::kObjectSelectedWithHandles);
    EXPECT_EQ(state().arcStep, 0);

    // The first drag changed nothing, so the handle is still at (14, 14) and can be taken again.
    dragOnGrid(unitPixel(14, 14), {unitPixel(24, 20)});
    EXPECT_EQ(state().arcStep, 1);
    EXPECT_EQ(state().arcBox[0].x, 4);
    EXPECT_EQ(state().arcBox[0].y, 6);
    EXPECT_EQ(state().arcBox[1].x, 24);
    EXPECT_EQ(state().arcBox[1].y, 20);
    // While its points are being picked the arc has the dragged status, which keeps it out of the
    // drawing. Only the preview ellipse shows, and its rightmost point is at unit (24, 13),
    // halfway between rows 6 and 20.
    EXPECT_EQ(object(arc).status, symbols::kObjectBeingDragged) << "hidden until its points are picked";
    EXPECT_EQ(grid().Point(unitPixel(24, 13).x(), unitPixel(24, 13).y()), QBColor(0))
        << "the new box's ellipse, inverted on the white picture";

    // These clicks pick the start at the right of the new ellipse and the end at its top, (14, 6),
    // halfway between columns 4 and 24. They become values 4 to 7.
    dragOnGrid(unitPixel(24, 13), {});
    dragOnGrid(unitPixel(14, 6), {});
    EXPECT_EQ(state().arcStep, 0);
    // Size 2 is the unused slot 0 and the one arc, so no second arc was appended.
    ASSERT_EQ(state().working.size(), 2U) << "rebuilt in place";
    EXPECT_EQ((std::vector<int16_t>(object(arc).values, object(arc).values + 8)),
              (std::vector<int16_t>{4, 6, 24, 20, 24, 13, 14, 6}));
    // The rebuilt arc is no longer selected, unlike a box after its resize.
    EXPECT_EQ(object(arc).status, 0);
}

// Choosing a tool, changing the frame or opening a menu ends the arc step:
// an arc waiting for new points keeps its old shape and shows again.
TEST_F(SymbolEditorPointerTest, AnArcStepCancelledElsewhereLeavesTheArcAsItWas) {
    const std::vector<std::pair<const char*, std::function<void(frmSymbolEditor&)>>> cancels = {
        {"a tool chosen", [](frmSymbolEditor& editor) { editor.SSRibbon1_MouseDown(2); }},
        {"the frame buttons", [](frmSymbolEditor& editor) { editor.cmdPictureScroll_Click(1); }},
        {"Properties...", [](frmSymbolEditor& editor) { editor.Command1_Click(2); }},
    };
    for (const auto& cancel : cancels) {
        SCOPED_TRACE(cancel.first);
        // Back to the pointer tool, since the first case leaves another tool chosen and the next
        // drag has to take a handle.
        editor().SSRibbon1_MouseDown(0);
        state().working.resize(1);
        symbols::LendWorkingList(state());
        const int32_t arc = addCurrentArc();
        const DrawingObjectShort before = object(arc);
        dragOnGrid(unitPixel(14, 14), {unitPixel(24, 20)});
        // Makes sure the arc really is waiting for points; without this, an arc never touched
        // would pass the checks on its shape below.
        ASSERT_EQ(object(arc).status, symbols::kObjectBeingDragged);
        cancel.second(editor());
        EXPECT_EQ(state().arcStep, 0);
        // It shows again but is not selected again.
        EXPECT_EQ(object(arc).status, 0);
        EXPECT_EQ(std::memcmp(object(arc).values, before.values, sizeof before.values), 0);
    }
}

// Each band starts on empty space, as a press on an object would drag it instead. The fourth band,
// columns 18 to 23, cuts the line (columns 16 to 26) and the far box (20 to 28) but contains
// neither. The last one reaches (27, 14), so it holds the line's end (26, 10) but not the far box.
TEST_F(SymbolEditorPointerTest, ABandSelectsOnlyWhatLiesWhollyInsideIt) {
    struct Case {
        const char* name;
        QPoint from, to;
        std::vector<int16_t> statuses; // of the box, the dot, the line and the far box
        bool container;
    };
    const Case cases[] = {
        {"round one box: it is current", {1, 1}, {8, 8}, {1, 0, 0, 0}, false},
        {"round nothing", {8, 1}, {9, 9}, {0, 0, 0, 0}, false},
        {"drawn backwards round the dot", {14, 14}, {11, 11}, {0, 1, 0, 0}, false},
        {"half over the far box and across the line", {18, 1}, {23, 29}, {0, 0, 0, 0}, false},
        {"round three", {1, 1}, {27, 14}, {2, 2, 2, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        symbols::ResetEditorSymbol(state());
        add(3, {2, 2, 6, 6});
        add(1, {12, 12, 12, 12});
        add(2, {16, 4, 26, 10});
        add(4, {20, 20, 28, 28});
        dragOnGrid(unitPixel(c.from.x(), c.from.y()), {unitPixel(c.to.x(), c.to.y())});
        // The expected statuses have no entry for slot 0, hence the - 1.
        for (int32_t index = 1; index <= 4; ++index) EXPECT_EQ(object(index).status, c.statuses[index - 1]) << index;
        // Size 6 is slot 0, the four objects and the container, which has status 4 and stands
        // last. One enclosed object gets no container.
        const bool containerLast = state().working.size() == 6 && state().working.back().status == 4;
        EXPECT_EQ(containerLast, c.container);
        expectGridAsRedrawn();
    }
}

// One press both selects and drags, and the object selected before loses its selection. The line
// moves by +3, +2 from (5, 12)-(10, 6) to (8, 14)-(13, 8): a move keeps the order of its ends, so
// it still runs upwards.
TEST_F(SymbolEditorPointerTest, PressingAnUnselectedObjectSelectsAndDragsItInOneGesture) {
    const MoveCase cases[] = {
        {"a filled box inside", 4, {5, 5, 10, 8}, {7, 6}, {12, 10}, {10, 9, 15, 12}},
        {"a line drawn upwards, on its end", 2, {5, 12, 10, 6}, {5, 12}, {8, 14}, {8, 14, 13, 8}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        symbols::ResetEditorSymbol(state());
        const int32_t other = add(3, {20, 20, 25, 25}, tr10::kObjectSelectedWithHandles);
        const int32_t index = add(c.kind, c.box);
        dragOnGrid(unitPixel(c.from.x(), c.from.y()), {unitPixel(c.to.x(), c.to.y())});
        EXPECT_EQ(boxOf(index), c.moved);
        EXPECT_EQ(object(index).status, tr10::kObjectSelectedWithHandles);
        EXPECT_EQ(object(other).status, 0);
        expectGridAsRedrawn();
    }
}

// The state carries through the three clicks: one current object, then a group of two with a
// container round both, then one current object again.
TEST_F(SymbolEditorPointerTest, ShiftClicksJoinAndLeaveTheGroupWhoseContainerIsLast) {
    const int32_t first = add(4, {2, 2, 6, 6});
    const int32_t second = add(4, {10, 10, 14, 14});
    const std::vector<int32_t> shift{platform::user::VK_SHIFT};
    dragOnGrid(unitPixel(4, 4), {unitPixel(20, 20)}, 1, shift);
    EXPECT_EQ(object(first).status, tr10::kObjectSelectedWithHandles) << "the first Shift-click makes it current";
    EXPECT_EQ(boxOf(first), (Box{2, 2, 6, 6})) << "but does not drag it";
    dragOnGrid(unitPixel(12, 12), {unitPixel(20, 20)}, 1, shift);
    EXPECT_EQ(boxOf(second), (Box{10, 10, 14, 14})) << "a Shift-press only joins";
    EXPECT_EQ(object(first).status, tr10::kObjectOneOfSeveralSelected);
    EXPECT_EQ(object(second).status, tr10::kObjectOneOfSeveralSelected);
    // Slot 0, the two boxes and the container in slot 3.
    ASSERT_EQ(state().working.size(), 4U);
    EXPECT_EQ(state().working.back().status, tr10::kObjectGroupContainer);
    EXPECT_EQ(state().working.back().group, -1);
    EXPECT_EQ(boxOf(3), (Box{2, 2, 14, 14}));

    // This point lies inside the container as well as the second box, yet with Shift held the
    // click takes out the box under it and does not act on the group.
    dragOnGrid(unitPixel(12, 12), {}, 1, shift);
    EXPECT_EQ(object(second).status, 0);
    EXPECT_EQ(object(first).status, tr10::kObjectSelectedWithHandles) << "the one left is current";
    EXPECT_EQ(state().working.size(), 3U) << "no container for one";
}

// The checks build on each other: the object selected by the first right press is the one that the
// later presses have to leave selected.
TEST_F(SymbolEditorPointerTest, TheRightButtonSelectsAnUnselectedObjectAndOnEmptySpaceDropsAGroup) {
    const int32_t first = add(4, {2, 2, 6, 6}, tr10::kObjectSelectedWithHandles);
    const int32_t second = add(4, {10, 10, 14, 14});
    dragOnGrid(unitPixel(12, 12), {unitPixel(20, 20)}, 2);
    EXPECT_EQ(object(second).status, tr10::kObjectSelectedWithHandles);
    EXPECT_EQ(object(first).status, 0);
    EXPECT_EQ(boxOf(second), (Box{10, 10, 14, 14})) << "the right button never drags";

    dragOnGrid(unitPixel(12, 12), {}, 2);
    EXPECT_EQ(object(second).status, tr10::kObjectSelectedWithHandles) << "a selected object stays as it is";
    dragOnGrid(unitPixel(25, 25), {}, 2);
    EXPECT_EQ(object(second).status, tr10::kObjectSelectedWithHandles) << "empty space keeps a single selection";

    // The group is made by hand, and the container has to be built after both statuses are set.
    // That brings the list to size 4, so size 3 at the end shows the container was removed.
    object(first).status = tr10::kObjectOneOfSeveralSelected;
    object(second).status = tr10::kObjectOneOfSeveralSelected;
    symbols::BuildGroupContainer(state());
    dragOnGrid(unitPixel(25, 25), {}, 2);
    EXPECT_EQ(object(first).status, 0);
    EXPECT_EQ(object(second).status, 0);
    EXPECT_EQ(state().working.size(), 3U) << "the container is gone";
}

TEST_F(SymbolEditorPointerTest, TheCursorShowsTheHotSpotUnderThePointer) {
    struct Case {
        const char* name;
        QPoint pixel;
        Qt::CursorShape shape;
    };
    // The box (5, 5)-(21, 21) with every handle: each handle's box spans
    // pixels 10u + 1 to 10u + 7 of its unit.
    const Case cases[] = {
        {"handle 1", unitPixel(5, 5), Qt::SizeFDiagCursor},  {"handle 3", unitPixel(21, 21), Qt::SizeFDiagCursor},
        {"handle 2", unitPixel(21, 5), Qt::SizeBDiagCursor}, {"handle 4", unitPixel(5, 21), Qt::SizeBDiagCursor},
        {"handle 5", unitPixel(13, 5), Qt::SizeVerCursor},   {"handle 7", unitPixel(13, 21), Qt::SizeVerCursor},
        {"handle 6", unitPixel(21, 13), Qt::SizeHorCursor},  {"handle 8", unitPixel(5, 13), Qt::SizeHorCursor},
        {"inside", unitPixel(10, 15), Qt::SizeAllCursor},    {"outside", unitPixel(25, 25), Qt::ArrowCursor},
    };
    add(3, {5, 5, 21, 21}, tr10::kObjectSelectedWithHandles);
    // The pixel 4 into a unit is the middle of a handle's box, which spans 1 to 7. The object is
    // never pressed, so a mere move of the pointer has to choose the shape.
    for (const Case& c : cases) EXPECT_EQ(cursorAt(c.pixel), c.shape) << c.name;
    EXPECT_EQ(cursorAt(unitPixel(10, 15), {platform::user::VK_SHIFT}), Qt::ArrowCursor) << "Shift answers no object";
    // The tool is set straight in the state, without a redraw or a choice on the ribbon; the next
    // move over the same pixel has to pick it up.
    state().currentTool = 3;
    EXPECT_EQ(cursorAt(unitPixel(10, 15)), Qt::CrossCursor) << "a drawing tool";
}

} // namespace symbol_editor_pointer_test
