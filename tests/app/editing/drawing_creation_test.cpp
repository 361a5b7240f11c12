// Drawing new objects with a tool: the band, its snapping and limits, and the
// record the new object gets, through the design-mode poll.

#include "app/editing/drawing_tools.h"

#include "app/base/program_state.h"
#include "app/editing/rubber_band.h"
#include "app/editing/snap_grid.h"
#include "app/editing/text_edits.h"
#include "app/shell/tool_window_startup.h"
#include "platform/gdi/surfaces.h"
#include "tests/support/design_input_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/help_topics.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTest>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace drawing_creation_test {

using testing_support::InputStep;
using testing_support::Program;
using platform::user::VK_CONTROL;
using platform::user::VK_SHIFT;

// Drives the drawing tools with scripted mouse input and checks the record that the engine stores
// for the new object. Most tests call draw(), which arms a tool, queues a drag and ticks the poll
// until the script is used up; last() and corners() then read the result back. Two tests call
// TrackRubberBand directly to look at the band without creating an object. Tool settings, snap
// grid, zoom and layer switches are shared program or engine state, so a test that changes them
// relies on TearDown or on its own clean-up.
class DrawingCreationTest : public testing_support::DesignInputTest {
protected:
    // Gives each setting a value that can be recognised in the finished record. The base fixture
    // runs first, and the settings are then overwritten on top of what it prepared.
    void SetUp() override {
        DesignInputTest::SetUp();
        shell::DrawingToolSettings& tool = Program().designInput.DrawingTool;
        tool.LineColor = 0x0000FF;
        tool.FillColor = 0x00FF00;
        tool.TextColor = 0xFF0000;
        tool.LineStyleIndex = 2;
        // The line style index above picks this entry; objects other than text boxes are expected
        // to carry 2 and 1 in values[8] and values[9].
        Program().tables.DrawingLineStyles[2] = {2, 1};
        tool.AnchorToGrid = 1;
        tool.AutoAdjustSize = 1;
        tool.FontName = "Arial";
        tool.FontSize = 12;
        tool.FontFlags = 0x15;
        tool.TextHeight = 19;
        // The zoom window stays off: shown and hidden on the offscreen
        // screen it takes the main window's activation, and so the panes' focus.
        Program().Settings.zoomWindowEnabled = false;
    }
    // Snap grid and zoom live in the engine rather than in the fixture, so they are put back here.
    // TearDown also runs when an ASSERT has ended a test early, which a reset at the end of the
    // test body would not.
    void TearDown() override {
        SETSNAPGRIDENABLED(0);
        SETSCREENZOOMVALUE(0, 1.0f);
        DesignInputTest::TearDown();
    }

    // Chooses the tool of the kind and drags from one client point of pane 0 to the other.
    void draw(int32_t kind, QPoint from, QPoint to, std::vector<int32_t> keys = {}) {
        // The last number of a step is how many poll passes it lasts: the press is held for two
        // passes at the start point and four at the end point. Both points are client pixels, so
        // on a scrolled pane the stored corners differ from them by the scroll value.
        editing::SelectDrawingTool(kind);
        play({{1, keys, pane(), from, 2}, {1, keys, pane(), to, 4}});
        tickThroughScript();
    }
    static DrawingObject object(int32_t n) {
        DrawingObject record{};
        GETDRAWINGOBJECTSTRUCTURE(0, n, &record);
        return record;
    }
    // Objects are numbered from 1 and new ones are appended, so the upper bound is both the count
    // and the number of the newest object.
    static DrawingObject last() { return object(GETUBDRAWINGOBJECTS(0)); }
    // The first four values are x and y of one corner, then x and y of the other; what the later
    // values mean depends on the object's kind.
    static std::array<int32_t, 4> corners(const DrawingObject& record) {
        return {record.values[0], record.values[1], record.values[2], record.values[3]};
    }
    // Sixty columns, so the diagram reaches far past the pane's right edge.
    static void widenDiagram() {
        // The same 6 by 60 goes into the index array and the size structure, so the two must be
        // changed together; the redraw comes last to lay the pane out with the new size.
        SIZELADINDEXARRAY(6, 60);
        const DiagramSize size{6, 60};
        SETDLLDIAGRAMSIZESTRUCTURE(&size);
        SETDISPLAYSTRUCTURE(0, 1);
        shell::RedrawDiagram();
    }
    QScrollBar* horizontalBar() const { return m_window->HScrollWindow[0]; }
    QScrollBar* verticalBar() const { return m_window->VScrollWindow[0]; }
};

