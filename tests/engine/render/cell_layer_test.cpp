// The cell layer on the diagram fixture: which scheme entry each line is
// drawn in while editing and running, where the corner stubs lie, outlines
// of empty cells and absent lines, highlight fills, power points and the
// running look of rung-number and contact-location symbols.

#include "engine/state/contact_locations.h"
#include "tests/support/diagram_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace testing_support;
using tr10::render::CellFlowWords;

namespace {

// Puts cells into the diagram fixture, draws the layer into the fixture's buffer and reads the
// pixels back, mostly as runs placed relative to a symbol box. Power states 0 and 3 give the
// editing look, 1 and 2 the running one, in which the flow words stored for a cell decide its
// colours. Cells, power state and the wire-colour switch live on from one case of a loop to the
// next, so a case must set or clear whatever it depends on before it calls drawCells.
constexpr int32_t kWireCell = -1;
constexpr int32_t kMultiCellSymbolCell = -4;
constexpr int32_t kLine = 2;
constexpr int32_t kH = 30;  // connecting-line lengths and wire offset at 100 %
constexpr int32_t kV = 25;
constexpr int32_t kW = 15;

// Row 0 of the colour schemes is the one these tests compare with, so an index alone names a
// colour. Standard colour n is entry 13 + n.
ColourRef entry(int32_t index) { return static_cast<ColourRef>(schemeEntry(0, index)); }

// A run of pixels along a row (y fixed) or a column (x fixed), both ends included.
struct PixelRun {
    bool horizontal;
    int32_t fixed;
    int32_t from;
    int32_t to;
};

// Loads two power points and six wire styles before each test. GoogleTest builds a new fixture
// object for each one, so changes to its members don't carry over.
class CellLayer : public ::testing::Test {
protected:
    CellLayer() {
        // Power flows from power point 1 in standard colour 4 (entry 17) and
        // from power point 2 in colour 1 (entry 14).
        for (const auto& [point, colour] : {std::pair{1, 4}, std::pair{2, 1}}) {
            PowerPoint record{};
            record.colorIndex = colour;
            SETPOWERPOINTSTRUCTURE(point, &record);
        }
        ACCESSDIAGRAMWIRESTYLEARRAY(1, 6);
        for (int32_t style = 1; style <= 6; ++style) {
            DiagramWireStyle record{};
            record.color = kStyleColours[style];
            ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, style, &record);
        }
    }

    // The colours found along a run, and whether every pixel of it is drawn.
    struct Seen {
        std::set<ColourRef> colours;
        bool whole;
    };
    // Entry 29 is the background and is never added to the colours. A solid line gives one colour
    // and whole true, a dotted one the same colour and whole false, and a run with nothing drawn
    // an empty set and whole false, so the two results together tell the three apart.
    Seen seen(const PixelRun& run) {
        Seen result{{}, true};
        for (int32_t along = run.from; along <= run.to; ++along) {
            const ColourRef colour = run.horizontal ? diagram.pixel(along, run.fixed) : diagram.pixel(run.fixed, along);
            if (colour == entry(29)) {
                result.whole = false;
            } else {
                result.colours.insert(colour);
            }
        }
        return result;
    }

    std::set<ColourRef> coloursIn(const PaneRect& area) {
        std::set<ColourRef> colours;
        for (const auto& [x, y] : diagram.drawnIn(area)) colours.insert(diagram.pixel(x, y));
        return colours;
    }

    // The symbol has an empty picture, so whatever appears in or around its box comes from the
    // layer's own lines, stubs, fills and labels.
    int32_t emptySymbol() { return diagram.addSymbol({7, 7, {{}}}); }

    static constexpr int32_t kStyleColours[7] = {0, 0x0000A0, 0x00A000, 0xA00000, 0x00A0A0, 0xA000A0, 0xA0A000};

    DiagramFixture diagram;
    FixturePower power;
};

