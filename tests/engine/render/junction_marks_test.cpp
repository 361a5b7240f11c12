// The junction layer over a drawn grid: crossings take the mark their table
// entry selects, T junctions a dot only when the first selectable style is
// the joined crossing, in run-look flow colours or edit-look wire styles.

#include "engine/render/power_view.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using testing_support::cellOf;
using testing_support::ColourRef;
using testing_support::DiagramFixture;
using testing_support::screenEntry;
using testing_support::FixturePower;
using testing_support::PixelSet;
using testing_support::changedPixels;
using tr10::render::kGridPointUnit;

// The connection options that select the mark lists (first, second, third).
enum Options { kStraightHopHop, kDotHopHop };

void chooseOptions(Options options) {
    // SETXOVERSELECTIONS takes no arguments and works from the two options stored before it, so it
    // has to come last.
    SETXOVERCONNECTION(options == kDotHopHop ? 1 : 0);
    SETXOVERNOCONNECTION(0);
    SETXOVERSELECTIONS();
}

// Four lines meet right of cell (2, 1, 2); three right of cell (3, 1, 2).
void buildJunctions(DiagramFixture& fixture) {
    // The crossover table gets the fixture's size here, so tests call SETLADXOVER only after this
    // function.
    SIZELADXOVERARRAY(fixture.options().rungs, fixture.options().columns);
    // Each entry is rung, side, column, where side 1 is a horizontal wire and side 0 a vertical
    // one. The vertical cell (3, 0, 3) belongs to both junctions: it is the lower arm of the
    // crossing and the upper arm of the T. With no cell (4, 0, 3), the T has no lower arm.
    for (const auto& [rung, side, column] : {std::array{2, 1, 2}, {2, 0, 3}, {2, 1, 3}, {3, 0, 3}, {3, 1, 2},
                                             {3, 1, 3}}) {
        fixture.placeCell(rung, side, column, cellOf(-1));
    }
}

// Column 0 is allowed and gives the box on the left rail. The size is read for pane 0, the pane
// the tests draw.
PaneRect markBoxRightOf(DiagramFixture& fixture, int32_t rung, int32_t column) {
    const PaneRect cell = fixture.symbolBox(rung, 1, column);
    const SymbolSizeStructure sizes = fixture.sizes();
    PaneRect box{};
    GETXOVERXYFROMSYMXY(&sizes, GETXOVERBOXSIZE(0), &cell, &box);
    return box;
}

void drawJunctions(DiagramFixture& fixture, int32_t outlines) {
    // Clipping to the whole pane keeps marks near the junctions from being cut off.
    const PaneRect clip = fixture.paneRect();
    DISPLAYDRAWXOVERS(fixture.bufferContext(), 0, 1, 4, 1, 5, 0, 0, outlines, &clip, 0);
}

// Halves the box size as an integer, which is where the marks put their wires: 7 pixels in for a
// size of 15.
int middleX(const PaneRect& box) { return box.left + GETXOVERBOXSIZE(0) / 2; }
int middleY(const PaneRect& box) { return box.top + GETXOVERBOXSIZE(0) / 2; }

TEST(JunctionMarks, AStraightCrossingShowsOnlyTheWiresAndItsOutlineWhileEditing) {
    DiagramFixture fixture;
    buildJunctions(fixture);
    chooseOptions(kStraightHopHop);
    SETLADXOVER(2, 2, 0);
    fixture.drawCells();
    // The wires alone are the baseline, so whatever differs later comes from the junction layer.
    const QImage wires = fixture.buffer().copy();
    const PaneRect box = markBoxRightOf(fixture, 2, 2);

    for (const int32_t outlines : {0, 1}) {
        // Each pass starts from the bare wires again, so neither sees the other's drawing.
        fixture.buffer() = wires.copy();
        drawJunctions(fixture, outlines);
        const PixelSet changed = changedPixels(wires, fixture.buffer());
        if (!outlines) {
            // The straight mark repeats the wires in their own colour over the same background, so
            // not one pixel may change.
            EXPECT_TRUE(changed.empty());
            continue;
        }
        EXPECT_FALSE(changed.empty());
        for (const auto& [x, y] : changed) {
            // The wires cross the sides at their middles, where the outline is open, so only edge
            // pixels in the outline colour may differ.
            const bool onEdge = x == box.left || x == box.right || y == box.top || y == box.bottom;
            EXPECT_TRUE(onEdge) << x << ", " << y;
            EXPECT_EQ(fixture.pixel(x, y), screenEntry(13 + 4));
        }
    }
}