// One row of the first test: the tool button pressed, then the optionBits and the status expected
// in the new record.
struct KindCase {
    int32_t button;
    int32_t flags;
    int32_t status;
};

TEST_F(DrawingCreationTest, EachToolsObjectTakesItsRecordFromTheSettingsAnchoredAtFullSize) {
    // Option bits 6 are 2 and 4 together; buttons 2, 4 and 6 yield 2 alone although both settings
    // are on. Status 1 marks a selected object, while the text box, whose editor opens at once,
    // gets 16.
    const std::vector<KindCase> cases = {{1, 6, 1}, {2, 2, 1}, {3, 6, 1}, {4, 2, 1},
                                         {5, 6, 1}, {6, 2, 1}, {7, 6, 1}, {8, 6, 16}};
    for (const KindCase& row : cases) {
        const int32_t kind = editing::ToolFromToolButton(row.button);
        SCOPED_TRACE(kind);
        // Clears the modified flag and, on the next line, plants a non-zero undo kind. Without
        // both, a pass could succeed on what the previous pass left behind.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        Program().tables.UndoCaptions.currentKind = 5;
        draw(kind, {150, 120}, {260, 230});
        const DrawingObject record = last();
        EXPECT_EQ(record.kind, kind);
        EXPECT_EQ(record.optionBits, row.flags);
        EXPECT_EQ(record.group, 0);
        EXPECT_EQ(record.status, row.status);
        // At full zoom and with no scrolling, client points and diagram points coincide, so the
        // corners equal the dragged points.
        EXPECT_EQ(corners(record), (std::array<int32_t, 4>{150, 120, 260, 230}));
        // A text box uses the same value slots differently: 5 and 6 hold font size and flags and 8
        // the text height, where other kinds keep their line style in 8 and 9.
        if (kind == tr10::kObjectTextBox) {
            EXPECT_GT(record.values[4], 0) << "the font's index";
            EXPECT_EQ((std::array<int32_t, 5>{record.values[5], record.values[6], record.values[7], record.values[8],
                                              record.color1}),
                      (std::array<int32_t, 5>{12, 0x15, 0, 19, 0xFF0000}));
        } else {
            const bool rounded = kind == 8 || kind == 19;
            EXPECT_EQ(record.values[4], rounded ? 70 : 0);
            EXPECT_EQ((std::array<int32_t, 4>{record.values[8], record.values[9], record.color1, record.color2}),
                      (std::array<int32_t, 4>{2, 1, 0x0000FF, 0x00FF00}));
        }
        EXPECT_NE(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo disabled";
        EXPECT_EQ(Program().designInput.DrawingToolKind, 0) << "one object per tool";
        for (int32_t n = 1; n <= 8; ++n) EXPECT_FALSE(m_window->ribDrawingTool[static_cast<size_t>(n)]->Value());
        // Recomputes the corners in the engine's table from the grid anchors. The record was
        // copied before this call, so comparing the two shows that anchors and drawn corners
        // agree.
        SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(2, GETUBDRAWINGOBJECTS(0));
        EXPECT_EQ(corners(last()), corners(record)) << "its anchors give the same 100 % corners";
        // The object is still selected, or its editor is still open, at the very place where every
        // pass draws, so it is put away before going on.
        if (kind != tr10::kObjectTextBox) SETDRAWINGOBJECTSTATUS(0, GETUBDRAWINGOBJECTS(0), 0);
        else Program().windows.TextBoxes->HideTextBoxes();
    }
    EXPECT_TRUE(optionsWindowShown()) << "for the selected new object";
}

// The points of a box's outline, corners included.
std::vector<QPoint> outline(QPoint from, QPoint to) {
    // Each corner enters the list twice, once from the horizontal and once from the vertical
    // edges: 150 to 260 by 120 to 230 gives 444 entries. That does no harm, since the changed
    // pixels and the expected total are both counted over this same list.
    std::vector<QPoint> points;
    for (int x = from.x(); x <= to.x(); ++x) points.insert(points.end(), {QPoint(x, from.y()), QPoint(x, to.y())});
    for (int y = from.y(); y <= to.y(); ++y) points.insert(points.end(), {QPoint(from.x(), y), QPoint(to.x(), y)});
    return points;
}

TEST_F(DrawingCreationTest, ARectangleWithTheStartUpSettingsIsUnlockedAndDrawnIntoThePanesBuffer) {
    // Replaces the values that SetUp wrote, so this test sees the program's own defaults.
    editing::SetInitialDrawingToolSettings();
    // The solid one-pixel pen the global data file gives line style 0.
    Program().tables.DrawingLineStyles[0] = {0, 1};
    // Held by reference so that later reads see what has been drawn since; the copy below keeps
    // the old pixels. This relies on the same bitmap staying selected in the pane's device
    // context.
    const QImage& buffer = platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image;
    const QPoint from(150, 120), to(260, 230);
    const QImage before = buffer.copy();
    draw(tr10::kObjectRectangle, from, to);
    const DrawingObject record = last();
    EXPECT_EQ(record.optionBits, 6) << "anchored and sized automatically, not locked";
    EXPECT_EQ(record.status, 1);
    const auto drawnAt = [&](const QImage& image) {
        int changed = 0;
        for (const QPoint& point : outline(from, to)) changed += image.pixel(point) != before.pixel(point) ? 1 : 0;
        return changed;
    };
    const int points = static_cast<int>(outline(from, to).size());
    EXPECT_EQ(drawnAt(buffer), points) << "the selected rectangle's frame";
    // Deselecting and redrawing removes the selection frame, so the second count measures the
    // rectangle's own line.
    SETDRAWINGOBJECTSTATUS(0, GETUBDRAWINGOBJECTS(0), 0);
    shell::RedrawDiagram();
    EXPECT_EQ(drawnAt(buffer), points) << "the rectangle in its line colour";
}

TEST_F(DrawingCreationTest, TheFilledTwinIsDrawnForFillOptionOne) {
    // The fill option turns the plain ellipse into its filled kind at creation; a line has no
    // filled twin and keeps its kind.
    Program().designInput.DrawingTool.FillOption = 1;
    draw(tr10::kObjectEllipse, {150, 120}, {260, 230});
    EXPECT_EQ(last().kind, tr10::kObjectFilledEllipse);
    draw(tr10::kObjectLine, {150, 120}, {260, 230});
    EXPECT_EQ(last().kind, tr10::kObjectLine);
}

TEST_F(DrawingCreationTest, ShiftSquaresARectangleButNotALineAndACircleIsAlwaysSquare) {
    // The drag is 110 wide and 80 high; Shift cuts the longer side to 80, so the right edge lands
    // at 150 + 80 = 230.
    draw(tr10::kObjectRectangle, {150, 120}, {260, 200}, {VK_SHIFT});
    EXPECT_EQ(last().kind, tr10::kObjectRectangle);
    EXPECT_EQ(corners(last()), (std::array<int32_t, 4>{150, 120, 230, 200}));
    draw(tr10::kObjectLine, {150, 120}, {260, 200}, {VK_SHIFT});
    EXPECT_EQ(corners(last()), (std::array<int32_t, 4>{150, 120, 260, 200}));
    // Dragged backwards and without Shift: the width is cut from 110 to 80 measured from the start
    // at x 260, giving 180, and the corners are then stored in ascending order.
    draw(tr10::kObjectCircle, {260, 200}, {150, 120});
    EXPECT_EQ(corners(last()), (std::array<int32_t, 4>{180, 120, 260, 200})) << "ordered, the longer side shortened";
}

TEST_F(DrawingCreationTest, AClickWithoutMovingEndsABoxToolEmptyHandedButMakesALineOfLengthZero) {
    const int32_t before = GETUBDRAWINGOBJECTS(0);
    // Pressing the ribbon button itself, rather than calling SelectDrawingTool, lets the test also
    // check that the button pops up again afterwards.
    m_window->ribDrawingTool[5]->setValue(true);
    ASSERT_EQ(Program().designInput.DrawingToolKind, tr10::kObjectRectangle);
    const int32_t rectangleHelp = GETACTIVEHELPID(10, 0, 3, 0, 0);
    // Must exist before the click is played, so that it can record the topic that a click without
    // a drag brings up for the tool.
    const testing_support::ShownHelpTopics topics({rectangleHelp});
    play({{1, {}, pane(), {150, 120}, 4}});
    tickThroughScript();
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), before);
    EXPECT_EQ(Program().designInput.DrawingToolKind, 0);
    EXPECT_FALSE(m_window->ribDrawingTool[5]->Value());
    EXPECT_EQ(topics.shown(), std::vector<std::string>{testing_support::HelpTopicName(rectangleHelp)});
    EXPECT_FALSE(optionsWindowShown());

    draw(tr10::kObjectLine, {150, 120}, {150, 120});
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), before + 1);
    EXPECT_EQ(corners(last()), (std::array<int32_t, 4>{150, 120, 150, 120}));
}

