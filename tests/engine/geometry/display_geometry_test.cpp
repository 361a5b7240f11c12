// Zoom scaling, the display structure, the size of the diagram and how much
// of it fits, through the exports.

#include "engine/state/pane_tables.h"
#include "tests/engine/geometry/geometry_fixture.h"

#include "engine/geometry/display_geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace geometry_testing;
using ::testing::ElementsAre;

namespace {

TEST(ZoomScaling, RoundsTheSingleProductHalfToEven) {
    struct Case {
        const char* name;
        float zoom;
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {
        {"half rounds down to even", 0.5f, 45, 22},
        {"half rounds up to even", 0.5f, 95, 48},
        {"negative half to even", 0.5f, -3, -2},
        // 0.3f is slightly above 0.3: its product with 95 lies above 28.5.
        {"single zoom above the decimal", 0.3f, 95, 29},
        // 0.7f is slightly below 0.7: its product with 5 lies below 3.5.
        {"single zoom below the decimal", 0.7f, 5, 3},
        {"full zoom keeps the value", 1.0f, 31, 31},
        {"saturates instead of overflowing", 4.0f, 2000000000, 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZOOMINDRAWINGOBJECTXY(c.value, c.zoom), c.expected) << c.name;
    }
}

TEST(ZoomScaling, NotANumberGivesZero) {
    EXPECT_EQ(tr10::geometry::zoomed(std::numeric_limits<float>::quiet_NaN(), 10), 0);
}

TEST(ZoomScaling, IntegerDivisionRoundsBothOperandsThenTruncates) {
    using tr10::geometry::divideRoundedOperands;
    EXPECT_EQ(divideRoundedOperands(7.5L, 2), 4);     // 8 / 2
    EXPECT_EQ(divideRoundedOperands(6.5L, 2.5L), 3);  // 6 / 2
    EXPECT_EQ(divideRoundedOperands(-7, 2), -3);      // truncated toward zero
    EXPECT_EQ(divideRoundedOperands(5, 0.4L), std::nullopt);
}

TEST(ZoomScaling, RectangleAndTextStyle) {
    PaneRect rectangle{3, 5, -3, 7};
    ZOOMRECT(&rectangle, 0.5f);
    EXPECT_THAT(values(rectangle), ElementsAre(2, 2, -2, 4));

    const FontOptions source = textStyle({-20, 25, 3, 4}, {1, 2, 5, 7}, {30, 9, 11, 13}, {15, 17, 19, 21});
    FontOptions target{};
    target.font = 9;
    target.color = 4;
    target.style = 2;
    ZOOMTEXTBOXSTRUCTURE(&target, &source, 0.5f);
    EXPECT_THAT(target.xOffsets, ElementsAre(-10, 12, 2, 2));
    EXPECT_THAT(target.yOffsets, ElementsAre(0, 1, 2, 4));
    EXPECT_THAT(target.widths, ElementsAre(15, 4, 6, 6));
    EXPECT_THAT(target.heights, ElementsAre(8, 8, 10, 10));
    EXPECT_EQ(target.value1, 2);
    EXPECT_EQ(target.value2, 4);
    EXPECT_EQ(target.lineHeight, 6);
    EXPECT_EQ(target.size, 4.125f);  // not rounded
    EXPECT_EQ(target.font, 9);       // the other fields stay
    EXPECT_EQ(target.color, 4);
    EXPECT_EQ(target.style, 2);
}

// A diagram of 10 rungs by 6 columns whose identifier boxes reach beyond the
// origin to the left and below.
class PaneGeometry : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        ReferenceStyles styles;
        styles.terminalIds = textStyle({-20, 25, 0, 0}, {0, 0, 0, 0}, {30, 30, 0, 0}, {0, 0, 0, 0});
        styles.wireIds = textStyle({-12, 5, 0, 0}, {0, 0, 40, 50}, {40, 50, 0, 0}, {0, 0, 20, 60});
        styles.descriptions = textStyle({5, 0, 0, 0}, {0, 0, 0, 0}, {40, 0, 0, 0}, {0, 0, 0, 0});
        setUpDiagram(10, 6, styles);
    }
};

