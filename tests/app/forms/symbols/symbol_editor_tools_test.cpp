/*
 * Drives the symbol editor's window with simulated mouse and key input and checks what the tools,
 * the colour palette, the arc steps and Escape do to the shared editor state and to the grid's
 * pixels. The fixture's helpers turn grid units into pixels; the tests then read state().working,
 * where entry 0 is there from the start and the first drawn object is entry 1. Drawing is checked
 * against an earlier copy of the grid or a full redraw. An arc has a fixed order: drag its box
 * (step 1), pick one point (step 2), pick another, which makes the object and returns to step 0.
 */
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/base/twips.h"
#include "app/symbols/symbol_editor_arc.h"
#include "app/symbols/symbol_editor_objects.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using shell::Program;
using shell::QBColor;
using testing_support::InputStep;

// The editor on a new symbol, shown and active.
class SymbolEditorToolsTest : public testing_support::SymbolEditorTest {
protected:
    void SetUp() override {
        SymbolEditorTest::SetUp();
        showEditor();
    }

    // A grid unit is 10 by 10 pixels and adding 5 aims at its middle: unit (3, 4) gives pixel (35,
    // 45).
    static QPoint unitPixel(PanePoint unit) { return {unit.x * 10 + 5, unit.y * 10 + 5}; }

    // The tool number is also the index of its button in SSRibbon1. Clicking the real button runs
    // the editor's own handling of a tool change.
    void chooseTool(int32_t tool) { QTest::mouseClick(editor().SSRibbon1[static_cast<size_t>(tool)], Qt::LeftButton); }
    // A left drag on the grid from one unit to another, a few passes on each.
    void drag(PanePoint from, PanePoint to) {
        play({{1, {}, &grid(), unitPixel(from), 3}, {1, {}, &grid(), unitPixel(to), 3}});
    }
    void click(PanePoint unit, int32_t button = 1) { play({{button, {}, &grid(), unitPixel(unit), 2}}); }
    void pressEscape() { QTest::keyClick(&editor(), Qt::Key_Escape); }

    QImage gridImage() { return grid().Surface().copy(); }
    // Has the editor redraw the live grid and copies the result. A preview or marker left over
    // from step-by-step drawing would make the two pictures differ.
    QImage freshlyDrawnGrid() {
        editor().ReDrawScreens();
        return gridImage();
    }
    // The units whose true-size pixel the arc box's ellipse turns white on a black picture.
    std::set<std::pair<int32_t, int32_t>> ellipseUnits() {
        // One pixel stands for one unit here, with the origin at (0, 0), so units 0 to 30 need a
        // 31 by 31 picture and a white pixel's coordinates are the unit itself.
        PictureBox black(0, nullptr);
        black.setBackColor(0);
        black.resize(31, 31);
        black.Cls();
        symbols::DrawArcBoxEllipse(black.hDC(), state().arcBox, PanePoint{0, 0});
        std::set<std::pair<int32_t, int32_t>> units;
        for (int32_t y = 0; y < 31; ++y) {
            for (int32_t x = 0; x < 31; ++x) {
                if (black.Point(x, y) == shell::kWhiteRgb) units.insert({x, y});
            }
        }
        return units;
    }
    // An arc box from (4, 6) to (24, 20) with its ellipse shown: arc step 1.
    void startArc() {
        // Tool 7 takes a box first and its two points afterwards, so this drag alone adds no
        // object.
        chooseTool(7);
        drag({4, 6}, {24, 20});
        ASSERT_EQ(state().arcStep, 1);
    }

    // First, so that it outlives the editor; it records the messages.
};

