// The boxes of diagram cells tested against clip rectangles, description
// boxes placed by the cells around them, and the visible range of a pane.

#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/support/diagram_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace geometry_testing;
using ::testing::ElementsAre;

namespace {

class CellVisibility : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(3, 3);
        display_ = display(2);
    }

    DisplayStructure display_{};
};

TEST_F(CellVisibility, TextLayoutTypeIsStoredByAnyOperationButZero) {
    EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 9), 0);
    EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, 1), 0);
    EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), 1);
    EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(-4, 7), 0);
    EXPECT_EQ(ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(0, 0), 7);
}

TEST_F(CellVisibility, DescriptionBoxReadsTheNeighbouringCells) {
    SETLADINDEXSYMBOLPTR(2, 1, 2, 7);   // the cell itself holds a symbol
    SETLADINDEXSYMBOLPTR(1, 1, 2, -1);  // a wire on the rung above
    SETLADINDEXSYMBOLPTR(2, 0, 3, -1);  // a wire at the right end
    const PaneRect horizontal{230, 240, 260, 270};
    const PaneRect vertical{185, 200, 215, 230};
    PaneRect box{};
    GETDESCBOXXY(0, &kReferenceSizes, 2, 1, 2, &horizontal, &box);
    EXPECT_THAT(values(box), ElementsAre(218, 225, 286, 237));
    // In the last column the wire at the left end keeps the wide box.
    GETDESCBOXXY(0, &kReferenceSizes, 2, 1, 3, &horizontal, &box);
    EXPECT_THAT(values(box), ElementsAre(203, 225, 288, 237));
    GETDESCBOXXY(1, &kReferenceSizes, 2, 0, 2, &vertical, &box);
    EXPECT_THAT(values(box), ElementsAre(218, 178, 286, 206));
    // Another layout keeps the top and bottom the box held.
    box = PaneRect{0, 111, 0, 222};
    GETDESCBOXXY(3, &kReferenceSizes, 2, 1, 2, &horizontal, &box);
    EXPECT_THAT(values(box), ElementsAre(218, 111, 286, 222));
    // A cell outside the grid reads as having empty neighbours.
    GETDESCBOXXY(0, &kReferenceSizes, 99, 1, 99, &horizontal, &box);
    EXPECT_THAT(values(box), ElementsAre(218, 225, 288, 237));
}

TEST_F(CellVisibility, SymbolBoxMeetsTheClipWithoutItsLastPixel) {
    // The symbol box of the horizontal cell (2, 1, 2) is (230, 240)-(260, 270).
    struct Case {
        const char* name;
        PaneRect clip;
        int32_t expected;
    };
    const Case cases[] = {
        {"overlapping", {250, 250, 400, 400}, -1},
        {"from the right edge column", {260, 0, 400, 400}, 0},
        {"from one pixel left of it", {259, 0, 400, 400}, -1},
        {"ending at its left edge", {0, 0, 230, 400}, 0},
        {"ending one pixel inside", {0, 0, 231, 400}, -1},
    };
    for (const Case& c : cases) {
        PaneRect box{};
        EXPECT_EQ(ISSYMBOLAREAVISIBLE(&display_, &kReferenceSizes, 2, 1, 2, 0, 0, &c.clip, &box), c.expected)
            << c.name;
        EXPECT_THAT(values(box), ElementsAre(230, 240, 260, 270)) << c.name;
    }
    // Scrolling one pixel brings the box into a clip that ends at its left edge.
    PaneRect box{};
    const PaneRect clip{0, 0, 230, 400};
    EXPECT_EQ(ISSYMBOLAREAVISIBLE(&display_, &kReferenceSizes, 2, 1, 2, 1, 0, &clip, &box), -1);
    EXPECT_THAT(values(box), ElementsAre(229, 240, 259, 270));
}