TEST_F(PaneGeometry, ReferenceDisplayStructure) {
    // Left margin 95 + 20 for the terminal id reaching left; lower margin the
    // wire-id box 3 reaching 110 below; width 6 x 90 + 115 + 15 + 95 + 1;
    // height 10 x 80 + 95 + 110 + 22.
    EXPECT_THAT(values(display(2)), ElementsAre(91, 81, 766, 1027, 115, 95, 95, 110, 95));
}

TEST_F(PaneGeometry, ZoomScalesThePaneFromTheReference) {
    EXPECT_EQ(SETSCREENZOOMVALUE(0, 0.5f), 0.0f);  // no zoom before the first
    EXPECT_EQ(GETSCREENZOOMVALUE(0), 0.5f);
    EXPECT_EQ(tr10::state::panes().origins[0], 48);
    EXPECT_EQ(GETXOVERBOXSIZE(0), 8);
    EXPECT_EQ(GETXOVERBOXSIZE(1), 15);
    EXPECT_THAT(values(symbolSizes(0)), ElementsAre(16, 15, 12, 8));

    FontOptions terminalIds{};
    GETDLLTERMINALIDSTRUCTURE(0, &terminalIds);
    EXPECT_THAT(terminalIds.xOffsets, ElementsAre(-10, 12, 0, 0));
    EXPECT_EQ(terminalIds.size, 4.125f);

    // Cells 46 x 40; left margin 48 + 10; lower margin 55 (wire-id box 3);
    // width 6 x 45 + 58 + 8 + 48 + 1; height 10 x 39 + 48 + 55 + 0.5 x 22.
    EXPECT_THAT(values(display(0)), ElementsAre(46, 40, 385, 504, 58, 48, 48, 55, 48));
    EXPECT_THAT(values(display(2)), ElementsAre(91, 81, 766, 1027, 115, 95, 95, 110, 95));

    EXPECT_EQ(SETSCREENZOOMVALUE(0, 1.0f), 0.5f);
    EXPECT_EQ(GETXOVERBOXSIZE(0), 15);
    EXPECT_THAT(values(display(0)), ElementsAre(91, 81, 766, 1027, 115, 95, 95, 110, 95));
}

TEST_F(PaneGeometry, ZoomingOnePaneRecomputesTheOther) {
    SETSCREENZOOMVALUE(1, 1.0f);
    const DiagramSize larger{20, 8};
    SETDLLDIAGRAMSIZESTRUCTURE(&larger);
    SETSCREENZOOMVALUE(0, 0.5f);
    // Pane 1 keeps its own zoom and sizes but measures the larger diagram.
    EXPECT_EQ(GETSCREENZOOMVALUE(1), 1.0f);
    EXPECT_THAT(values(display(1)), ElementsAre(91, 81, 8 * 90 + 226, 20 * 80 + 227, 115, 95, 95, 110, 95));
}

TEST_F(PaneGeometry, CopyFlagCopiesToTheReference) {
    SETSCREENZOOMVALUE(0, 0.5f);
    SETDISPLAYSTRUCTURE(0, 0);
    EXPECT_EQ(display(2).cellWidth, 91);
    SETDISPLAYSTRUCTURE(0, 1);
    EXPECT_THAT(values(display(2)), ElementsAre(46, 40, 385, 504, 58, 48, 48, 55, 48));
}