TEST_F(SymbolEditorToolsTest, ADragOfEachToolMakesItsObjectByTheToolsRules) {
    struct Case {
        const char* name;
        int32_t tool;
        PanePoint from, to;
        // Kind 0: nothing is added.
        int32_t kind;
        std::array<int16_t, 4> corners;
    };
    // The box tools sort their corners, so a rectangle dragged from (20, 9) to (3, 4) is stored as
    // 3, 4, 20, 9, while a line keeps 20, 4, 3, 9. A box of width 0 is dropped, but a line of
    // length 0 is kept.
    const std::vector<Case> cases = {
        {"a dot lands where pressed", 1, {3, 4}, {9, 12}, 1, {3, 4, 0, 0}},
        {"a line keeps its direction", 2, {20, 4}, {3, 9}, 2, {20, 4, 3, 9}},
        {"a line of length 0", 2, {7, 7}, {7, 7}, 2, {7, 7, 7, 7}},
        {"a rectangle in order", 3, {20, 9}, {3, 4}, 3, {3, 4, 20, 9}},
        {"a rectangle within one unit", 3, {5, 5}, {5, 12}, 0, {}},
        {"a filled rectangle", 4, {2, 2}, {30, 30}, 4, {2, 2, 30, 30}},
        {"a circle", 5, {10, 20}, {4, 2}, 5, {4, 2, 10, 20}},
        {"a filled circle", 6, {1, 1}, {2, 2}, 6, {1, 1, 2, 2}},
        {"a rounded rectangle", 8, {5, 5}, {15, 25}, 8, {5, 5, 15, 25}},
        {"a filled rounded rectangle", 9, {15, 25}, {5, 5}, 9, {5, 5, 15, 25}},
        {"a text box", 10, {3, 3}, {9, 6}, 10, {3, 3, 9, 6}},
        {"an arc box of 1 x 5", 7, {4, 4}, {5, 9}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the single entry that a symbol starts with, so that the new object is at index 1
        // whatever the rows before it made.
        symbols::ResetEditorSymbol(state());
        chooseTool(c.tool);
        const QImage before = gridImage();
        drag(c.from, c.to);
        EXPECT_EQ(state().arcStep, 0);
        if (c.kind == 0) {
            EXPECT_EQ(state().working.size(), 1u);
            EXPECT_EQ(gridImage(), before) << "the previews erased exactly";
            continue;
        }
        ASSERT_EQ(state().working.size(), 2u);
        const DrawingObjectShort& made = state().working[1];
        EXPECT_EQ(made.kind, c.kind);
        // The outer parentheses keep the commas of the template arguments and braces from
        // splitting the macro's arguments.
        EXPECT_EQ((std::array<int16_t, 4>{made.values[0], made.values[1], made.values[2], made.values[3]}), c.corners);
        EXPECT_EQ(made.group, 1);
        EXPECT_EQ(made.status, 0);
        EXPECT_EQ(editor().Label3->text(), "1") << "the count shown";
        EXPECT_EQ(gridImage(), freshlyDrawnGrid());
    }
}

TEST_F(SymbolEditorToolsTest, ANewTextBoxHasFontSize10NoTextAndThePenColour) {
    chooseTool(10);
    // Clicks the middle of cell 4: 12 + 21 * 4 = 96. The tool is chosen first because the palette
    // ignores presses while the pointer is the tool.
    QTest::mouseClick(editor().picPaletteFrame, Qt::LeftButton, {}, QPoint(12, 12 + 21 * 4));
    drag({2, 2}, {12, 8});
    ASSERT_EQ(state().working.size(), 2u);
    const DrawingObjectShort& made = state().working[1];
    EXPECT_EQ(made.kind, 10);
    EXPECT_EQ(made.values[5], 10);
    EXPECT_EQ(made.color1, QBColor(4));
    EXPECT_EQ(made.color2, 0);
}

TEST_F(SymbolEditorToolsTest, TheFrameFullMessageRefusesTheNextObjectThroughTheWindow) {
    // The frame is filled straight through AddObjectProcedure, so that the drag below is the one
    // refused and the single message recorded comes from it.
    for (int32_t n = 0; n < symbols::MaxObjectsPerFrame; ++n) symbols::AddObjectProcedure(state(), 0, 2, {1, 1}, {2, 2});
    chooseTool(3);
    drag({2, 2}, {8, 8});
    EXPECT_EQ(symbols::ObjectsInFrame(state().working, 1, 0), 200);
    ASSERT_EQ(m_place.messages().size(), 1u);
    EXPECT_EQ(m_place.messages()[0],
              "The maximum of 200 objects per frame has been reached. The object cannot be added.");
}

TEST_F(SymbolEditorToolsTest, TheArcsPointsArePickedOnTheOutlineOfItsWhiteEllipse) {
    // A black box under the arc, so that the white ellipse shows against it.
    state().fillColor = 0;
    symbols::AddObjectProcedure(state(), 0, 4, {0, 0}, {30, 30});
    startArc();
    // Worked out from the arc box at one pixel to the unit, this set is the reference for both the
    // enlarged drawing and the hit test.
    const std::set<std::pair<int32_t, int32_t>> outline = ellipseUnits();
    ASSERT_FALSE(outline.empty());
    // Units 0 and 30 are left out because the edges of the black box lie there. One pixel is
    // sampled per unit, such as (244, 134) for unit (24, 13).
    for (int32_t y = 1; y < 30; ++y) {
        for (int32_t x = 1; x < 30; ++x) {
            EXPECT_EQ(grid().Point(x * 10 + 4, y * 10 + 4), outline.count({x, y}) == 1 ? shell::kWhiteRgb : 0)
                << "the ellipse shows white, and only it, at " << x << ", " << y;
        }
    }
    EXPECT_EQ(state().working.size(), 2u) << "no object before the points";
    for (int32_t y = 0; y < 31; ++y) {
        for (int32_t x = 0; x < 31; ++x) {
            EXPECT_EQ(symbols::UnitOnArcOutline(state(), {x, y}), outline.count({x, y}) == 1) << x << ", " << y;
        }
    }
    EXPECT_EQ(m_scratch->size(), QSize(15, 15)) << "the hit-test surface left at rest";

    const QImage shown = gridImage();
    // The middle of the box from (4, 6) to (24, 20), well off the outline, so neither the step nor
    // the picture may change.
    click({14, 13});
    EXPECT_EQ(state().arcStep, 1) << "off the outline";
    EXPECT_EQ(gridImage(), shown);
    EXPECT_EQ(grid().cursor().shape(), Qt::ArrowCursor);
    // The rightmost point of the ellipse: the right side of the box at half its height, (6 + 20) /
    // 2 = 13.
    click({24, 13});
    EXPECT_EQ(state().arcStep, 2);
    EXPECT_EQ(grid().cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(grid().Point(244 - 4, 134 - 3), shell::kWhiteRgb) << "the marker's square";
    EXPECT_EQ(grid().Point(244, 134), 0) << "the marker's cross";
    EXPECT_EQ(grid().Point(244 - 3, 134 - 3), 0);
    click({14, 6});
    EXPECT_EQ(state().arcStep, 0);
    ASSERT_EQ(state().working.size(), 3u);
    const DrawingObjectShort& arc = state().working[2];
    EXPECT_EQ(arc.kind, 7);
    // The eight values are the two corners of the box, then the points in the order they were
    // clicked.
    EXPECT_EQ((std::vector<int16_t>(arc.values, arc.values + 8)), (std::vector<int16_t>{4, 6, 24, 20, 24, 13, 14, 6}));
    EXPECT_EQ(arc.status, 0);
    EXPECT_EQ(gridImage(), freshlyDrawnGrid());
}

// The picture taken at step 1 is the measure for the first Escape, which has to remove the marker
// and restore the prompt of step 1. The second Escape ends the arc without adding an object.
TEST_F(SymbolEditorToolsTest, EscapeStepsAnArcBackOneStepAtATime) {
    startArc();
    const QImage ellipseShown = gridImage();
    click({24, 13});
    ASSERT_EQ(state().arcStep, 2);
    pressEscape();
    EXPECT_EQ(state().arcStep, 1);
    EXPECT_EQ(gridImage(), ellipseShown) << "the ellipse again, without the marker";
    EXPECT_EQ(editor().lblStatus->text(), symbols::ArcPrompt(1));
    pressEscape();
    EXPECT_EQ(state().arcStep, 0);
    EXPECT_EQ(gridImage(), freshlyDrawnGrid()) << "the ellipse gone";
    EXPECT_EQ(state().working.size(), 1u);
}

// Puts the editor by hand into the state of an arc under reshaping: the object has the dragged
// status, arcBox holds the new box, and the step is 1 before ShowArcBox draws. Escape clears the
// status and keeps the eight old values; two picked points write the new shape into the same
// entry.
TEST_F(SymbolEditorToolsTest, AnArcBeingReshapedIsRebuiltInPlaceOrKeepsItsShapeOnEscape) {
    DrawingObjectShort arc{};
    arc.group = 1;
    arc.kind = 7;
    arc.status = symbols::kObjectBeingDragged;
    arc.color1 = QBColor(4);
    const std::array<int16_t, 8> old = {4, 6, 24, 20, 24, 13, 14, 6};
    std::copy(old.begin(), old.end(), arc.values);
    symbols::AppendWorkingObject(state(), arc);
    state().arcBox = {PanePoint{2, 2}, PanePoint{22, 22}};
    symbols::SetArcStep(state(), 1);
    editor().ShowArcBox();
    pressEscape();
    EXPECT_EQ(state().working[1].status, 0);
    EXPECT_EQ((std::vector<int16_t>(state().working[1].values, state().working[1].values + 8)),
              (std::vector<int16_t>(old.begin(), old.end())));

    // Escape has cleared the status and the step, so both are set again. The dragged status is
    // what makes the finished arc replace this entry instead of adding one.
    state().working[1].status = symbols::kObjectBeingDragged;
    state().arcBox = {PanePoint{2, 2}, PanePoint{22, 22}};
    symbols::SetArcStep(state(), 1);
    editor().ShowArcBox();
    // The middle of the new box is 12 both ways, so (22, 12) is the rightmost point of its ellipse
    // and (12, 2) the topmost.
    click({22, 12});
    click({12, 2});
    ASSERT_EQ(state().working.size(), 2u) << "rebuilt in place";
    EXPECT_EQ(state().working[1].status, 0);
    EXPECT_EQ(state().working[1].color1, QBColor(4)) << "its own colour, not the current black pen";
    EXPECT_EQ((std::vector<int16_t>(state().working[1].values, state().working[1].values + 8)),
              (std::vector<int16_t>{2, 2, 22, 22, 22, 12, 12, 2}));
}

TEST_F(SymbolEditorToolsTest, EscapeWithoutAnArcDropsEverySelection) {
    symbols::AddObjectProcedure(state(), 0, 3, {2, 2}, {8, 8});
    state().working[1].status = 1;
    grid().setCursor(Qt::SizeAllCursor);
    pressEscape();
    EXPECT_EQ(state().working[1].status, 0);
    EXPECT_EQ(grid().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(editor().lblStatus->text(), "Pointer");
}

TEST_F(SymbolEditorToolsTest, ToolsSetTheColourPanels) {
    struct Case {
        int32_t tool;
        const char* caption;
        bool fill;
    };
    const std::vector<Case> cases = {{1, "Point", false}, {2, "Line", false},  {3, "Border", false},
                                     {4, "Border", true}, {5, "Border", false}, {6, "Border", true},
                                     {7, "Border", false}, {8, "Border", false}, {9, "Border", true},
                                     {10, "Text", false}};
    EXPECT_FALSE(editor().SSPanel8[0]->isEnabled()) << "the pointer chosen at the load";
    EXPECT_FALSE(editor().SSPanel8[1]->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        chooseTool(c.tool);
        EXPECT_EQ(state().currentTool, c.tool);
        EXPECT_TRUE(editor().SSRibbon1[static_cast<size_t>(c.tool)]->isChecked());
        EXPECT_EQ(editor().SSPanel8[0]->text().trimmed(), c.caption);
        EXPECT_TRUE(editor().SSPanel8[0]->isEnabled());
        EXPECT_EQ(editor().SSPanel8[1]->isVisible(), c.fill);
        EXPECT_EQ(editor().lblColorUsageDisplay[1]->isVisible(), c.fill);
        // At 15 twips to the pixel, the pen's swatch is 40 pixels wide beside a fill and 81
        // without one.
        EXPECT_EQ(editor().lblColorUsageDisplay[0]->width(), shell::TwipsToPixels(c.fill ? 600 : 1215));
    }
    // The last row, tool 10, has hidden the fill panel. Tool 4 brings it back, so that the pointer
    // can be seen to disable the panel without hiding it.
    chooseTool(4);
    chooseTool(0);
    EXPECT_FALSE(editor().SSPanel8[0]->isEnabled());
    EXPECT_FALSE(editor().SSPanel8[1]->isEnabled());
    EXPECT_TRUE(editor().SSPanel8[1]->isVisible()) << "the fill panel left as it was";
    chooseTool(0);
    EXPECT_TRUE(editor().SSRibbon1[0]->isChecked()) << "a second press keeps the tool";
}

TEST_F(SymbolEditorToolsTest, ChoosingAToolDropsTheSelectionAndTheArcStep) {
    startArc();
    chooseTool(3);
    EXPECT_EQ(state().arcStep, 0);
    symbols::AddObjectProcedure(state(), 0, 3, {2, 2}, {8, 8});
    state().working[1].status = 1;
    chooseTool(2);
    EXPECT_EQ(state().working[1].status, 0);
    EXPECT_EQ(editor().lblStatus->text(), "Create A Line");
}

TEST_F(SymbolEditorToolsTest, ThePaletteFramesThePressedCellAndSetsThePenOrTheFill) {
    PictureBox& palette = *editor().picPaletteFrame;
    const QImage strip = palette.Surface().copy();
    // Cell n starts at 3 + 21 * n and its frame ends 19 pixels further down: cell 4 runs from 87
    // to 106, with 96 taken as its middle.
    const auto cellCentre = [](int32_t n) { return QPoint(12, 12 + 21 * n); };
    struct Case {
        int32_t tool;
        Qt::MouseButton button;
        int32_t cell;
        int32_t pen, fill;
    };
    // The rows build on one another, since pen and fill stay as the row before left them,
    // beginning at 0 and 15. The right button sets the fill just for tools that have one: cell 2
    // leaves 15 with tool 3 but gives 2 with tool 4.
    const std::vector<Case> cases = {
        {0, Qt::LeftButton, 4, 0, 15},  {0, Qt::RightButton, 4, 0, 15}, {3, Qt::LeftButton, 4, 4, 15},
        {3, Qt::RightButton, 2, 4, 15}, {4, Qt::RightButton, 2, 4, 2},  {6, Qt::RightButton, 5, 4, 5},
        {9, Qt::LeftButton, 1, 1, 5},   {9, Qt::RightButton, 9, 1, 9},  {10, Qt::RightButton, 3, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " cell " << c.cell);
        chooseTool(c.tool);
        // Press and release are sent apart because the frame is there only while the button is
        // down.
        QTest::mousePress(&palette, c.button, {}, cellCentre(c.cell));
        const int32_t top = 3 + 21 * c.cell;
        if (c.tool == 0) {
            EXPECT_EQ(palette.Surface(), strip) << "ignored with the pointer";
        } else {
            EXPECT_EQ(palette.Point(3, top), shell::kWhiteRgb) << "the white frame";
            EXPECT_EQ(palette.Point(22, top + 19), shell::kWhiteRgb);
            EXPECT_EQ(palette.Point(12, top + 10), QBColor(c.cell));
        }
        QTest::mouseRelease(&palette, c.button, {}, cellCentre(c.cell));
        EXPECT_EQ(palette.Surface(), strip) << "the strip drawn afresh";
        EXPECT_EQ(state().penColor, c.pen);
        EXPECT_EQ(state().fillColor, c.fill);
    }
    EXPECT_EQ(editor().lblColorUsageDisplay[0]->palette().color(QPalette::Window), QColor(0, 0, 128)) << "colour 1";
    // Cell 15 would end at 3 + 21 * 15 + 19 = 337, so 340 is below it and the pen keeps the 1 set
    // earlier.
    QTest::mouseClick(&palette, Qt::LeftButton, {}, QPoint(12, 340));
    EXPECT_EQ(state().penColor, 1) << "below the cells";
}

TEST_F(SymbolEditorToolsTest, TheUncalledHelpersDrawTheStripAnArcAndSetTheFillStyle) {
    PictureBox& palette = *editor().picPaletteFrame;
    const QImage strip = palette.Surface().copy();
    // Cleared first, so that an equal picture has to come from DrawToolPalette.
    palette.Cls();
    editor().DrawToolPalette();
    EXPECT_EQ(palette.Surface(), strip);

    // The arc goes from the rightmost point of the ellipse to the topmost. A unit is one pixel in
    // picModified, so the points can be read there directly.
    state().arcBox = {PanePoint{4, 6}, PanePoint{24, 20}};
    state().arcPoints = {PanePoint{24, 13}, PanePoint{14, 6}};
    state().penColor = 4;
    editor().DrawTestArc();
    EXPECT_EQ(editor().picModified->Point(14, 6), QBColor(4)) << "the end point";
    EXPECT_EQ(editor().picModified->Point(4, 13), shell::kWhiteRgb) << "the left of the ellipse is not on the arc";

    using namespace platform::gdi;
    const platform::Handle picture = editor().picModified->hDC();
    editor().SetPictureFillStyle(1);
    EXPECT_EQ(currentObject(picture, ObjectKind::Brush), getStockObject(StockObject::NullBrush)) << "transparent";
    state().fillColor = 12;
    editor().SetPictureFillStyle(0);
    const auto* brush = platform::handles().find<Brush>(currentObject(picture, ObjectKind::Brush));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->fill, Brush::Fill::Solid);
    EXPECT_EQ(static_cast<int32_t>(brush->colour), QBColor(12)) << "solid in the fill colour";
}

TEST_F(SymbolEditorToolsTest, PickArcPointsPicksBothPointsInOneLoopOrStopsOnEscape) {
    PanePoint start{}, end{};
    // The steps are queued before the call because PickArcPoints runs its own input loop. Moves
    // with no button down separate the presses. The press at (14, 13) is inside the ellipse and
    // must be passed over; the next two give the start and the end.
    play({{0, {}, &grid(), unitPixel({14, 13}), 2},
          {1, {}, nullptr, {}, 2},
          {0, {}, &grid(), unitPixel({24, 13}), 2},
          {1, {}, nullptr, {}, 2},
          {0, {}, &grid(), unitPixel({14, 6}), 2},
          {1, {}, nullptr, {}, 2},
          // Ends the loop should a point have been missed.
          {0, {platform::user::VK_ESCAPE}, nullptr, {}, 2}});
    // The box corners are given in reverse order. The result is -1 once both points are picked and
    // 0 on Escape, and the points come back through start and end.
    EXPECT_EQ(editor().PickArcPoints({24, 20}, {4, 6}, start, end), -1);
    EXPECT_EQ(start.x, 24);
    EXPECT_EQ(start.y, 13);
    EXPECT_EQ(end.x, 14);
    EXPECT_EQ(end.y, 6);
    EXPECT_EQ(state().arcStep, 0);
    EXPECT_EQ(state().working.size(), 1u) << "no object made";
    play({{0, {platform::user::VK_ESCAPE}, &grid(), unitPixel({14, 13}), 2}});
    EXPECT_EQ(editor().PickArcPoints({24, 20}, {4, 6}, start, end), 0);
}

} // namespace