TEST_F(CellVisibility, ConnectingLineOfZeroWidthMeets) {
    const PaneRect symbol{230, 240, 260, 270};
    PaneRect line{};
    const PaneRect onTheLine{200, 0, 210, 255};  // ends on the line's row
    EXPECT_EQ(ISLTCONNECTINGLINEVISIBLE(&kReferenceSizes, 1, &onTheLine, &symbol, &line), -1);
    EXPECT_THAT(values(line), ElementsAre(200, 255, 229, 255));
    const PaneRect aboveTheLine{200, 0, 210, 254};
    EXPECT_EQ(ISLTCONNECTINGLINEVISIBLE(&kReferenceSizes, 1, &aboveTheLine, &symbol, &line), 0);
    const PaneRect onTheWire{245, 295, 245, 400};  // a clip of zero width too
    EXPECT_EQ(ISRBCONNECTINGLINEVISIBLE(&kReferenceSizes, 0, &onTheWire, &symbol, &line), -1);
    EXPECT_THAT(values(line), ElementsAre(245, 271, 245, 295));
}

TEST_F(CellVisibility, TextBoxTests) {
    const FontOptions style = textStyle({-20, 25, 3, 4}, {1, 2, 5, 7}, {30, 9, 11, 13}, {15, 17, 19, 21});
    const PaneRect clip{0, 0, 250, 300};
    using Test = int32_t (*)(const FontOptions*, const DisplayStructure*, const SymbolSizeStructure*, int32_t,
                             int32_t, int32_t, int32_t, int32_t, const PaneRect*, PaneRect*);
    struct Case {
        const char* name;
        Test test;
        int32_t expected;
        std::array<int32_t, 4> box;
    };
    // Identifier boxes of the horizontal cell (2, 1, 2), symbol box at (230, 240).
    const Case cases[] = {
        {"left/top terminal id", ISLTTERMINALIDAREAVISIBLE, -1, {233, 245, 243, 263}},
        {"right/bottom terminal id", ISRBTERMINALIDAREAVISIBLE, -1, {234, 247, 246, 267}},
        {"left/top wire id", ISLTWIREIDAREAVISIBLE_UNUSED, -1, {233, 245, 243, 263}},
        {"right/bottom wire id", ISRBWIREIDAREAVISIBLE_UNUSED, -1, {234, 247, 246, 267}},
    };
    for (const Case& c : cases) {
        PaneRect box{};
        EXPECT_EQ(c.test(&style, &display_, &kReferenceSizes, 2, 1, 2, 0, 0, &clip, &box), c.expected) << c.name;
        EXPECT_THAT(values(box), ::testing::ElementsAreArray(c.box)) << c.name;
        const PaneRect farAway{1000, 1000, 1100, 1100};
        EXPECT_EQ(c.test(&style, &display_, &kReferenceSizes, 2, 1, 2, 0, 0, &farAway, &box), 0) << c.name;
    }

    // The description box follows the diagram's layout type, not the style.
    PaneRect box{0, 111, 0, 222};
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, 2);
    EXPECT_EQ(ISDESCBOXAREAVISIBLE(nullptr, &display_, &kReferenceSizes, 2, 1, 2, 0, 0, &clip, &box), -1);
    EXPECT_THAT(values(box), ElementsAre(218, 111, 270, 222));
    ACCESSDIAGRAMSPACINGTEXTLAYOUTTYPE(1, 0);
    const PaneRect belowIt{0, 238, 250, 300};
    EXPECT_EQ(ISDESCBOXAREAVISIBLE(&style, &display_, &kReferenceSizes, 2, 1, 2, 0, 0, &belowIt, &box), 0);
    EXPECT_THAT(values(box), ElementsAre(218, 225, 270, 237));
}

// A pane at zoom 1 with empty text styles: column line c lies at
// x = 110 + 90 (c - 1), rung line r at y = 95 + 80 r. Vertical cell (r, 0, c)
// spans x 95..125 + 90 (c - 1) and y 95..175 + 80 (r - 1); the symbol box of
// horizontal cell (r, 1, c) spans x 140..170 + 90 (c - 1), its lines reach
// the two column lines at y 175 + 80 (r - 1).
class VisibleRange : public GeometryFixture {
protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        setUpDiagram(10, 6);
        SETSCREENZOOMVALUE(0, 1.0f);
    }

    static DisplayStartStop visibleRange(int32_t pane, int32_t whole, int32_t scrollX, int32_t scrollY,
                                         PaneRect rectangle) {
        DisplayStartStop range;
        std::memset(&range, 0x55, sizeof range);
        GETDISPLAYSTARTEND(pane, whole, scrollX, scrollY, &rectangle, &range, 0.0f);
        return range;
    }
};