TEST_F(PaneGeometry, PanesWithoutRecordsAreIgnored) {
    const DisplayStructure before = display(2);
    EXPECT_EQ(SETSCREENZOOMVALUE(2, 0.5f), 0.0f);
    EXPECT_EQ(SETSCREENZOOMVALUE(-1, 0.5f), 0.0f);
    EXPECT_EQ(GETSCREENZOOMVALUE(2), 1.0f);
    EXPECT_EQ(GETSCREENZOOMVALUE(3), 0.0f);
    SETDISPLAYSTRUCTURE(3, 1);
    ZOOMSYMBOLSTRUCTURE(-1, 0.5f);
    ZOOMDISPLAYSTRUCTURE(3, 0.5f);
    ZOOMXOVERSTRUCTURE(2, 0.5f);
    EXPECT_EQ(std::memcmp(&before, &tr10::state::panes().displays[2], sizeof before), 0);
    EXPECT_EQ(GETXOVERBOXSIZE(0), 15);
    EXPECT_EQ(GETXOVERBOXSIZE(1), 15);
    EXPECT_EQ(GETVERTICALCELLLEFTWIDTH(3), 0);
    EXPECT_EQ(GETDIAGRAMTOTALSIZEX(-1, 1, 0), 0);
}

TEST_F(PaneGeometry, ZoomOutDividesByThePaneZoom) {
    SETSCREENZOOMVALUE(0, 0.5f);
    EXPECT_EQ(ZOOMOUTVALUE(0, 25), 50);
    SETSCREENZOOMVALUE(0, 0.3f);
    EXPECT_EQ(ZOOMOUTVALUE(0, 10), 33);
    EXPECT_EQ(ZOOMOUTVALUE(2, 17), 17);
    EXPECT_EQ(ZOOMOUTVALUE(1, 17), 0);  // pane 1 has no zoom yet
    EXPECT_EQ(ZOOMOUTVALUE(3, 17), 0);
}

TEST_F(PaneGeometry, MaximaUseTheReferenceCellSizeForZero) {
    // 0.955 x 32767 is 31292.48 as a single; less 15 + 115 + 95 across and
    // 110 + 95 + 22 down.
    EXPECT_EQ(GETMAXCOLS(0), 31067 / 90);
    EXPECT_EQ(GETMAXCOLS(-5), 31067 / 90);
    EXPECT_EQ(GETMAXCOLS(91), 31067 / 90);
    EXPECT_EQ(GETMAXCOLS(2), 31067);
    EXPECT_EQ(GETMAXCOLS(1), 0);  // no pitch
    EXPECT_EQ(GETMAXRUNGS(0), 31065 / 80);
    EXPECT_EQ(GETMAXRUNGS(41), 31065 / 40);
}

TEST_F(PaneGeometry, TotalSizeForAnotherLineLength) {
    EXPECT_EQ(GETTOTALSIZEXFROMCONNECTINGLINESIZE(30), display(2).totalWidth);
    EXPECT_EQ(GETTOTALSIZEYFROMCONNECTINGLINESIZE(25), display(2).totalHeight);
    EXPECT_EQ(GETTOTALSIZEXFROMCONNECTINGLINESIZE(40), 6 * 110 + 226);
    EXPECT_EQ(GETTOTALSIZEYFROMCONNECTINGLINESIZE(10), 10 * 50 + 227);
}

TEST_F(PaneGeometry, VerticalCellTextReach) {
    EXPECT_EQ(GETVERTICALCELLLEFTWIDTH(2), 12 + 15);  // wire-id box 0 reaches 12 left
    EXPECT_EQ(GETVERTICALCELLRIGHTWIDTH(2), 55 - 16);  // terminal-id box 1 reaches 55
    SETSCREENZOOMVALUE(0, 0.5f);
    EXPECT_EQ(GETVERTICALCELLLEFTWIDTH(0), 6 + 15);
    EXPECT_EQ(GETVERTICALCELLRIGHTWIDTH(0), 31 - 16);  // at least 31
}