TEST_F(DrawingCreationTest, TheTextBoxToolOpensThePanesEditorOverTheNewBox) {
    // A scroll bar clamps its value to its range, so the maximum has to be raised before the value
    // is set.
    horizontalBar()->setMaximum(500);
    horizontalBar()->setValue(30);
    draw(tr10::kObjectTextBox, {150, 120}, {260, 230});
    EXPECT_EQ(last().status, 16);
    QPlainTextEdit* editor = m_window->Text1[0];
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    // The editor is placed in client pixels, one pixel inside the box: 150 + 1 = 151 across, and
    // 260 - 150 - 1 = 109 wide, regardless of the scroll value of 30.
    EXPECT_EQ(editor->geometry(), QRect(151, 121, 109, 109)) << "inside the outline, at the scrolled place";
    // QFontInfo reports the family actually matched to the request, which can differ from Arial
    // where that font is not installed.
    EXPECT_EQ(editor->font().family(), QFontInfo(QFont("Arial")).family());
    EXPECT_EQ(Program().designInput.DrawingToolKind, 0);
}

TEST_F(DrawingCreationTest, SnappedCornersLieWholeStepsFromTheOriginAndCtrlTakesTheCellPitch) {
    SETSNAPGRIDENABLED(-1);
    SETSNAPGRIDVALUE(0, 20);
    SETSNAPGRIDVALUE(1, 20);
    const int32_t origin = 95;
    // In C++ the remainder of a negative number is negative, so the step is added before the
    // second remainder. For value 85, start 95 and step 20 this gives 10, not -10.
    const auto offGrid = [](int32_t value, int32_t start, int32_t step) { return ((value - start) % step + step) % step; };
    // 7 is not a multiple of the step, so snapping to client pixels instead of diagram pixels
    // would show up in the second pass. The points below subtract the scroll value to hit the same
    // diagram points both times.
    for (const int32_t scroll : {0, 7}) {
        SCOPED_TRACE(scroll);
        horizontalBar()->setMaximum(500);
        verticalBar()->setMaximum(500);
        horizontalBar()->setValue(scroll);
        verticalBar()->setValue(scroll);
        // 10 past a grid point in diagram pixels: half a step rounds down.
        const QPoint half(origin + 40 + 10 - scroll, origin + 20 + 10 - scroll);
        // The start is at 145, 125 in the diagram, halfway between grid points, and must go down
        // to 135, 115.
        draw(tr10::kObjectRectangle, half, {261 - scroll, 233 - scroll});
        const std::array<int32_t, 4> c = corners(last());
        EXPECT_EQ(c[0], origin + 40);
        EXPECT_EQ(c[1], origin + 20);
        for (const int32_t value : c) EXPECT_EQ(offGrid(value, origin, 20), 0) << value;

        draw(tr10::kObjectRectangle, {150 - scroll, 120 - scroll}, {300 - scroll, 290 - scroll}, {VK_CONTROL});
        // With Ctrl held the step is the distance from one diagram cell to the next, not the 20
        // set above. Across, the grid also starts further right by the cell's left width; down, it
        // starts at the plain origin.
        const int32_t pitchX = 2 * GETSYMBOLHORIZLINE(0) + GETSYMBOLSIZE(0) - 1;
        const int32_t pitchY = 2 * GETSYMBOLVERTLINE(0) + GETSYMBOLSIZE(0) - 1;
        const int32_t left = GETVERTICALCELLLEFTWIDTH(0);
        const std::array<int32_t, 4> cell = corners(last());
        EXPECT_EQ(offGrid(cell[0], origin + left, pitchX), 0);
        EXPECT_EQ(offGrid(cell[2], origin + left, pitchX), 0);
        EXPECT_EQ(offGrid(cell[1], origin, pitchY), 0);
        EXPECT_EQ(offGrid(cell[3], origin, pitchY), 0);
    }
    horizontalBar()->setValue(0);
    verticalBar()->setValue(0);
    // Without a tool the band selects: it never snaps.
    play({{1, {VK_CONTROL}, pane(), {151, 123}, 2}, {1, {VK_CONTROL}, pane(), {263, 234}, 3}});
    PanePoint first{}, second{};
    // The preceding draw used up its tool, so this band runs without one. It consumes the queued
    // steps itself, with no ticking, and returns its two corners through the last arguments,
    // unsnapped although the grid is on and Ctrl is down.
    editing::TrackRubberBand(0, 1, {151, 123}, 1, 0, 0, 32767, 32767, first, second);
    EXPECT_EQ((std::array<int32_t, 4>{first.x, first.y, second.x, second.y}), (std::array<int32_t, 4>{151, 123, 263, 234}));
    SETSNAPGRIDENABLED(0);
    draw(tr10::kObjectRectangle, {151, 123}, {263, 234});
    EXPECT_EQ(corners(last()), (std::array<int32_t, 4>{151, 123, 263, 234})) << "snapping off: unsnapped";
}