// Splits the row of a wire cell into three parts and checks each for colour and gaps. While
// editing with wire colours, the wire shares the left/top line's style; while running, it takes
// the flow of the end that has power, even if that is the right one.
TEST_F(CellLayer, WiresAndConnectingLinesTakeTheirColours) {
    struct Case {
        const char* name;
        int32_t powerState;
        CellFlowWords flow;  // of the cell
        int32_t enabled;
        bool wireColours;
        // Bit 0x10 dots the left/top line and 0x20 the right/bottom one; either also dots the wire
        // between them. The running look ignores both.
        int32_t dashBits;
        // Left/top line, wire, right/bottom line.
        std::array<ColourRef, 3> colours;
        std::array<bool, 3> dotted;
    };
    const ColourRef style5 = kStyleColours[5];
    const ColourRef style6 = kStyleColours[6];
    // Word 4 is the flow at the left/top line and word 5 at the right/bottom one, with bit n
    // standing for power point n: 1u << 1 gives point 1 and entry 17, 1u << 2 gives point 2 and
    // entry 14.
    const CellFlowWords leftFlow{0, 0, 0, 0, 1u << 1, 0};
    const CellFlowWords rightFlow{0, 0, 0, 0, 0, 1u << 2};
    const Case cases[] = {
        {"editing", 0, {}, 1, false, 0, {entry(45), entry(45), entry(45)}, {}},
        {"editing with wire colours", 0, {}, 1, true, 0, {style5, style5, style6}, {}},
        {"disabled switch state edits too", 3, {}, 1, false, 0, {entry(45), entry(45), entry(45)}, {}},
        {"a disabled wire", 0, {}, 0, false, 0, {entry(45), entry(21), entry(45)}, {}},
        {"left/top dotted", 0, {}, 1, false, 0x10, {entry(45), entry(45), entry(45)}, {true, true, false}},
        {"right/bottom dotted", 0, {}, 1, false, 0x20, {entry(45), entry(45), entry(45)}, {false, true, true}},
        {"running, power at the left end", 1, leftFlow, 1, true, 0x30, {entry(17), entry(17), entry(45)}, {}},
        {"running, power at the right end only", 1, rightFlow, 1, false, 0, {entry(45), entry(14), entry(14)}, {}},
        {"tripped without power", 2, {}, 1, true, 0, {entry(45), entry(45), entry(45)}, {}},
        {"running, a disabled wire has its flow colour", 2, leftFlow, 0, false, 0, {entry(17), entry(17), entry(45)},
         {}},
    };
    for (const Case& c : cases) {
        LadIndexCell wire = cellOf(kWireCell);
        wire.enabled = c.enabled;
        wire.lineStyleBits = c.dashBits;
        wire.wireStyles[4] = 5;
        wire.wireStyles[5] = 6;
        diagram.placeCell(2, 1, 2, wire);
        power.state = c.powerState;
        // Stored for each case, also when empty, as the flow of the case before would otherwise
        // stay on this cell.
        power.flows[{2, 1, 2}] = c.flow;
        ACCESSGLBWIRECOLORSENABLED(1, c.wireColours ? -1 : 0);
        diagram.drawCells();

        const PaneRect box = diagram.symbolBox(2, 1, 2);
        const int32_t y = box.top + kW;
        const PixelRun runs[] = {{true, y, box.left - kH, box.left - 1},
                            {true, y, box.left, box.right},
                            {true, y, box.right + 1, box.right + kH}};
        for (size_t part = 0; part < 3; ++part) {
            const Seen found = seen(runs[part]);
            EXPECT_EQ(found.colours, std::set<ColourRef>{c.colours[part]}) << c.name << ", part " << part;
            EXPECT_EQ(found.whole, !c.dotted[part]) << c.name << ", part " << part;
        }
        // The larger area reaches 5 pixels further on every side. Comparing two counts, not a
        // fixed number, lets the check hold for dotted lines as well.
        EXPECT_EQ(diagram.drawnIn({box.left - kH - 5, y - 5, box.right + kH + 5, y + 5}).size(),
                  diagram.drawnIn({box.left - kH, y, box.right + kH, y}).size())
            << c.name << ": nothing but the row";
    }
}