TEST_F(PaneGeometry, RightReachIsSixteenBitWide) {
    FontOptions terminalIds = textStyle({0, 32767, 0, 0}, {}, {0, 10, 0, 0}, {});
    SETDLLTERMINALIDZOOM100STRUCTURE(&terminalIds);
    // 32777 as a 16-bit value is negative and loses to the description's 45.
    EXPECT_EQ(GETVERTICALCELLRIGHTWIDTH(2), 45 - 16);
}

TEST_F(PaneGeometry, DiagramHeightAndWidthUpToACell) {
    // Rung 3 side 0: the symbol box of rung 2 starts at y 200; side 1: at y
    // 240, with the wire-id box 3 reaching 110 - 31 below the symbol.
    EXPECT_EQ(GETDIAGRAMTOTALSIZEY(2, 3, 0), 25 + 31 + 200 - 1);
    EXPECT_EQ(GETDIAGRAMTOTALSIZEY(2, 3, 1), 79 + 31 + 240 - 1);
    // Column 3 side 1: the symbol box of column 2 starts at x 250; side 0: at
    // x 205, with the wire-id box 1 reaching 55 - 31 right of it.
    EXPECT_EQ(GETDIAGRAMTOTALSIZEX(2, 3, 1), 30 + 31 + 250 - 1);
    EXPECT_EQ(GETDIAGRAMTOTALSIZEX(2, 3, 0), 24 + 31 + 205 - 1);
}

TEST_F(PaneGeometry, ZeroMeasuresToTheLastUsedCell) {
    SETLADINDEXSYMBOLPTR(4, 1, 2, 7);
    SETLADINDEXSYMBOLPTR(4, 0, 5, -1);
    EXPECT_EQ(GETDIAGRAMTOTALSIZEY(2, 0, 0), GETDIAGRAMTOTALSIZEY(2, 4, 1));
    EXPECT_EQ(GETDIAGRAMTOTALSIZEX(2, 0, 1), GETDIAGRAMTOTALSIZEX(2, 5, 0));
    // A connecting line alone makes a cell used.
    SETLADINDEXLTLINE(7, 0, 1, 1);
    SETLADINDEXRBLINE(2, 1, 6, 1);
    EXPECT_EQ(GETDIAGRAMTOTALSIZEY(2, -3, 1), GETDIAGRAMTOTALSIZEY(2, 7, 0));
    EXPECT_EQ(GETDIAGRAMTOTALSIZEX(2, -3, 0), GETDIAGRAMTOTALSIZEX(2, 6, 1));
}

TEST(CellExtent, HeightsAboveAndBelowAHorizontalCellFollowTheTextBoxes) {
    struct Case {
        int32_t descriptionOffset;
        int32_t terminalBottom3;
        int32_t terminalBottom4;
        int32_t upper;
        int32_t lower;
    };
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    for (const Case& c : {Case{0, 31, 20, 15, 15}, Case{7, 0, 0, 15, 15}, Case{-10, 40, 10, 25, 24},
                          Case{-1, 12, 45, 16, 29}, Case{0, 65536 + 40, 0, 15, 24}}) {
        FontOptions description{};
        description.yOffsets[1] = c.descriptionOffset;
        FontOptions terminalIds{};
        terminalIds.yOffsets[2] = c.terminalBottom3 - 5;
        terminalIds.heights[2] = 5;
        terminalIds.yOffsets[3] = c.terminalBottom4;
        SETDLLDESCRIPTIONSTRUCTURE(1, &description);
        SETDLLTERMINALIDSTRUCTURE(1, &terminalIds);
        EXPECT_EQ(GETHORIZONTALCELLUPPERHEIGHT(1), c.upper) << c.descriptionOffset;
        EXPECT_EQ(GETHORIZONTALCELLLOWERHEIGHT(1), c.lower) << c.terminalBottom3 << " " << c.terminalBottom4;
    }
    EXPECT_EQ(GETHORIZONTALCELLUPPERHEIGHT(2), 0);
    EXPECT_EQ(GETHORIZONTALCELLLOWERHEIGHT(-1), 0);
}

} // namespace
