/*
 * Checks what the symbol editor draws and shows: the enlarged grid, the true-size pictures, the
 * handles, the rulers, the markers beside the grid, the cursor readout and the status line. Tests
 * put objects straight into the working list, call the editor's own drawing methods and read
 * pixels back from its picture boxes, so the window is shown only where a test needs it on screen.
 * Setup gives the handles their colours and draws the empty 31-unit grid first. Objects added
 * later become visible only through ReDrawScreens or DrawFramePicture.
 */
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "platform/user/input_state.h"
#include "tests/app/forms/symbols/symbol_editor_fixture.h"
#include "tests/support/wait_until.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

using shell::QBColor;
using symbols::AppendWorkingObject;

// Colours here have red in the lowest byte, then green, then blue, so 0x808000 is half blue and
// half green without red.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kRulerBackground = 0x808000;
constexpr int32_t kHandleFill = 0x00FF00;
constexpr int32_t kHandlePen = 0xFF00FF;

// A drawing object of frame 1, picture list 0, as the editor keeps it.
DrawingObjectShort madeObject(uint8_t kind, std::initializer_list<int16_t> values, int32_t pen, int32_t fill,
                          int16_t status = 0) {
    DrawingObjectShort made{};
    made.group = 1;
    made.kind = kind;
    made.status = status;
    // Values not listed stay 0, so a dot can give just its two coordinates. Nothing checks the
    // length, so a list must not be longer than the object's value array.
    std::copy(values.begin(), values.end(), made.values);
    made.color1 = pen;
    made.color2 = fill;
    return made;
}

// A text box with the one character 'A' in black, font size 10.
DrawingObjectShort textBox(int16_t status) {
    // For kind 10 the fill argument carries the character, and the sixth value is the font size.
    return madeObject(10, {5, 5, 25, 25, 0, 10}, QBColor(0), 'A', status);
}

// The editor as its load leaves the pictures: the 31-unit grid, its lines
// and the rulers drawn; the handles' scheme colours known.
class SymbolEditorScreens : public testing_support::SymbolEditorTest {
protected:
    // The scheme has to be set before anything draws handles, and the grid needs its size before
    // its lines and the rulers are drawn.
    void SetUp() override {
        SymbolEditorTest::SetUp();
        SchemeInfo scheme{};
        scheme.colors[49] = kHandleFill;
        scheme.colors[50] = kHandlePen;
        SETDLLSCHEMEINFO(0, &scheme);
        editor().SetGridSize(31);
        editor().DrawGrid();
        editor().DrawRulers();
    }

    PictureBox& picture() { return *m_editor->picModified; }
    // Only lengthens the list; a test has to redraw before it looks at pixels.
    void add(const DrawingObjectShort& made) { AppendWorkingObject(state(), made); }