TEST_F(CellLayer, ABlackWireStyleOrNoStyleTakesTheSchemesWireColour) {
    // The ordinary wire's style is black, which a dark scheme's background
    // would hide: it is drawn in the scheme's wire colour, as a style byte
    // naming no style is.
    ACCESSDIAGRAMWIRESTYLEARRAY(1, 7);
    DiagramWireStyle black{};
    ACCESSDIAGRAMWIRESTYLESTRUCTUREINARRAY(1, 7, &black);
    ACCESSGLBWIRECOLORSENABLED(1, -1);
    // Style 7 is stored as black, 0 lies below the first style and 9 beyond the last of 7; all
    // three must end in entry 45 for lines, wire and stub alike.
    for (const uint8_t style : {7, 0, 9}) {
        LadIndexCell wire = cellOf(kWireCell);
        wire.lineShortBits = 0x01;  // stub 1
        wire.wireStyles[0] = wire.wireStyles[4] = wire.wireStyles[5] = style;
        diagram.placeCell(2, 1, 2, wire);
        diagram.drawCells();
        const PaneRect box = diagram.symbolBox(2, 1, 2);
        const PixelRun wireAndLines{true, box.top + kW, box.left - kH, box.right + kH};
        const PixelRun stub{true, box.bottom, box.left - kH, box.left - 1};
        for (const PixelRun& run : {wireAndLines, stub}) {
            const Seen found = seen(run);
            EXPECT_EQ(found.colours, std::set<ColourRef>{entry(45)}) << "style " << int{style} << ", row " << run.fixed;
        }
    }
}

// Each case draws one stub and compares it with a run worked out from the box. Side 1 stubs are
// rows of 30 pixels to the left or right of the box, side 0 stubs columns of 25 above or below it;
// a shortened one loses 15.
TEST_F(CellLayer, CornerStubsLieBesideTheBoxCorners) {
    // Stubs are drawn lengthened by 1; a shortened one is shorter by the wire offset.
    struct Case {
        int32_t side;
        int32_t stub;
        bool shortened;
        // The run relative to the box: along x (horizontal) or y.
        bool horizontal;
        bool atFirstEdge;  // at the box's left (x fixed) or top (y fixed) edge
        int32_t from;      // relative to the box's left or top edge
        int32_t to;        // relative to its left/top (stubs 1, 2) or right/bottom (3, 4) edge
    };
    const Case cases[] = {
        {1, 1, false, true, false, -kH, -1},      {1, 2, false, true, true, -kH, -1},
        {1, 3, false, true, false, 1, kH},        {1, 4, true, true, true, 1, kH - kW},
        {1, 1, true, true, false, kW - kH, -1},   {0, 1, false, false, true, -kV, -1},
        {0, 2, false, false, false, -kV, -1},     {0, 3, true, false, true, 1, kV - kW},
        {0, 4, false, false, false, 1, kV},
    };
    for (const Case& c : cases) {
        LadIndexCell cell = cellOf(emptySymbol(), false);
        // Each stub has two bits in lineShortBits, the lower for present and the upper for
        // shortened. Stub 4 shortened gives 0x40 | 0x80 = 0xC0, and on side 1 it covers only
        // columns 1 to 15 right of the box.
        const int32_t present = 1 << (2 * (c.stub - 1));
        cell.lineShortBits = present | (c.shortened ? present << 1 : 0);
        diagram.placeCell(2, c.side, 2, cell);
        diagram.drawCells();
        const PaneRect box = diagram.symbolBox(2, c.side, 2);
        const bool leftTop = c.stub <= 2;
        PixelRun run{};
        run.horizontal = c.horizontal;
        if (c.horizontal) {
            run.fixed = c.atFirstEdge ? box.top : box.bottom;
            run.from = (leftTop ? box.left : box.right) + c.from;
            run.to = (leftTop ? box.left : box.right) + c.to;
        } else {
            run.fixed = c.atFirstEdge ? box.left : box.right;
            run.from = (leftTop ? box.top : box.bottom) + c.from;
            run.to = (leftTop ? box.top : box.bottom) + c.to;
        }
        if (run.from > run.to) std::swap(run.from, run.to);
        const Seen found = seen(run);
        EXPECT_EQ(found.colours, std::set<ColourRef>{entry(13)}) << "side " << c.side << ", stub " << c.stub;
        EXPECT_TRUE(found.whole) << "side " << c.side << ", stub " << c.stub;
        // Counts the whole pane, so a stray second line fails the case even when the expected run
        // is right.
        EXPECT_EQ(diagram.drawnIn(diagram.paneRect()).size(), static_cast<size_t>(run.to - run.from + 1))
            << "side " << c.side << ", stub " << c.stub << ": nothing else";
        // Empties the cell again, because the next case may lie on the other side, and this stub
        // would then enter its count of the whole pane.
        diagram.placeCell(2, c.side, 2, cellOf(0, false));
    }
}