TEST(JunctionMarks, TheTableEntrySelectsTheMarkOfACrossing) {
    DiagramFixture fixture;
    buildJunctions(fixture);
    chooseOptions(kStraightHopHop);
    // The entry is an index into the selected list, not a style number: 0 is the straight crossing
    // and 1 the first hop.
    SETLADXOVER(2, 2, 1);  // the horizontal hop
    fixture.drawCells();
    drawJunctions(fixture, 0);
    const PaneRect box = markBoxRightOf(fixture, 2, 2);
    const ColourRef wire = screenEntry(45);
    // At zoom 1 the raised part covers offsets 3 to 5 and 9 to 11 from the left, four rows above
    // the middle. Offset 4 is therefore on the hop, while 6 and 8 lie in the gap on either side of
    // the vertical wire at 7.
    EXPECT_EQ(fixture.pixel(box.left + 4, middleY(box) - 4), wire) << "the hop";
    EXPECT_EQ(fixture.pixel(box.left + 6, middleY(box) - 4), screenEntry(29)) << "its gap";
    EXPECT_EQ(fixture.pixel(box.left + 8, middleY(box) - 4), screenEntry(29)) << "its gap";
    // The cell's own wire ran through here before, so this also shows that the mark's fill covered
    // it.
    EXPECT_EQ(fixture.pixel(box.left + 5, middleY(box)), screenEntry(29)) << "under the hop";
    EXPECT_EQ(fixture.pixel(middleX(box), box.top + 1), wire) << "the vertical wire";
}

TEST(JunctionMarks, TJunctionsGetADotOnlyWhenTheFirstStyleIsTheJoinedCrossing) {
    DiagramFixture fixture;
    buildJunctions(fixture);
    // A T at the left rail of rung 2: the rail's two cells and the rung's first cell.
    fixture.placeCell(2, 0, 1, cellOf(-1));
    fixture.placeCell(3, 0, 1, cellOf(-1));
    fixture.placeCell(2, 1, 1, cellOf(-1));
    const PaneRect inside = markBoxRightOf(fixture, 3, 2);
    // Column 0 gives the box where the rail meets the first cell of rung 2.
    const PaneRect rail = markBoxRightOf(fixture, 2, 0);
    for (const Options options : {kStraightHopHop, kDotHopHop}) {
        chooseOptions(options);
        fixture.drawCells();
        // Taken again in each pass, after the cells are redrawn, so changes are counted against
        // the current wires.
        const QImage wires = fixture.buffer().copy();
        drawJunctions(fixture, 0);
        const PixelSet changed = changedPixels(wires, fixture.buffer());
        for (const PaneRect& box : {inside, rail}) {
            const ColourRef expected = options == kDotHopHop ? screenEntry(45) : screenEntry(29);
            // This pixel lies diagonally off the middle, clear of all the wires but within the
            // dot, which reaches 2 pixels from the middle.
            EXPECT_EQ(fixture.pixel(middleX(box) + 1, middleY(box) + 1), expected) << "options " << options;
        }
        if (options == kStraightHopHop) {
            // Covers the whole buffer, so the four-way crossing must not change either.
            EXPECT_TRUE(changed.empty());
        }
    }
}