    // The colour the grid line pass leaves at a pixel off the picture's
    // enlargement: red on the centre frame, grey on every unit's last row
    // and column, else nothing (-1).
    static int32_t gridLineAt(int32_t x, int32_t y) {
        // 149 and 159 are the last pixels of units 14 and 15, so the red lines enclose unit 15,
        // the middle of 0 to 30. They are tested first because they also end in 9 and would
        // otherwise count as grey.
        const auto red = [](int32_t p) { return p == 149 || p == 159; };
        if (red(x) || red(y)) return QBColor(4);
        if (x % 10 == 9 || y % 10 == 9) return QBColor(8);
        return -1;
    }
    // Every grid pixel is the grid line there or, off the lines, the true-size
    // pixel the grid enlarges.
    void expectGridEnlargesThePicture() {
        // 31 units of 10 pixels make 310; the grid's 311th row and column are left out.
        for (int32_t y = 0; y < 310; ++y) {
            for (int32_t x = 0; x < 310; ++x) {
                const int32_t line = gridLineAt(x, y);
                // Whole-number division finds the unit: grid pixel (55, 37) has to show picture
                // pixel (5, 3).
                const int32_t expected = line >= 0 ? line : picture().Point(x / 10, y / 10);
                ASSERT_EQ(grid().Point(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
    // The colours of the working picture other than white.
    std::set<int32_t> pictureColours() {
        std::set<int32_t> colours;
        for (int32_t y = 0; y < 31; ++y) {
            for (int32_t x = 0; x < 31; ++x) {
                // White is left out, so an empty set means nothing was drawn, and comparing with
                // an exact set also catches a colour that should not be there.
                if (picture().Point(x, y) != kWhite) colours.insert(picture().Point(x, y));
            }
        }
        return colours;
    }
};

// The size is 31 * 10 + 1 = 311, the same as the frame round it, so there is nothing to scroll.
// Pixel (309, 5) is in the last column of unit 30 and therefore grey.
TEST_F(SymbolEditorScreens, TheWholeGridIs311PixelsWithItsLinesAndNoScrollBars) {
    EXPECT_EQ(grid().size(), QSize(311, 311));
    EXPECT_EQ(editor().picGridFrame->size(), QSize(311, 311));
    const QRect ruler = editor().PicRungPointers->rect();
    EXPECT_EQ(editor().picGridFrame->geometry().center(), ruler.center()) << "the frame is centred";
    EXPECT_TRUE(editor().HScroll1->isHidden());
    EXPECT_TRUE(editor().VScroll1->isHidden());
    editor().ReDrawScreens();
    expectGridEnlargesThePicture();
    EXPECT_EQ(grid().Point(5, 5), kWhite);
    EXPECT_EQ(grid().Point(309, 5), QBColor(8));
}

// 40 becomes 41, which gives 41 * 10 + 1 = 411 pixels in a frame that stays 311, so the bars go up
// to 100. The true-size pictures follow at a tenth of the scroll, rounded down: 40 moves them by 4
// units and 25 by 2.
TEST_F(SymbolEditorScreens, AnEvenGridSizeIsRaisedAndALargerGridScrollsInTheWholeFrame) {
    editor().SetGridSize(40);
    EXPECT_EQ(state().gridSize, 41);
    EXPECT_EQ(grid().size(), QSize(411, 411));
    EXPECT_EQ(editor().picGridFrame->size(), QSize(311, 311));
    EXPECT_FALSE(editor().HScroll1->isHidden());
    EXPECT_EQ(editor().HScroll1->maximum(), 100);
    editor().HScroll1->setValue(40);
    editor().VScroll1->setValue(25);
    EXPECT_EQ(grid().pos(), QPoint(-40, -25));
    EXPECT_EQ(editor().picModified->pos(), QPoint(1 - 4, 1 - 2));
    EXPECT_EQ(editor().picOriginal->pos(), QPoint(1 - 4, 1 - 2));
}

// Every pen and fill has its own colour, so the set of colours shows that each was drawn. The line
// and the dot are given black as a fill, and black is missing from the expected set because
// neither of them uses one.
TEST_F(SymbolEditorScreens, TheGridIsTheTrueSizePictureEnlargedTenTimes) {
    add(madeObject(4, {2, 3, 12, 9, 0, 0, 0, 0, 0, 1}, QBColor(1), QBColor(14)));
    add(madeObject(2, {20, 2, 28, 27, 0, 0, 0, 0, 0, 1}, QBColor(4), 0));
    add(madeObject(6, {14, 14, 29, 24, 0, 0, 0, 0, 0, 1}, QBColor(2), QBColor(12)));
    add(madeObject(1, {3, 27}, QBColor(5), 0));
    editor().ReDrawScreens();
    EXPECT_EQ(pictureColours(), (std::set<int32_t>{QBColor(1), QBColor(14), QBColor(4), QBColor(2), QBColor(12),
                                                   QBColor(5)}));
    expectGridEnlargesThePicture();
    EXPECT_EQ(picture().Point(5, 5), QBColor(14)) << "the filled rectangle's inside";
}

// Each object breaks a different condition for being drawn and has one colour for both pen and
// fill, so a colour that turns up tells which condition failed.
TEST_F(SymbolEditorScreens, OnlyTheCurrentFrameOfListZeroIsDrawnWithoutDraggedObjectsOrTheGroupContainer) {
    DrawingObjectShort otherFrame = madeObject(4, {2, 2, 10, 10}, QBColor(1), QBColor(1));
    otherFrame.group = 2;
    DrawingObjectShort otherList = madeObject(4, {2, 2, 10, 10}, QBColor(2), QBColor(2));
    otherList.optionBits = 1;
    add(otherFrame);
    add(otherList);
    add(madeObject(4, {12, 12, 20, 20}, QBColor(3), QBColor(3), symbols::kObjectBeingDragged));
    add(madeObject(4, {22, 22, 28, 28}, QBColor(5), QBColor(5), tr10::kObjectGroupContainer));
    editor().ReDrawScreens();
    EXPECT_TRUE(pictureColours().empty());
    editor().ShowObjectCount();
    EXPECT_EQ(editor().Label3->text(), "2");
    // With frame 2 current, the object left out before is the only one drawn, which shows it was
    // skipped for its frame and not for its shape.
    state().currentFrame = 2;
    editor().ReDrawScreens();
    EXPECT_EQ(pictureColours(), std::set<int32_t>{QBColor(1)});
}

// Status 2 replaces both pen and fill, so one colour is left even though the objects were made
// with three. The original picture is drawn by its own call, for frame 1 and list 0.
TEST_F(SymbolEditorScreens, ASelectedObjectIsDarkGreyOnBothPictures) {
    add(madeObject(4, {2, 3, 12, 9, 0, 0, 0, 0, 0, 1}, QBColor(4), QBColor(14), 2));
    add(madeObject(6, {14, 14, 29, 24, 0, 0, 0, 0, 0, 1}, QBColor(4), QBColor(12), 2));
    editor().ReDrawScreens();
    EXPECT_EQ(pictureColours(), std::set<int32_t>{QBColor(8)});
    expectGridEnlargesThePicture();
    editor().DrawFramePicture(editor().picOriginal, 1, 0, state().working);
    EXPECT_EQ(editor().picOriginal->Point(5, 5), QBColor(8));
}

// The frame's colour depends only on the status, not on the object's black pen. The set of exactly
// two colours also shows that the letter has no blended edge pixels, and that it stays black when
// the frame turns grey.
TEST_F(SymbolEditorScreens, ATextBoxShowsItsTextInADarkYellowFrameOrDarkGreyWhenSelected) {
    struct Case {
        const char* name;
        int16_t status;
        int32_t frame;
    };
    for (const Case& c : {Case{"unselected", 0, QBColor(6)}, Case{"selected", 2, QBColor(8)}}) {
        SCOPED_TRACE(c.name);
        symbols::ResetEditorSymbol(state());
        add(textBox(c.status));
        editor().ReDrawScreens();
        EXPECT_EQ(picture().Point(5, 15), c.frame) << "left side";
        EXPECT_EQ(picture().Point(15, 5), c.frame) << "top side";
        EXPECT_EQ(pictureColours(), (std::set<int32_t>{c.frame, QBColor(0)})) << "the text is black";
    }
}

TEST_F(SymbolEditorScreens, TheCurrentObjectsHandlesAreSevenPixelBoxesInTheirUnits) {
    // Half the width is 10 units, so the top and bottom middles have handles;
    // half the height is 7, below 8, so the sides' middles have none.
    add(madeObject(3, {5, 5, 25, 20, 0, 0, 0, 0, 0, 1}, QBColor(0), 0, tr10::kObjectSelectedWithHandles));
    editor().ReDrawScreens();
    // The middles are at column 15, halfway between 5 and 25. A side handle would be at row 12,
    // half of 5 + 20 rounded down, where the loop further down makes sure there is none.
    const std::vector<QPoint> handles = {{5, 5}, {15, 5}, {25, 5}, {25, 20}, {15, 20}, {5, 20}};
    for (const QPoint& unit : handles) {
        const int32_t left = unit.x() * 10 + 1, top = unit.y() * 10 + 1;
        SCOPED_TRACE(testing::Message() << "handle at unit " << unit.x() << ", " << unit.y());
        EXPECT_EQ(grid().Point(left, top), kHandlePen);
        EXPECT_EQ(grid().Point(left + 6, top + 6), kHandlePen);
        EXPECT_EQ(grid().Point(left + 3, top + 3), kHandleFill);
        // The handle covers pixels 1 to 7 of its unit, so pixel 0 and pixel 8 have to be free of
        // its pen.
        EXPECT_NE(grid().Point(left + 7, top + 3), kHandlePen) << "seven pixels wide";
        EXPECT_NE(grid().Point(left - 1, top + 3), kHandlePen);
    }
    for (const QPoint unit : {QPoint(5, 12), QPoint(25, 12)}) {
        EXPECT_NE(grid().Point(unit.x() * 10 + 1, unit.y() * 10 + 4), kHandlePen) << "no side middle";
    }
}

TEST_F(SymbolEditorScreens, RulerTicksAreFivePixelsAndEightForEveryFifthUnit) {
    PictureBox& ruler = *editor().PicRungPointers;
    const QRect frame = editor().picGridFrame->geometry();
    // The ticks are found from the frame's position. Left and top have to be equal, because the
    // same offset serves as x above and below the frame and as y beside it.
    ASSERT_EQ(frame, QRect(15, 15, 311, 311));
    for (int32_t unit = 1; unit <= 31; ++unit) {
        // Unit 1 has its tick at 15 + 5 = 20 and unit 5 at 60. For unit 5 the tick above the frame
        // covers rows 14 down to 7, and row 6 has the ruler's colour again.
        const int32_t at = frame.left() + 5 + (unit - 1) * 10;
        const int32_t reach = unit % 5 == 0 ? 8 : 5;
        SCOPED_TRACE(testing::Message() << "unit " << unit);
        // Above, below, left and right of the frame: the tick's pixels black,
        // the next one out the ruler's colour.
        for (int32_t step = 1; step <= reach; ++step) {
            EXPECT_EQ(ruler.Point(at, frame.top() - step), 0);
            EXPECT_EQ(ruler.Point(at, frame.bottom() + step), 0);
            EXPECT_EQ(ruler.Point(frame.left() - step, at), 0);
            EXPECT_EQ(ruler.Point(frame.right() + step, at), 0);
        }
        EXPECT_EQ(ruler.Point(at, frame.top() - reach - 1), kRulerBackground);
        EXPECT_EQ(ruler.Point(at, frame.bottom() + reach + 1), kRulerBackground);
        EXPECT_EQ(ruler.Point(at + 1, frame.top() - 1), kRulerBackground) << "one pixel wide";
    }
}

// The other tests read the picture boxes' own pixels; this one compares them with an image of the
// whole window, so a box that drew correctly but was painted wrongly or covered is noticed.
TEST_F(SymbolEditorScreens, TheWindowShowsTheGridAndPicturesAsDrawn) {
    add(madeObject(4, {2, 3, 12, 9, 0, 0, 0, 0, 0, 1}, QBColor(1), QBColor(14)));
    editor().ReDrawScreens();
    editor().DrawFramePicture(editor().picOriginal, 1, 0, state().working);
    editor().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor(), testing_support::kWaitDeadlineMs));
    const QImage shown = editor().grab().toImage();
    const auto shownAt = [&shown, this](const QWidget* widget, QPoint at) {
        const QRgb pixel = shown.pixel(widget->mapTo(&editor(), at));
        // Puts Qt's pixel into the byte order of the picture boxes, red lowest, so that both can
        // be compared.
        return static_cast<int32_t>(qRed(pixel) | qGreen(pixel) << 8 | qBlue(pixel) << 16);
    };
    // One pixel each of the rectangle's inside, its corner at unit (2, 3), a red centre line, a
    // grey line and the empty white.
    for (const QPoint at : {QPoint(55, 55), QPoint(25, 35), QPoint(149, 5), QPoint(9, 200), QPoint(200, 200)}) {
        EXPECT_EQ(shownAt(&grid(), at), grid().Point(at.x(), at.y())) << at.x() << ", " << at.y();
    }
    EXPECT_EQ(shownAt(&grid(), {55, 55}), QBColor(14));
    EXPECT_EQ(shownAt(editor().picOriginal, {5, 5}), QBColor(14));
    EXPECT_EQ(shownAt(editor().picModified, {2, 3}), QBColor(1));
}

TEST_F(SymbolEditorScreens, MarkersStandBesideTheGridForThePointsTheClassUses) {
    // All six points get a tip, so a hidden marker is hidden because class 7 does not use it and
    // not for want of a text.
    for (int32_t point = 1; point <= 6; ++point) {
        editor().Texts.setPointTip(7, point, QStringLiteral("point %1").arg(point));
    }
    editor().ShowConnectionPoints(7);
    for (int32_t point = 1; point <= 6; ++point) {
        // The window is never shown here, so isVisible would be false for every marker;
        // isVisibleTo tells whether it would show along with the editor.
        EXPECT_EQ(editor().Image2[point]->isVisibleTo(&editor()), point == 5 || point == 6) << point;
    }
    EXPECT_EQ(editor().Image2[5]->toolTip(), "point 5");
    EXPECT_EQ(editor().Image2[6]->toolTip(), "point 6");
    // The left marker ends one pixel before the frame: 15 less a width of 12 less 1 is 2. The
    // right one starts one pixel past it, at 15 + 311 + 1 = 327.
    EXPECT_EQ(editor().Image2[5]->pos(), QPoint(15 - 12 - 1, 164));
    EXPECT_EQ(editor().Image2[6]->pos(), QPoint(15 + 311 + 1, 164));
}

TEST_F(SymbolEditorScreens, Class27WithOption2SwapsTheTipsOfMarkers3And6) {
    editor().Texts.setPointTip(27, 3, "right bottom");
    editor().Texts.setPointTip(27, 6, "right middle");
    // A reference into the program's shared state, so the change reaches the editor without being
    // handed over.
    SymbolProperties& properties = shell::Program().symbols.CurrentSymbolProperties;
    properties.propertyWords[1] = 1;
    editor().ShowConnectionPoints(27);
    EXPECT_EQ(editor().Image2[3]->toolTip(), "right middle");
    EXPECT_EQ(editor().Image2[6]->toolTip(), "right bottom");
    properties.propertyWords[1] = 0;
    // Called alone after the option is cleared, it has to restore both tips without the markers
    // being shown anew.
    editor().SetSwitchedPointTips(27);
    EXPECT_EQ(editor().Image2[3]->toolTip(), "right bottom");
    EXPECT_EQ(editor().Image2[6]->toolTip(), "right middle");
}

TEST_F(SymbolEditorScreens, TheTimerShowsTheUnitUnderTheCursorAndNothingOffTheGrid) {
    editor().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor(), testing_support::kWaitDeadlineMs));
    editor().Timer2->start();
    // The readout as the timer's next turn after the cursor moved leaves it.
    int turns = 0;
    // Qt calls slots in the order they were connected, so the editor's own handler, connected
    // earlier, has already written the readout when this count rises.
    QObject::connect(editor().Timer2, &QTimer::timeout, [&turns] { ++turns; });
    const auto readoutAt = [this, &turns](const QWidget* widget, QPoint at) {
        const QPoint screen = widget->mapToGlobal(at);
        platform::user::setCursorPosition({screen.x(), screen.y()});
        // Taken after the cursor has moved, so the turn waited for is one that saw the new
        // position.
        const int before = turns;
        EXPECT_TRUE(testing_support::waitUntil([&turns, before] { return turns > before; }));
        return editor().Label2->text();
    };
    // The readout counts units from 1: 155 / 10 is 15, shown as 16, and 309 and 300 both fall in
    // the last unit, 31.
    EXPECT_EQ(readoutAt(&grid(), {155, 155}), "16,16");
    EXPECT_EQ(readoutAt(&grid(), {0, 0}), "1,1");
    EXPECT_EQ(readoutAt(&grid(), {309, 300}), "31,31");
    // The label has to be emptied when the cursor leaves the grid, not keep the last unit; the
    // next readout on the grid shows that it comes back.
    EXPECT_EQ(readoutAt(editor().PicRungPointers, {5, 5}), "");
    EXPECT_EQ(readoutAt(&grid(), {19, 20}), "2,3");
    EXPECT_EQ(readoutAt(editor().lblStatus, {5, 5}), "");
}

// The checks build on one object and one state. The text goes by the arc step first, then by a
// drawing tool, and only with the pointer tool by the current object.
TEST_F(SymbolEditorScreens, TheStatusLineFollowsTheToolTheArcStepAndTheCurrentObject) {
    editor().ShowStatusText();
    EXPECT_EQ(editor().lblStatus->text(), "Pointer");
    add(madeObject(3, {5, 5, 25, 20}, QBColor(0), 0, tr10::kObjectSelectedWithHandles));
    editor().ShowStatusText();
    EXPECT_EQ(editor().lblStatus->text(), "Rectangle selected.");
    // The cursor is set by hand: over the same selected object, its shape alone turns "selected"
    // into "Move".
    grid().setCursor(Qt::SizeAllCursor);
    editor().ShowStatusText();
    EXPECT_EQ(editor().lblStatus->text(), "Move Rectangle.");
    // Turns the rectangle itself into a container, so the text has to go by the status and no
    // longer by the kind.
    state().working[1].status = tr10::kObjectGroupContainer;
    editor().ShowStatusText();
    EXPECT_EQ(editor().lblStatus->text(), "Move group.");
    state().currentTool = 7;
    state().arcStep = 2;
    editor().ShowStatusText();
    EXPECT_EQ(editor().lblStatus->text(), symbols::ArcPrompt(2));
    state().arcStep = 0;
    editor().ShowStatusText();
    EXPECT_EQ(editor().lblStatus->text(), "Create An Arc");
    // Shows the prompt for the step it is given, although the state's arc step is 0 at this point.
    editor().ShowArcPrompt(1);
    EXPECT_EQ(editor().lblStatus->text(), "Select Starting Point Of Arc.  [Press ESC To Cancel]");
}

// The press handler does not return while a button is down, so the release has to come from inside
// its own key queries. The observer lets the button go at the fifth one; without that, mousePress
// would never come back.
TEST_F(SymbolEditorScreens, APressOnTheRulerWaitsUntilNoButtonIsDown) {
    int32_t queries = 0;
    platform::user::setKeyDown(platform::user::VK_LBUTTON, true);
    platform::user::setKeyQueryObserver([&queries](int32_t key) {
        if (key == platform::user::VK_LBUTTON && ++queries == 5) {
            platform::user::setKeyDown(platform::user::VK_LBUTTON, false);
        }
    });
    QTest::mousePress(editor().PicRungPointers, Qt::LeftButton, {}, QPoint(3, 3));
    // Removed before the last check, which queries the same button and would otherwise be counted
    // as well.
    platform::user::setKeyQueryObserver({});
    EXPECT_GE(queries, 5) << "the press waited for the release";
    EXPECT_EQ(platform::user::asyncKeyState(platform::user::VK_LBUTTON) & platform::user::kKeyDownBit, 0);
}

} // namespace