// Runs one dotted stub through the three ways to colour it. Style and flow are set in every case,
// so each look must pick its own source and leave the others alone.
TEST_F(CellLayer, CornerStubColoursFollowTheLook) {
    const struct {
        const char* name;
        int32_t powerState;
        bool wireColours;
        ColourRef colour;
        bool dotted;
    } cases[] = {
        {"editing: standard colour 0, not the wire colour", 0, false, entry(13), true},
        {"editing with wire colours: the stub's style", 0, true, static_cast<ColourRef>(kStyleColours[3]), true},
        {"running: the flow at the stub", 1, true, entry(14), false},
    };
    for (const auto& c : cases) {
        LadIndexCell cell = cellOf(emptySymbol(), false);
        cell.lineShortBits = 0x01;  // stub 1
        cell.lineStyleBits = 0x01;  // dotted
        cell.wireStyles[0] = 3;
        diagram.placeCell(2, 1, 2, cell);
        power.state = c.powerState;
        // Word 0 belongs to stub 1 and bit 2 to power point 2, which gives entry 14 once the state
        // is 1.
        power.flows[{2, 1, 2}] = {1u << 2, 0, 0, 0, 0, 0};
        ACCESSGLBWIRECOLORSENABLED(1, c.wireColours ? -1 : 0);
        diagram.drawCells();
        const PaneRect box = diagram.symbolBox(2, 1, 2);
        const Seen found = seen({true, box.bottom, box.left - kH, box.left - 1});
        EXPECT_EQ(found.colours, std::set<ColourRef>{c.colour}) << c.name;
        EXPECT_EQ(found.whole, !c.dotted) << c.name;
    }
}

// Column 1 stays empty and column 2 holds a wire, so one drawing shows both a cell that may have
// an outline and one that must not. Outlines need both the editing look and the display flag.
TEST_F(CellLayer, EmptyCellsAndAbsentLinesAreOutlinedOnlyWhileEditing) {
    // The empty cell's left/top placeholder overlaps no other line.
    diagram.placeCell(2, 1, 2, cellOf(kWireCell));
    const struct {
        int32_t powerState;
        bool outlines;
        bool shown;
    } cases[] = {{0, true, true}, {3, true, true}, {0, false, false}, {1, true, false}, {2, true, false}};
    for (const auto& c : cases) {
        power.state = c.powerState;
        c.outlines ? SETGLBDISPLAYOUTLINES() : RESETGLBDISPLAYOUTLINES();
        diagram.drawCells();
        const PaneRect empty = diagram.symbolBox(2, 1, 1);
        const PixelSet outlines = diagram.pixelsOf(entry(43));
        const Seen left = seen({true, empty.top, empty.left, empty.right});
        EXPECT_EQ(left.colours == std::set<ColourRef>{entry(43)} && left.whole, c.shown) << c.powerState;
        EXPECT_EQ(outlines.count({empty.right, empty.bottom}) == 1, c.shown) << "both corners included";
        const PaneRect wire = diagram.symbolBox(2, 1, 2);
        EXPECT_FALSE(outlines.count({wire.left, wire.top})) << "a used cell has no outline";
        // The left/top line of the empty cell is absent: a dotted placeholder.
        const Seen placeholder = seen({true, empty.top + kW, empty.left - kH, empty.left - 1});
        EXPECT_EQ(placeholder.colours == std::set<ColourRef>{entry(44)} && !placeholder.whole, c.shown)
            << c.powerState;
    }
}