TEST(JunctionMarks, RunningCrossingsTakeTheFirstPoweredNeighbourElseTheWireColour) {
    DiagramFixture fixture;
    buildJunctions(fixture);
    chooseOptions(kStraightHopHop);
    SETLADXOVER(2, 2, 1);  // the horizontal hop: pen 1 horizontal, pen 2 vertical
    for (int32_t entry = 1; entry <= 2; ++entry) {
        PowerPoint point{};
        // Power points 1 and 2 get different colour indexes, so the pixel colour tells which of
        // them was used.
        point.colorIndex = entry == 1 ? 9 : 12;
        SETPOWERPOINTSTRUCTURE(entry, &point);
    }
    struct Case {
        uint32_t first;
        uint32_t second;
        int32_t entry;
    };
    // Bit n of a flow stands for power point n: 0x2 selects point 1, index 9, drawn with screen
    // entry 13 + 9 = 22. When both neighbours are powered the first one wins; the second counts
    // only when the first is 0, and with neither the wire colour at entry 45 is used.
    const Case cases[] = {{0x2, 0x4, 13 + 9}, {0, 0x4, 13 + 12}, {0, 0, 45}};
    const PaneRect box = markBoxRightOf(fixture, 2, 2);
    for (const Case& c : cases) {
        FixturePower power;
        power.state = 1;
        // The horizontal wire asks left before right and the vertical one above before below, so
        // each pair gets the same first and second flow.
        power.setUnitFlow(kGridPointUnit, 2, 0, 2, tr10::render::kUnitLeft, c.first);
        power.setUnitFlow(kGridPointUnit, 2, 0, 2, tr10::render::kUnitRight, c.second);
        power.setUnitFlow(kGridPointUnit, 2, 0, 2, tr10::render::kUnitAbove, c.first);
        power.setUnitFlow(kGridPointUnit, 2, 0, 2, tr10::render::kUnitBelow, c.second);
        // The cells are not redrawn, so the pixels checked can only come from the mark.
        fixture.clearBuffer();
        drawJunctions(fixture, 0);
        EXPECT_EQ(fixture.pixel(box.left + 4, middleY(box) - 4), screenEntry(c.entry)) << "horizontal";
        EXPECT_EQ(fixture.pixel(middleX(box), box.top + 1), screenEntry(c.entry)) << "vertical";
    }
}

TEST(JunctionMarks, EditingWithWireColoursTakesTheCellsWireStyles) {
    DiagramFixture fixture;
    buildJunctions(fixture);
    chooseOptions(kStraightHopHop);
    SETLADXOVER(2, 2, 1);
    // The array is sized for two styles before they are filled in; they are numbered from 1.
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 2);
    for (const auto& [n, colour] : {std::pair{1, 0x0000C0}, {2, 0x00C000}}) {
        DiagramWireStyle style{};
        style.color = colour;
        ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, n, &style);
    }
    ACCESSGLBWIRECOLORSENABLED(1, -1);
    // The horizontal colour comes from the cell left of the crossing and the vertical one from the
    // cell above it. Giving them different styles shows that the two are looked up separately.
    LadIndexCell horizontal = cellOf(-1);
    horizontal.wireStyles[0] = 1;
    fixture.placeCell(2, 1, 2, horizontal);
    LadIndexCell vertical = cellOf(-1);
    vertical.wireStyles[0] = 2;
    fixture.placeCell(2, 0, 3, vertical);
    fixture.clearBuffer();
    drawJunctions(fixture, 0);
    const PaneRect box = markBoxRightOf(fixture, 2, 2);
    EXPECT_EQ(fixture.pixel(box.left + 4, middleY(box) - 4), 0x0000C0u);
    EXPECT_EQ(fixture.pixel(middleX(box), box.top + 1), 0x00C000u);

    // A byte naming no style draws in the wire colour.
    horizontal.wireStyles[0] = 9;
    fixture.placeCell(2, 1, 2, horizontal);
    fixture.clearBuffer();
    // Draws this one crossing directly into the box given, instead of going through the whole
    // layer.
    DISPLAYDRAWCELLXOVER(fixture.bufferContext(), 0, 2, 2, 0, 0, 0, &box, 0);
    EXPECT_EQ(fixture.pixel(box.left + 4, middleY(box) - 4), screenEntry(45));
}

} // namespace