TEST_F(DrawingCreationTest, AtHalfZoomTheSnappedCornersLieOnThePanesGrid) {
    SETSNAPGRIDENABLED(-1);
    SETSNAPGRIDVALUE(0, 20);
    SETSNAPGRIDVALUE(1, 20);
    SETSCREENZOOMVALUE(0, 0.5f);
    shell::RedrawDiagram();
    draw(tr10::kObjectRectangle, {103, 77}, {171, 139});
    // Argument 0 converts the anchors to corners at pane 0's zoom, whereas the first test passes 2
    // for full size.
    SETDRAWINGOBJECTVALUESFROMGRIDREFERENCE(0, GETUBDRAWINGOBJECTS(0));
    // At half zoom the step of 20 shrinks to 10 pixels, and the origin of 95 becomes 48.
    for (const int32_t value : corners(last())) EXPECT_EQ((value - 48) % 10, 0) << value;
}

TEST_F(DrawingCreationTest, AnEllipseStopsTwoThousandPixelsFromItsStartButARectangleDoesNot) {
    widenDiagram();
    // The bar needs room for the 2,500 pixels of scrolling, or the band would stop at the bar's
    // maximum instead of at the ellipse's limit.
    horizontalBar()->setMaximum(4000);
    // Past the right edge the pane scrolls 25 pixels a pass (and the cursor is put back on the
    // edge): 100 passes past it stretch the band 2,500 pixels.
    std::vector<InputStep> wide = {{1, {}, pane(), {100, 120}, 2}};
    for (int pass = 0; pass < 100; ++pass) wide.push_back({1, {}, pane(), {pane()->width() + 10, 200}, 1});
    for (const int32_t kind : {tr10::kObjectEllipse, tr10::kObjectRectangle}) {
        // The previous kind leaves the pane scrolled; back at 0, the same script starts from the
        // same diagram point.
        horizontalBar()->setValue(0);
        editing::SelectDrawingTool(kind);
        play(wide);
        tickThroughScript();
        const DrawingObject record = last();
        ASSERT_EQ(record.kind, kind);
        const int32_t width = record.values[2] - record.values[0];
        if (kind == tr10::kObjectEllipse) EXPECT_EQ(width, 2000);
        else EXPECT_GT(width, 2400);
    }
}