TEST_F(CellLayer, CellsOfMultiCellSymbolsGetOnlyTheirLines) {
    LadIndexCell cell = cellOf(kMultiCellSymbolCell);
    cell.rightBottomLine = 0;
    // 0x55 sets the lower bit of all four pairs: every stub present, none shortened.
    cell.lineShortBits = 0x55;
    diagram.placeCell(2, 1, 2, cell);
    SETGLBDISPLAYOUTLINES();
    diagram.drawCells();
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    EXPECT_EQ(seen({true, box.top + kW, box.left - kH, box.left - 1}).colours, std::set<ColourRef>{entry(45)})
        << "its connecting line";
    EXPECT_EQ(seen({true, box.top + kW, box.right + 1, box.right + kH}).colours, std::set<ColourRef>{entry(44)})
        << "the placeholder of its absent line";
    EXPECT_TRUE(diagram.drawnIn({box.left, box.top, box.right, box.bottom}).empty()) << "no outline";
    // Looks halfway along the four places where stubs would lie on side 1, 15 pixels outside the
    // box corners.
    for (int32_t y : {box.top, box.bottom}) {
        for (int32_t x : {box.left - kH / 2, box.right + kH / 2}) {
            EXPECT_NE(diagram.pixel(x, y), entry(13)) << "no stub";
        }
    }
}

// The sign of either number doesn't matter, as 3 and -3 match both ways. Beyond the number, type 1
// takes class type 7 but not 5, type 2 takes 5 but not 7, type 3 takes 2 but not 5, and type 4
// doesn't take 7.
TEST(IsCellHighlighted, MatchesTheGroupNumberAndKindOfClass) {
    const struct {
        int32_t pointer, type, cellValue, classType, expected;
    } cases[] = {
        {3, 1, -3, 7, 1}, {-3, 1, 3, 7, 1}, {3, 1, 4, 7, 0}, {3, 1, 3, 5, 0}, {3, 2, 3, 5, 1},
        {3, 2, 3, 7, 0},  {3, 3, 3, 2, 1},  {3, 3, 3, 5, 0}, {3, 4, 3, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ISCELLHIGHLIGHTED(c.pointer, c.type, c.cellValue, c.classType), c.expected)
            << c.pointer << " " << c.type << " " << c.cellValue << " " << c.classType;
    }
}

TEST_F(CellLayer, HighlightGroupsFillTheirCellsWhileEditing) {
    const int32_t symbol = emptySymbol();  // class type 7
    LadIndexCell cell = cellOf(symbol, false);
    cell.assignmentPointer = -3;
    cell.secondAssignmentPointer = 4;
    diagram.placeCell(2, 1, 2, cell);
    const struct {
        const char* name;
        int32_t group;
        int32_t pointer;
        int32_t type;
        int32_t powerState;
        ColourRef fill;  // the background when not filled
    } cases[] = {
        {"group 0 on the assignment", 0, 3, 1, 0, entry(46)},
        {"group 1 on the assignment", 1, 3, 1, 0, entry(47)},
        {"group 2 on the switch group", 2, 4, 1, 0, entry(47)},
        {"a group of another class type", 0, 3, 2, 0, entry(29)},
        {"a group of another number", 0, 5, 1, 0, entry(29)},
        {"not while running", 0, 3, 1, 1, entry(29)},
    };
    for (const auto& c : cases) {
        // A group set by an earlier case would still fill the cell, so all three are emptied
        // before one is set.
        for (int32_t group = 0; group < 3; ++group) SETGLBHIGHLIGHTGROUPPTR(group, 0);
        SETGLBHIGHLIGHTGROUPPTR(c.group, c.pointer);
        SETGLBHIGHLIGHTGROUPTYPES(c.group, c.type);
        power.state = c.powerState;
        diagram.drawCells();
        const PaneRect box = diagram.symbolBox(2, 1, 2);
        // The two points lie on the bottom and right edges, so they show that the fill includes
        // these edges, and they keep clear of the labels in the top corners.
        EXPECT_EQ(diagram.pixel(box.left + 10, box.bottom), c.fill) << c.name;
        EXPECT_EQ(diagram.pixel(box.right, box.bottom - 10), c.fill) << c.name;
    }
}