// first rung, its side, first column, last column, last rung, its side
std::array<int32_t, 6> rangeValues(const DisplayStartStop& range) {
    return {range.firstRung, range.firstRungSide, range.firstColumn,
            range.lastColumn, range.lastRung, range.lastRungSide};
}

TEST_F(VisibleRange, CellsMeetingTheRectangle) {
    struct Case {
        const char* name;
        int32_t pane;
        int32_t scrollX;
        int32_t scrollY;
        PaneRect rectangle;
        std::array<int32_t, 6> expected;
    };
    const Case cases[] = {
        // Column 3 shows only the left line of its horizontal cell; rung 2 only
        // the upper line of its vertical cells, which ends on the bottom edge.
        {"top left", 0, 0, 0, {0, 0, 300, 200}, {1, 0, 1, 3, 2, 0}},
        {"reference pane", 2, 0, 0, {0, 0, 300, 200}, {1, 0, 1, 3, 2, 0}},
        // The scroll estimates put the first column and rung at 2; the search
        // starts a cell before them. The right line of horizontal cells in
        // column 1 ends on the rectangle's left edge. In pane 0 the
        // description box of horizontal cell (4, 1, 2) reaches up into the
        // rectangle; the reference pane tests no text boxes.
        {"scrolled", 0, 200, 200, {0, 0, 300, 200}, {2, 0, 1, 5, 4, 1}},
        {"scrolled reference pane", 2, 200, 200, {0, 0, 300, 200}, {2, 0, 1, 5, 4, 0}},
        // The estimate says rung 6, but the symbol boxes of rung 5's
        // horizontal cells (y 480..510) reach below the top edge.
        {"clipped by the grid", 0, 200, 500, {0, 0, 2000, 2000}, {5, 1, 1, 6, 10, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(rangeValues(visibleRange(c.pane, 0, c.scrollX, c.scrollY, c.rectangle)),
                    ::testing::ElementsAreArray(c.expected))
            << c.name;
    }
}

TEST_F(VisibleRange, NothingShownLeavesAnEmptyRange) {
    // The margin above and left of the first cells shows no part of one.
    const DisplayStartStop range = visibleRange(0, 0, 0, 0, {0, 0, 100, 100});
    EXPECT_THAT(rangeValues(range), ElementsAre(0, 0, 0, -1, -1, 0x55));  // the last side is not written
    EXPECT_EQ(range.reserved[0], 0x55);
    EXPECT_EQ(range.reserved[1], 0);
}

TEST_F(VisibleRange, PaneWithoutGeometryShowsNothing) {
    EXPECT_THAT(rangeValues(visibleRange(1, 0, 0, 0, {0, 0, 300, 200})), ElementsAre(0, 0, 0, -1, -1, 0x55));
    DisplayStartStop untouched;
    std::memset(&untouched, 0x55, sizeof untouched);
    const PaneRect rectangle{0, 0, 300, 200};
    GETDISPLAYSTARTEND(3, 0, 0, 0, &rectangle, &untouched, 0.0f);
    EXPECT_EQ(untouched.firstRung, 0x5555);
}

TEST_F(VisibleRange, WholeCellsNeedEveryPartInTheRectangle) {
    // Terminal-id boxes inside the symbol box; description boxes in layout 0.
    const FontOptions terminalIds = textStyle({0, 0, 0, 0}, {0, 0, 0, 0}, {10, 10, 10, 10}, {10, 10, 10, 10});
    SETDLLTERMINALIDZOOM100STRUCTURE(&terminalIds);
    SETSCREENZOOMVALUE(0, 1.0f);
    // Column 3's vertical cells have their description boxes right of x 300;
    // rung 2's vertical cells have their symbol boxes below y 200.
    EXPECT_THAT(rangeValues(visibleRange(0, 1, 0, 0, {0, 0, 300, 200})), ElementsAre(1, 0, 1, 2, 1, 1));
    // The reference pane has no text boxes to test, so no cell is whole.
    EXPECT_THAT(rangeValues(visibleRange(2, 1, 0, 0, {0, 0, 300, 200})), ElementsAre(0, 0, 0, -1, -1, 0x55));
}

void setTerminalIdsInsideSymbols() {
    const FontOptions inside = textStyle({0, 0, 0, 0}, {0, 0, 0, 0}, {10, 10, 10, 10}, {10, 10, 10, 10});
    SETDLLTERMINALIDZOOM100STRUCTURE(&inside);
    SETSCREENZOOMVALUE(0, 1.0f);
}

// A search over the same pane, scrolls and rectangle after a change of what
// places the cells' boxes finds what a first search over the new boxes finds.
TEST_F(VisibleRange, SearchesAgainAfterAChangeOfWhatPlacesTheBoxes) {
    struct Case {
        const char* name;
        void (*prepare)();
        void (*change)();
    };
    const Case cases[] = {
        // The wire ends the description box of vertical cell (1, 0, 2) in its column.
        {"a wire in the next column", setTerminalIdsInsideSymbols, [] { SETLADINDEXSYMBOLPTR(1, 0, 3, -1); }},
        {"the terminal ids", [] {}, setTerminalIdsInsideSymbols},
    };
    const PaneRect rectangle{0, 0, 300, 200};
    for (const Case& c : cases) {
        SetUp();
        c.prepare();
        const DisplayStartStop before = visibleRange(0, 1, 0, 0, rectangle);
        c.change();
        const DisplayStartStop after = visibleRange(0, 1, 0, 0, rectangle);
        visibleRange(0, 1, 0, 0, {0, 0, 10, 10});  // another search in between
        const DisplayStartStop fresh = visibleRange(0, 1, 0, 0, rectangle);
        EXPECT_NE(rangeValues(before), rangeValues(fresh)) << c.name << ": the change moves the range";
        EXPECT_EQ(rangeValues(after), rangeValues(fresh)) << c.name;
    }
}

TEST_F(VisibleRange, StartStopRecordCopiesWhole) {
    DisplayStartStop stored;
    std::memset(&stored, 0, sizeof stored);
    stored.firstRung = 3;
    stored.lastRung = 9;
    stored.firstRungSide = 1;
    stored.lastColumn = 4;
    stored.reserved[0] = 7;
    SETDISPLAYSTARTSTOPSTRUCTURE(1, &stored);
    DisplayStartStop copy;
    std::memset(&copy, 0x55, sizeof copy);
    GETDISPLAYSTARTSTOPSTRUCTURE(1, &copy);
    EXPECT_EQ(std::memcmp(&copy, &stored, sizeof copy), 0);
    EXPECT_EQ(GETDLLDISPLAYSTARTSTOPRUNGSTART(1), 3);
    DisplayStartStop other = stored;
    other.firstRung = 5;
    SETDISPLAYSTARTSTOPSTRUCTURE(2, &other);  // the reference has no visible range
    GETDISPLAYSTARTSTOPSTRUCTURE(2, &copy);
    EXPECT_EQ(copy.firstRung, 3);
}

TEST(CellExtent, VisibilityAnswersInTheExportsOwnValues) {
    testing_support::DiagramFixture fixture;
    FontOptions textBoxes{};
    for (int32_t box = 0; box < 4; ++box) {
        textBoxes.widths[box] = 10;
        textBoxes.heights[box] = 6;
    }
    SETDLLDESCRIPTIONSTRUCTURE(0, &textBoxes);
    SETDLLTERMINALIDSTRUCTURE(0, &textBoxes);
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, 0);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, 0);
    const PaneRect box = fixture.symbolBox(2, 1, 3);
    const PaneRect far{-500, -500, -400, -400};
    const PaneRect whole = fixture.paneRect();
    EXPECT_EQ(ISCELLVISIBLE(0, &display, &sizes, 2, 1, 3, 0, 0, &box), -1);
    EXPECT_EQ(ISCELLVISIBLE(0, &display, &sizes, 2, 1, 3, 0, 0, &far), 0);
    EXPECT_EQ(ISENTIRECELLVISIBLE(0, &display, &sizes, 2, 1, 3, 0, 0, &whole), 1);
    EXPECT_EQ(ISENTIRECELLVISIBLE(0, &display, &sizes, 2, 1, 3, 0, 0, &box), 0);
    EXPECT_EQ(ISENTIRECELLVISIBLE(2, &display, &sizes, 2, 1, 3, 0, 0, &whole), 0);
    EXPECT_EQ(ISCELLVISIBLE(0, nullptr, &sizes, 2, 1, 3, 0, 0, &box), 0);
}

} // namespace
