// Building the flow map, crossing marks, saved frames and fault codes, and
// the power points of a cell, through the exports.

#include "engine/state/flow_map_state.h"
#include "outside/convert/tr10convert.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace flow_map_builder_test {

namespace {

using namespace flow_testing;

// ---- Units of one cell ---------------------------------------------------------

struct Position {
    // Runs along the cell: 0 to 2 is the left or top line, 3 to 5 the symbol, and 6 to 8 the right
    // or bottom line. Positions 0 and 8 lie on grid points.
    int32_t x;
    // Runs across the cell: the line lies at 3 and the corner stubs at 1 and 5.
    int32_t y;
};

struct PlacementCase {
    const char* name;
    CellSpec cell;
    std::vector<Position> units;  // in the cell's own frame
};

std::vector<Position> lineRun(std::initializer_list<int32_t> xs) {
    std::vector<Position> run;
    for (int32_t x : xs) run.push_back({x, 3});
    return run;
}

class CellPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Compares the full set of conducting units, so a stray unit fails the test just as a missing one
// does. The diagram has three columns, which puts a cell in column 3 at the right edge of the map.
TEST_P(CellPlacement, SetsExactlyTheUnitsOfTheCell) {
    makeDiagram(3, 3);
    // Used but placing nothing: it only widens the map beyond the tested cell.
    placeCell({.rung = 3, .side = 1, .column = 3, .symbolPointer = 9, .mapValue = 200, .leftTopLine = 0,
               .rightBottomLine = 0});
    const CellSpec& cell = GetParam().cell;
    placeCell(cell);
    buildMap();
    Units expected;
    for (const Position& p : GetParam().units) {
        expected.insert(positionUnit(p.x, p.y, cell.rung, cell.side, cell.column));
    }
    EXPECT_EQ(conductingUnits(), expected);
}

// The map value decides what conducts, not this pointer, so closed contacts use it too.
constexpr int32_t kLoad = 7;
constexpr int32_t kNoPath = 200;  // a map value that places nothing for the symbol

// Map value 0 opens the middle unit 4, 1 closes it, and 200 leaves out units 3 to 5. For the
// lines, 0 places nothing and 9 keeps just the unit next to the symbol, 2 or 6. Stub value 0x55
// gives all four corner stubs in full, 0xFF keeps one unit of each, and 0x01 gives the one at the
// upper left. Units that would fall off the map are not expected: x 0 of a vertical cell on rung
// 1, x 8 of a horizontal cell in the last column.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellPlacement,
    ::testing::Values(
        PlacementCase{"WireAlongAHorizontalCellRunsFromGridPointToGridPoint",
                      {.rung = 2, .side = 1, .column = 2},
                      lineRun({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        PlacementCase{"WireAlongAVerticalCell",
                      {.rung = 2, .side = 0, .column = 2},
                      lineRun({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        PlacementCase{"LoadLeavesItsMiddleOpen",
                      {.rung = 2, .side = 1, .column = 2, .symbolPointer = kLoad, .mapValue = 0},
                      lineRun({0, 1, 2, 3, 5, 6, 7, 8})},
        PlacementCase{"ClosedContactConducts",
                      {.rung = 2, .side = 0, .column = 2, .symbolPointer = kLoad, .mapValue = 1},
                      lineRun({0, 1, 2, 3, 4, 5, 6, 7, 8})},
        PlacementCase{"UnknownMapValuePlacesNoSymbol",
                      {.rung = 2, .side = 1, .column = 2, .symbolPointer = kLoad, .mapValue = kNoPath},
                      lineRun({0, 1, 2, 6, 7, 8})},
        PlacementCase{"ShortenedLinesReachOnlyTheirStubs",
                      {.rung = 2, .side = 1, .column = 2, .symbolPointer = kLoad, .mapValue = kNoPath,
                       .leftTopLine = 9, .rightBottomLine = 9},
                      lineRun({2, 6})},
        PlacementCase{"FullCornerStubsReachTheGridLines",
                      {.rung = 2, .side = 1, .column = 2, .symbolPointer = kLoad, .mapValue = kNoPath,
                       .leftTopLine = 0, .rightBottomLine = 0, .stubs = 0x55},
                      {{2, 1}, {1, 1}, {0, 1}, {2, 5}, {1, 5}, {0, 5}, {6, 1}, {7, 1}, {6, 5}, {7, 5}}},
        PlacementCase{"ShortenedCornerStubsKeepTheirSpotOnly",
                      {.rung = 2, .side = 0, .column = 2, .symbolPointer = kLoad, .mapValue = kNoPath,
                       .leftTopLine = 0, .rightBottomLine = 0, .stubs = 0xFF},
                      {{2, 1}, {2, 5}, {6, 1}, {6, 5}}},
        PlacementCase{"RotationTurnsNeitherLinesNorStubs",
                      {.rung = 2, .side = 1, .column = 2, .mapValue = 0, .rightBottomLine = 0, .stubs = 0x01,
                       .rotation = 1},
                      {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 3}, {2, 1}, {1, 1}, {0, 1}}},
        PlacementCase{"VerticalCellOnRungOneStopsAtTheMapTop",
                      {.rung = 1, .side = 0, .column = 2, .stubs = 0x55},
                      {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {2, 1}, {1, 1}, {2, 5}, {1, 5},
                       {6, 1}, {7, 1}, {6, 5}, {7, 5}}},
        PlacementCase{"HorizontalCellInTheRightmostColumnStopsAtTheMapEdge",
                      {.rung = 2, .side = 1, .column = 3},
                      lineRun({0, 1, 2, 3, 4, 5, 6, 7})}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Crossings --------------------------------------------------------------------

// The four wires that meet at the grid point of rung 2 on column line 2.
const std::vector<CellSpec> kCrossingWires = {
    {.rung = 2, .side = 1, .column = 1},
    {.rung = 2, .side = 1, .column = 2},
    {.rung = 2, .side = 0, .column = 2},
    {.rung = 3, .side = 0, .column = 2},
};

struct CrossingCase {
    const char* name;
    int32_t connection;
    int32_t noConnection;
    int32_t selection;
    bool fourWay;
    // Expected map value of the grid point: 1 joins the wires there, 255 lets them cross without
    // joining.
    int32_t code;
};

class CrossingMark : public ::testing::TestWithParam<CrossingCase> {};

// Without fourWay the wire from below is left out.
TEST_P(CrossingMark, OnlyAFourWayCrossingWithoutJoinIsACrossingUnit) {
    const CrossingCase& c = GetParam();
    makeDiagram(3, 3);
    // The wire from below is last in kCrossingWires, so taking three wires leaves out just that
    // one.
    for (size_t k = 0; k < (c.fourWay ? 4u : 3u); ++k) placeCell(kCrossingWires[k]);
    placeCell({.rung = 3, .side = 1, .column = 3});
    SETXOVERCONNECTION(c.connection);
    SETXOVERNOCONNECTION(c.noConnection);
    SETXOVERSELECTIONS();
    // The mark is stored under the cell to the left of the grid point and has to be in place
    // before the map is built.
    SETLADXOVER(2, 1, c.selection);
    buildMap();
    const Unit point = partUnit(9, 2, 1, 1);
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(point.first, point.second), c.code);
}

// Marks 1 and 2 keep the wires apart, while 0 and the out-of-range 3 join them. Mark 1 gives 255
// with four wires but 1 with three, where nothing crosses.
INSTANTIATE_TEST_SUITE_P(
    Marks, CrossingMark,
    ::testing::Values(CrossingCase{"StraightCrossingJoins", 0, 0, 0, true, 1},
                      CrossingCase{"HorizontalHop", 0, 0, 1, true, 255},
                      CrossingCase{"VerticalHop", 0, 0, 2, true, 255},
                      CrossingCase{"DotJoins", 1, 0, 0, true, 1},
                      CrossingCase{"Gaps", 1, 1, 1, true, 255},
                      CrossingCase{"SelectionBeyondTheListJoins", 0, 0, 3, true, 1},
                      CrossingCase{"TJunctionWithAHopMarkJoins", 0, 0, 1, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlowMapBuilder, AKeyPlacesOnlyItsCellsButEveryCrossing) {
    makeDiagram(3, 3);
    for (const CellSpec& wire : kCrossingWires) placeCell(wire);
    // A crossing whose horizontal wire on the right is a closed contact.
    placeCell({.rung = 2, .side = 1, .column = 2, .symbolPointer = kLoad, .mapValue = 1});
    placeCell({.rung = 3, .side = 1, .column = 3, .symbolPointer = kLoad, .mapValue = 1});
    SETLADXOVER(2, 1, 1);
    SETXOVERSELECTIONS();
    // Key -1 builds the plain wires and leaves out the cells that hold kLoad.
    buildMap(-1);
    const Unit crossing = partUnit(9, 2, 1, 1);
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(crossing.first, crossing.second), 255);
    // With map value 1 this contact would conduct in a full build, so 0 here shows that the key
    // kept it out.
    const Unit contact = partUnit(1, 2, 1, 2);
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(contact.first, contact.second), 0);
    const Unit wire = partUnit(1, 3, 0, 2);
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(wire.first, wire.second), 1);
}

// A grid large enough to be built in blocks of columns, of every kind of
// cell: wires, open and closed contacts, corner stubs, shortened lines,
// vertical wires and hopped crossings.
size_t digestOfMixedGrid() {
    constexpr int32_t kSize = 300;
    makeDiagram(kSize, kSize);
    for (int32_t rung = 1; rung <= kSize; ++rung) {
        for (int32_t column = 1; column <= kSize; ++column) {
            // Since 7 leaves remainder 1 when divided by 3, a device stands wherever rung + column
            // is a multiple of 3. Rung 1, column 2 gives 9, a device, and its map value 3 % 2 = 1
            // closes it; rung 1, column 5 gives 12, a device with map value 0, which is open.
            const bool device = (rung * 7 + column) % 3 == 0;
            placeCell({.rung = rung, .side = 1, .column = column, .symbolPointer = device ? kLoad : -1,
                       .mapValue = (rung + column) % 2, .leftTopLine = (rung + column) % 5 == 0 ? 9 : 1,
                       .stubs = (rung * 31 + column * 17) % 97 == 0 ? (rung + column) % 256 : 0});
            if (column % 3 == 1) placeCell({.rung = rung, .side = 0, .column = column});
            // The mark goes on the cell left of the vertical wire, so column 1 has none to mark.
            // Rung 300 has no wire below it, so the marks there sit on T-junctions.
            if (column % 3 == 1 && column > 1 && (rung + column) % 2 == 0) SETLADXOVER(rung, column - 1, 1);
        }
    }
    SETXOVERSELECTIONS();
    buildMap();
    const tr10::state::MapGrid<uint8_t>& map = tr10::state::flowMaps().flowMap;
    // Views the map's bytes in place, without a copy, so it has to be hashed before the map
    // changes.
    const std::string_view bytes(reinterpret_cast<const char*>(map.data()), map.units().size());
    return std::hash<std::string_view>{}(bytes);
}

TEST(FlowMapBuilder, ALargeGridGivesTheMapOfTheCellByCellBuild) {
    // Recorded over every byte of the map, so a change to the grid's formulas needs a new number.
    // std::hash is implementation-defined, which ties the number to the standard library in use.
    EXPECT_EQ(digestOfMixedGrid(), 231063978053033279u);
}

struct XoverCase {
    const char* name;
    int32_t changedRung;
    int32_t changedSide;
    int32_t changedColumn;
    bool rightBottom;
    int32_t code;
    int32_t mark;  // after the check
};

TEST(FlowMapBuilder, InvalidCrossoverMarksAreCleared) {
    const XoverCase cases[] = {
        {"CompleteCrossingKeepsItsMark", 2, 1, 1, true, 1, 2},
        {"LostLine", 2, 1, 2, false, 0, 0},
        {"ShortenedLine", 3, 0, 2, false, 9, 0},
        {"ShortenedLineFromAbove", 2, 0, 2, true, 9, 0},
    };
    for (const XoverCase& c : cases) {
        makeDiagram(3, 3);
        for (const CellSpec& wire : kCrossingWires) placeCell(wire);
        placeCell({.rung = 3, .side = 1, .column = 3});
        // Code 1 is a full line, so the first case leaves the crossing complete. Code 0 removes
        // the line and 9 shortens it, and either is enough to clear the mark.
        if (c.rightBottom) SETLADINDEXRBLINE(c.changedRung, c.changedSide, c.changedColumn, c.code);
        else SETLADINDEXLTLINE(c.changedRung, c.changedSide, c.changedColumn, c.code);
        SETLADXOVER(2, 1, 2);
        SETLADXOVER(1, 1, 1);  // no crossing there at all
        // No buildMap runs in this test, so the rung usage is set here, after the last cell is
        // placed and before the marks are checked.
        SETRUNGUSAGEARRAY(0, 0);
        RESETINVALIDXOVERS();
        EXPECT_EQ(GETLADXOVER(2, 1), c.mark) << c.name;
        EXPECT_EQ(GETLADXOVER(1, 1), 0) << c.name;
    }
}

// ---- Power-on services ------------------------------------------------------------

TEST(FlowMapBuilder, SavedFramesAndFaultsComeBackExceptInMultiCellSymbols) {
    makeDiagram(3, 4);
    placeCell({.rung = 1, .side = 1, .column = 1, .symbolPointer = kLoad, .frame = 2, .faultCode = 5});
    placeCell({.rung = 2, .side = 0, .column = 3, .symbolPointer = kLoad, .frame = 1});
    // Pointer -4 makes this cell part of a multi-cell symbol, which the restore leaves alone.
    placeCell({.rung = 3, .side = 1, .column = 2, .symbolPointer = -4, .frame = 4});
    SETRUNGUSAGEARRAY(0, 0);
    SETLADINDEXRESETVALUES();
    for (const auto& [rung, side, column] : {std::array{1, 1, 1}, std::array{2, 0, 3}, std::array{3, 1, 2}}) {
        // Reads and writes back the whole record so that only frame and fault code change. The
        // values 7 and 3 differ from all the saved ones, so a restored cell can be told from one
        // left alone.
        LadIndexCell cell{};
        GETLADINDEX(rung, side, column, &cell);
        cell.frame = 7;
        cell.faultCode = 3;
        SETLADINDEX(rung, side, column, &cell);
    }
    RESETLADINDEXRESETVALUES();
    EXPECT_EQ(GETLADINDEXFRAME(1, 1, 1), 2);
    EXPECT_EQ(GETLADINDEXDEFECTIVE(1, 1, 1), 5);
    EXPECT_EQ(GETLADINDEXFRAME(2, 0, 3), 1);
    // A saved fault code of 0 comes back too, in place of the 3.
    EXPECT_EQ(GETLADINDEXDEFECTIVE(2, 0, 3), 0);
    EXPECT_EQ(GETLADINDEXFRAME(3, 1, 2), 7);
    EXPECT_EQ(GETLADINDEXDEFECTIVE(3, 1, 2), 3);

    // The saved copy is gone: a second restore changes nothing.
    LadIndexCell cell{};
    GETLADINDEX(1, 1, 1, &cell);
    cell.frame = 6;
    SETLADINDEX(1, 1, 1, &cell);
    RESETLADINDEXRESETVALUES();
    // A copy still held would have put frame 2 back.
    EXPECT_EQ(GETLADINDEXFRAME(1, 1, 1), 6);
}

TEST(FlowMapBuilder, MotorStatusEventsGoToTheCellsRunTimeStatus) {
    makeDiagram(2, 2);
    for (int32_t code : {3, 6}) {
        // Both paths start from 0x15, so bits that are already set have to be treated alike.
        // SETMOTORSTATUSBITS supplies the expected value, and the procedure must leave the same
        // one in the cell.
        int32_t expected = 0x15;
        SETMOTORSTATUSBITS(&expected, code);
        LadIndexCell cell = cellRecord({.symbolPointer = kLoad});
        cell.runTimeStatus = 0x15;
        SETLADINDEX(1, 1, 2, &cell);
        SETMOTORSTATUSBITSPROCEDURE(1, 1, 2, code);
        GETLADINDEX(1, 1, 2, &cell);
        EXPECT_EQ(cell.runTimeStatus, expected) << code;
    }
}

} // namespace

} // namespace flow_map_builder_test