TEST_F(CellLayer, GroupLabelsSitInTheTopCornersInTheirColours) {
    LadIndexCell cell = cellOf(emptySymbol(), false);
    cell.assignmentPointer = -12;
    cell.secondAssignmentPointer = 3;
    diagram.placeCell(2, 1, 2, cell);
    diagram.drawCells();
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    const PixelSet groupText = diagram.pixelsOf(entry(37));  // class type 7
    const PixelSet switchText = diagram.pixelsOf(entry(38));
    // Both sets must hold something, or the loops below would pass without having tested a single
    // pixel.
    ASSERT_FALSE(groupText.empty());
    ASSERT_FALSE(switchText.empty());
    for (const auto& [x, y] : groupText) EXPECT_TRUE(x > box.left + 15 && x < box.right && y < box.top + 15);
    for (const auto& [x, y] : switchText) EXPECT_TRUE(x > box.left && x < box.left + 15 && y < box.top + 15);
    EXPECT_EQ(diagram.pixel(box.right - 1, box.top - 1), entry(32)) << "the group label's background";
    EXPECT_EQ(diagram.pixel(box.left + 1, box.top - 1), entry(33)) << "the switch label's background";
}

TEST_F(CellLayer, PowerPointsAreFoundInSetsOfThree) {
    SIZEPOWERPOINTARRAY(6);
    diagram.addPowerPoint(5, 3, 1, 2, 2);
    const struct {
        int32_t rung, side, column;
        std::array<int32_t, 3> expected;
    } cases[] = {{3, 1, 2, {5, 2, 2}}, {3, 0, 2, {0, 0, 0}}, {1, 1, 1, {0, 0, 0}}};
    for (const auto& c : cases) {
        // Starting at -1 shows that a search without a hit writes 0 to all three outputs and
        // doesn't leave them alone.
        std::array<int32_t, 3> found{-1, -1, -1};
        EXPECT_EQ(GETPOWERPOINTNUMBER(c.rung, c.side, c.column, &found[0], &found[1], &found[2]), c.expected[0]);
        EXPECT_EQ(found, c.expected) << c.rung << "," << c.side << "," << c.column;
    }
}

// Takes one power point through three looks in the same cell. The disabled cell stays in place for
// the running part, where the top of its box shows the flow colour and no longer the disabled one.
TEST_F(CellLayer, PowerPointsShowTheirIdWhileEditingAndTheirPowerWhileRunning) {
    SIZEPOWERPOINTARRAY(3);
    diagram.addPowerPoint(1, 2, 1, 2, 4);
    const PaneRect box = diagram.symbolBox(2, 1, 2);
    diagram.drawCells();
    EXPECT_EQ(coloursIn(box), (std::set<ColourRef>{entry(13), entry(45)})) << "its picture and its id";

    LadIndexCell disabled = cellOf(1);
    disabled.enabled = 0;
    diagram.placeCell(2, 1, 2, disabled);
    diagram.drawCells();
    EXPECT_EQ(coloursIn(box), std::set<ColourRef>{entry(48)}) << "a disabled one in the disabled colour";

    power.state = 1;
    power.flows[{2, 1, 2}] = {0, 0, 0, 0, 1u << 1, 0};
    diagram.drawCells();
    const Seen top = seen({true, box.top, box.left, box.right});
    EXPECT_EQ(top.colours, std::set<ColourRef>{entry(17)}) << "running: the box outlined in its flow colour";
    EXPECT_TRUE(top.whole);
    EXPECT_TRUE(seen({true, box.top + 10, box.left + 1, box.right - 1}).colours.empty()) << "and nothing inside";
}