TEST_F(DrawingCreationTest, AToolBandPastTheRightEdgeKeepsItsStartOnTheDiagramPoint) {
    widenDiagram();
    horizontalBar()->setMaximum(3000);
    const int32_t overlap = GETDISPLAYOVERLAPSIZE(0);
    // The last x before the strip at the right edge where the pane begins to scroll. The drag
    // rests here first and then goes past the edge, so the scrolling starts with a band already
    // drawn.
    const QPoint edge(pane()->width() - overlap - 1, 200);
    editing::SelectDrawingTool(tr10::kObjectRectangle);
    play({{1, {}, pane(), {300, 120}, 2}, {1, {}, pane(), edge, 4}, {1, {}, pane(), {pane()->width() + 10, 200}, 2}});
    tickThroughScript();
    EXPECT_GT(horizontalBar()->value(), 0);
    const std::array<int32_t, 4> c = corners(last());
    EXPECT_EQ(c[0], 300) << "the start corner stays where it was pressed in the diagram";
    // The end corner stays at the edge in client pixels, so in the diagram it moves on by exactly
    // the distance scrolled.
    EXPECT_EQ(c[2], edge.x() + horizontalBar()->value());
}

TEST_F(DrawingCreationTest, ABandThatDoesNotScrollLeavesTheBackBufferAsItWas) {
    editing::SelectDrawingTool(tr10::kObjectEllipse);
    const QImage& buffer = platform::gdi::selectedBitmap(Program().PaneBuffers[0].memoryDc)->image;
    const QImage before = buffer.copy();
    m_window->ribDrawingTool[3]->setValue(false);
    // The band alone, as the tool's press starts it, drawn and undrawn over several passes.
    Program().designInput.DrawingToolKind = tr10::kObjectEllipse;
    play({{1, {}, pane(), {150, 120}, 2}, {1, {}, pane(), {260, 230}, 3}, {1, {}, pane(), {300, 250}, 3}});
    PanePoint first{}, second{};
    editing::TrackRubberBand(0, 0, {150, 120}, 1, 0, 0, 32767, 32767, first, second);
    // Guards the comparison below, which would also succeed if no band had ever been drawn.
    EXPECT_NE(second.x, first.x) << "a band was drawn";
    EXPECT_TRUE(buffer == before);
}

TEST_F(DrawingCreationTest, AFullTableRefusesWithAMessageAndKeepsTheTool) {
    // Raises the upper bound to the table's limit, so the next object finds no free number.
    RESIZEDRAWINGOBJECTARRAYPROCEDURE(0, 10000);
    draw(tr10::kObjectRectangle, {150, 120}, {260, 230});
    EXPECT_EQ(GETUBDRAWINGOBJECTS(0), 10000);
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, "The maximum number of drawing objects has been reached.");
    EXPECT_EQ(m_messages.requests()[0].caption, "The Trellisande");
    EXPECT_EQ(Program().designInput.DrawingToolKind, tr10::kObjectRectangle);
}

TEST_F(DrawingCreationTest, AHiddenOrLockedLayerOrALockedDiagramTakesNoToolPress) {
    // Each entry sets its block for 1 and lifts it for 0. The first is inverted because the
    // engine's switch says whether the layer is shown.
    const std::vector<std::function<void(int32_t)>> blocks = {
        [](int32_t on) { SETGLBDISPLAYDRAWINGLAYER(on != 0 ? 0 : 1); },
        [](int32_t on) { SETGLBDISPLAYDRAWINGLAYERLOCK(on); },
        [](int32_t on) { ACCESSPERMISSIONFLAG(1, 1, on); },
    };
    for (size_t k = 0; k < blocks.size(); ++k) {
        blocks[k](1);
        const int32_t before = GETUBDRAWINGOBJECTS(0);
        draw(tr10::kObjectRectangle, {150, 120}, {260, 230});
        EXPECT_EQ(GETUBDRAWINGOBJECTS(0), before) << k;
        EXPECT_EQ(Program().designInput.DrawingToolKind, tr10::kObjectRectangle) << k;
        // Lifted before the next pass so that each block is tested alone. The checks above are
        // EXPECTs, so this line is reached even when one of them fails.
        blocks[k](0);
    }
}