// Draws the same three cells twice. Their pictures are the same line in one colour, so counting
// that colour finds them while editing, and its absence shows that none is drawn while running.
TEST_F(CellLayer, RunningShowsRungNumbersAndReferenceListsInsteadOfPictures) {
    const std::vector<SymbolDraw> picture = {drawCommand(kLine, {0, 15, 30, 15}, kRed)};
    LadIndexCell rungNumber = cellOf(diagram.addSymbol({12, 25, {picture}}), false);
    rungNumber.property2 = 12.0f;
    diagram.placeCell(1, 1, 2, rungNumber);
    LadIndexCell emptyList = cellOf(diagram.addSymbol({13, 26, {picture}}), false);
    emptyList.lineShortBits = 0x01;
    diagram.placeCell(2, 1, 2, emptyList);
    // Copied from the empty list, so both use the same symbol. Its property1 picks entry 1 of the
    // two vectors below, and without a stub whatever is drawn there belongs to the text.
    LadIndexCell list = emptyList;
    list.property1 = 1.0f;
    list.lineShortBits = 0;
    diagram.placeCell(3, 1, 2, list);
    // The two vectors go by the same index: text 1 is laid out in rectangle 1, 60 by 20 pixels
    // from the corner of the box.
    tr10::state::contactLocationTexts() = {"", " 0012A_0013B 0014C"};
    tr10::state::contactLocationRects() = {{}, {0, 0, 60, 20}};
    SETRUNGNUMBERFONTSIZE(10);

    diagram.drawCells();
    EXPECT_EQ(diagram.pixelsOf(entry(17)).size(), 3u * 31u) << "editing: the three pictures";

    power.state = 1;
    diagram.drawCells();
    EXPECT_TRUE(diagram.pixelsOf(entry(17)).empty()) << "running: no pictures";
    const PaneRect numberBox = diagram.symbolBox(1, 1, 2);
    EXPECT_FALSE(diagram.drawnIn(numberBox).empty()) << "the rung number";
    const PaneRect emptyBox = diagram.symbolBox(2, 1, 2);
    EXPECT_EQ(diagram.drawnIn({emptyBox.left - kH, emptyBox.top - 5, emptyBox.right + 40, emptyBox.bottom + 5}).size(),
              static_cast<size_t>(kH))
        << "a list without text shows only its stub";
    const PaneRect listBox = diagram.symbolBox(3, 1, 2);
    const PixelSet listed = diagram.drawnIn({listBox.left, listBox.top, listBox.left + 61, listBox.top + 21});
    EXPECT_GT(listed.size(), 20u) << "the references";
    // The larger area must hold the very same pixels, so no text runs past the rectangle to the
    // right or below.
    EXPECT_EQ(diagram.drawnIn({listBox.left - kH, listBox.top, listBox.left + 90, listBox.bottom + 30}), listed)
        << "all within the list's rectangle";
}

// States 0 and 3 reach the lone stub in rung 3, column 3; states 1 and 2 stop at the used part and
// leave it out.
TEST_F(CellLayer, RunningDrawsOnlyTheUsedPartOfTheGrid) {
    // Only rung 1, column 1 is used; a cell with a stub but nothing else is
    // not used, and lies beyond.
    diagram.placeCell(1, 1, 1, cellOf(kWireCell));
    LadIndexCell stubOnly = cellOf(0, false);
    stubOnly.lineShortBits = 0x01;
    diagram.placeCell(3, 1, 3, stubOnly);
    const PaneRect beyond = diagram.symbolBox(3, 1, 3);
    const PaneRect stub{beyond.left - kH, beyond.bottom, beyond.left - 1, beyond.bottom};
    for (int32_t state : {0, 3, 1, 2}) {
        power.state = state;
        diagram.drawCells();
        EXPECT_FALSE(diagram.drawnIn(diagram.symbolBox(1, 1, 1)).empty()) << state;
        EXPECT_EQ(diagram.drawnIn(stub).empty(), state == 1 || state == 2) << state;
    }
}

} // namespace