TEST_F(DrawingCreationTest, PictureOfEachKindDrawnWithTheSnapGridAndASelection) {
    // Start-up hands the engine the windows it lays box texts out in.
    shell::GiveFormatTextBoxesToEngine();
    SETSNAPGRIDENABLED(-1);
    SETSNAPGRIDVALUE(0, 20);
    SETSNAPGRIDVALUE(1, 20);
    SETSNAPGRIDCOLOR(0x0000FF);
    editing::RebuildSnapGridBitmaps();
    Program().designInput.DrawingTool.LineStyleIndex = 0;
    Program().tables.DrawingLineStyles[0] = {0, 1};
    for (int32_t button = 1; button <= 8; ++button) {
        // Lays the eight kinds out in two rows of four; button 6 gets row 1, column 1 and so the
        // box from 230, 270 to 320, 360.
        const int32_t row = (button - 1) / 4;
        const int32_t column = (button - 1) % 4;
        const QPoint from(110 + 120 * column, 120 + 150 * row);
        draw(editing::ToolFromToolButton(button), from, from + QPoint(90, 90));
        if (button == 8) {
            QTest::keyClicks(m_window->Text1[0], "Note");
            // Typing changes just the editor; the commit stores the text with the drawing object,
            // where the check below reads it.
            editing::CommitTextEdits();
        }
    }
    ASSERT_EQ(GETUBDRAWINGOBJECTS(0), 8);
    EXPECT_EQ(horizontalBar()->value(), 0) << "every band stayed inside the pane";
    // The string gets its full length first because GETDRAWINGTEXT writes straight into its
    // buffer; values[7] is the number of the object's text.
    std::string text(static_cast<size_t>(GETDRAWINGTEXTLENGTH(0, last().values[7])), ' ');
    GETDRAWINGTEXT(0, last().values[7], text.data());
    EXPECT_EQ(text, "Note");
    // The rounded rectangle selected again, with its handles and the grid.
    SETDRAWINGOBJECTSTATUS(0, 7, 1);
    SETSNAPGRIDVISIBLE(1);
    shell::RedrawDiagram();
    // Saving a picture does not create missing folders.
    QDir().mkpath("/tmp/shots");
    EXPECT_TRUE(pane()->grab().save("/tmp/shots/drawing_layer_kinds.png"));
}

} // namespace drawing_creation_test
