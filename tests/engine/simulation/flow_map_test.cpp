// The flow-map arrays, their words, and the map units of cells and
// positions, through the exports.

#include "engine/simulation/flow_map.h"
#include "engine/state/flow_map_state.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace flow_map_test {

namespace {

using namespace flow_testing;

// ---- Array sizes ---------------------------------------------------------------

struct SizeCase {
    const char* name;
    std::vector<CellSpec> cells;
    // Expected sizes in map units, not in ladder cells: for these cases a highest used number n
    // gives 8 * n + 2, so rung 4 gives 34 rows and column 5 gives 42 columns.
    int32_t rows;
    int32_t columns;
};

// The parameter carries the cells to place and the sizes expected, so a new used area needs just a
// new SizeCase.
class ArraySize : public ::testing::TestWithParam<SizeCase> {};

// The diagram is larger than the area used in each case. A 5 by 6 diagram with one cell at rung 1,
// column 1 must still give 10 by 10, which shows that the sizes follow the placed cells.
TEST_P(ArraySize, FollowsTheBottomUsedRungAndRightmostUsedColumn) {
    makeDiagram(5, 6);
    for (const CellSpec& cell : GetParam().cells) placeCell(cell);
    buildMap();
    const int32_t rows = GetParam().rows;
    const int32_t columns = GetParam().columns;
    // Starting at -1, which no array can have as a size, shows up an export that leaves its
    // outputs unwritten.
    int32_t testRows = -1;
    int32_t testColumns = -1;
    GETFLOWMAPTESTUBOUNDS(&testRows, &testColumns);
    EXPECT_EQ(testRows, rows);
    EXPECT_EQ(testColumns, columns);
    EXPECT_EQ(GETFLOWMAPTESTSARRAYMAXY(), rows);
    EXPECT_EQ(GETFLOWMAPTESTSARRAYMAXX(), columns);

    // The last unit of each array is there; one beyond it in either direction is not.
    SETFLOWMAPFLAG(rows, columns, 0x1FE);
    SETFLOWMAPTESTS(rows, columns, -5);
    // A flag keeps its low byte: 0x1FE is 510, and 510 - 256 = 254 = 0xFE. The test word beside it
    // is signed and wide enough to give -5 back.
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(rows, columns), 0xFE);
    EXPECT_EQ(GETFLOWMAPTESTVALUE(rows, columns), -5);
    // Units count from 1, so row 0 and column 0 are outside just as rows + 1 and columns + 1 are.
    // A write there must do no harm and a read must give 0, so callers may step over the edge.
    for (const auto& [row, column] : {Unit{rows + 1, columns}, Unit{rows, columns + 1}, Unit{0, 1}, Unit{1, 0}}) {
        SETFLOWMAPFLAG(row, column, 1);
        SETFLOWMAPTESTS(row, column, 1);
        EXPECT_EQ(GETFLOWMAPFLAGVALUE(row, column), 0);
        EXPECT_EQ(GETFLOWMAPTESTVALUE(row, column), 0);
    }
}

// HorizontalCell and VerticalCell swap which number is larger, so exchanged rows and columns would
// fail: rung 2, column 3 gives 18 by 26, and rung 3, column 2 gives 26 by 18.
INSTANTIATE_TEST_SUITE_P(
    UsedAreas, ArraySize,
    ::testing::Values(SizeCase{"OneCell", {{.rung = 1, .side = 1, .column = 1}}, 10, 10},
                      SizeCase{"HorizontalCell", {{.rung = 2, .side = 1, .column = 3}}, 18, 26},
                      SizeCase{"VerticalCell", {{.rung = 3, .side = 0, .column = 2}}, 26, 18},
                      SizeCase{"TwoCorners", {{.rung = 1, .side = 1, .column = 1}, {.rung = 4, .side = 0, .column = 5}},
                               34, 42}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlowMapArrays, AReleasedArrayIsOneByOneAndEmpty) {
    makeDiagram(3, 3);
    placeCell({.rung = 2, .side = 1, .column = 2});
    buildMap();
    // Unit (1, 1) is the one unit that still exists after the release, so a value left behind by
    // it would be seen here.
    SETFLOWMAPFLAG(1, 1, 1);
    SETFLOWMAPTESTS(1, 1, 6);
    ERASEFLOWMAPARRAY();
    ERASEFLOWMAPTESTARRAY();
    EXPECT_EQ(GETFLOWMAPTESTSARRAYMAXX(), 1);
    EXPECT_EQ(GETFLOWMAPTESTSARRAYMAXY(), 1);
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(1, 1), 0);
    EXPECT_EQ(GETFLOWMAPTESTVALUE(1, 1), 0);
    // Releasing the test array takes the modified array with it, which keeps the two the same size
    // for the next synchronise.
    EXPECT_EQ(tr10::sim::flowMaps().testsModified.rows(), 1);
}

TEST(FlowMapArrays, SynchronisingCopiesTheTestWordsAndCopyingABitMovesOneBit) {
    makeDiagram(2, 2);
    placeCell({.rung = 1, .side = 1, .column = 1});
    buildMap();
    // The three words cover the ways bits 2 and 5 can meet: source set and target clear, source
    // clear and target set, and both set.
    SETFLOWMAPTESTS(3, 4, 0b000110);
    SETFLOWMAPTESTS(5, 6, 0b100000);
    SETFLOWMAPTESTS(7, 8, 0b100100);
    // Copies bit 2 onto bit 5 in each word, clear bits included: 0b000110 becomes 0b100110, while
    // 0b100000 loses its bit 5 and becomes 0. The other bits stay as they were.
    COPYFLOWMAPTESTID(2, 5);
    EXPECT_EQ(GETFLOWMAPTESTVALUE(3, 4), 0b100110);
    EXPECT_EQ(GETFLOWMAPTESTVALUE(5, 6), 0b000000);
    EXPECT_EQ(GETFLOWMAPTESTVALUE(7, 8), 0b100100);

    const tr10::state::MapGrid<uint32_t>& modified = tr10::sim::flowMaps().testsModified;
    // Setting words and copying bits work on the test array alone; the modified array stays zero
    // until the synchronise.
    EXPECT_EQ(modified.get(3, 4), 0u);
    SYNCHRONIZEFLOWMAPTESTS();
    EXPECT_EQ(modified.get(3, 4), 0b100110u);
    EXPECT_EQ(modified.get(7, 8), 0b100100u);
}

TEST(FlowMapArrays, SynchronisingAClearedTestArrayClearsTheModifiedOneAndLaterWritesAreCopied) {
    makeDiagram(2, 2);
    placeCell({.rung = 1, .side = 1, .column = 1});
    buildMap();
    SETFLOWMAPTESTS(3, 4, 6);
    SYNCHRONIZEFLOWMAPTESTS();
    const tr10::state::MapGrid<uint32_t>& modified = tr10::sim::flowMaps().testsModified;
    EXPECT_EQ(modified.get(3, 4), 6u);

    // The source is now all zero, so the synchronise has to carry zeros across as well. Skipping a
    // cleared source could leave the earlier 6 standing in the modified array.
    RESETFLOWMAPTESTARRAY();
    SYNCHRONIZEFLOWMAPTESTS();
    EXPECT_EQ(modified.get(3, 4), 0u);

    // Written directly, as the flood writes, after the reset.
    tr10::state::MapGrid<uint32_t>& tests = tr10::sim::flowMaps().tests;
    // This goes around set(), so the grid is not told which unit changed. The synchronise must
    // still find the 8.
    tests.data()[tests.offset(5, 6)] = 8;
    SYNCHRONIZEFLOWMAPTESTS();
    EXPECT_EQ(modified.get(5, 6), 8u);
}

// A clear zeroes every written unit, in words of blocks all written (the
// middle rows of a map written unit by unit) as in those only partly written.
TEST(FlowMapArrays, AClearZeroesAMapWrittenUnitByUnit) {
    tr10::state::MapGrid<uint8_t> grid;
    ASSERT_TRUE(grid.create(40, 70));
    // Only the units inside the ring are written, so the blocks at the edges of the map are mixed
    // while those in the middle rows are written throughout.
    for (int32_t row = 1; row <= grid.rows(); ++row) {
        for (int32_t column = 1; column <= grid.columns(); ++column) grid.set(row, column, 7);
    }
    grid.clear();
    // The const overload reads without marking the grid as written; the count then takes in the
    // ring's units as well as the map's.
    const auto& units = std::as_const(grid).units();
    EXPECT_EQ(std::count(units.begin(), units.end(), uint8_t{0}), static_cast<std::ptrdiff_t>(units.size()));
}

// A write of the test array by other means than the floods, far from them,
// is cleared by the next reset and copied by the synchronise as the floods'
// own writes are.
TEST(FlowMapArrays, WritesBesideTheFloodsAreClearedAndCopied) {
    // A plain function pointer is enough, since the writers capture nothing and reach the arrays
    // through the exports or flowMaps().
    struct Writer {
        const char* name;
        void (*write)(int32_t row, int32_t column);
    };
    const Writer writers[] = {
        {"SettingAWord", [](int32_t row, int32_t column) { SETFLOWMAPTESTS(row, column, 16); }},
        {"WritingTheUnits",
         [](int32_t row, int32_t column) {
             tr10::state::MapGrid<uint32_t>& tests = tr10::sim::flowMaps().tests;
             tests.data()[tests.offset(row, column)] = 16;
         }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        makeDiagram(4, 6);
        // The two cells stand at opposite corners and nothing joins them, so a flood started at
        // the first does not reach the second. They make the arrays 34 by 50.
        placeCell({.rung = 1, .side = 1, .column = 1});
        placeCell({.rung = 4, .side = 1, .column = 6});
        buildMap();
        // Clears what the previous writer's round may have left, so that the 16 found later comes
        // from this writer.
        RESETFLOWMAPTESTMODIFIEDARRAY();
        const tr10::state::MapGrid<uint32_t>& modified = tr10::sim::flowMaps().testsModified;
        const auto [row, column] = partUnit(tr10::sim::kMapCentre, 1, 1, 1);
        const auto [farRow, farColumn] = partUnit(tr10::sim::kMapCentre, 4, 1, 6);
        // The second pass resets and copies over what the first one left, so the far write comes
        // after a full round of reset, flood and synchronise.
        for (int32_t pass = 0; pass < 2; ++pass) {
            RESETFLOWMAPTESTARRAY();
            FLOWPOWERINMAP(3, row, column);
            SYNCHRONIZEFLOWMAPTESTS();
        }
        // Written between two synchronises with no flood in between: the copy must pick it up from
        // the write alone, not from where the last flood went.
        writer.write(farRow, farColumn);
        SYNCHRONIZEFLOWMAPTESTS();
        EXPECT_EQ(modified.get(farRow, farColumn), 16u);
        // The flood runs again near the first cell, so the far 16 can go only through the reset.
        // The synchronise after it must then carry that zero to the modified array too.
        RESETFLOWMAPTESTARRAY();
        FLOWPOWERINMAP(3, row, column);
        EXPECT_EQ(GETFLOWMAPTESTVALUE(farRow, farColumn), 0);
        SYNCHRONIZEFLOWMAPTESTS();
        EXPECT_EQ(modified.get(farRow, farColumn), 0u);
    }
}

// A power-off releases the arrays and the next power-on creates them again,
// in the memory the released ones kept: every unit, the ring's too, is zero
// again, whether the size is the one released or another.
TEST(FlowMapArrays, ArraysCreatedAfterAReleaseStartCleared) {
    struct Case {
        int32_t rows;
        int32_t columns;
    };
    // With the ring, 40 by 30 and 30 by 40 both take 42 * 32 = 1344 units, so the second case
    // reuses the same amount of memory in another shape. 12 by 5 needs just 14 * 7 = 98.
    for (const Case& again : {Case{40, 30}, Case{30, 40}, Case{12, 5}}) {
        tr10::state::MapGrid<uint32_t> grid;
        ASSERT_TRUE(grid.create(40, 30));
        // Fills the ring as well as the map, so any unit that the next create fails to zero shows
        // up.
        std::fill(grid.units().begin(), grid.units().end(), 0xA5A5A5A5u);
        grid.release();
        EXPECT_EQ(grid.rows(), 1);
        // A released grid is one unit with its ring around it: 3 * 3 = 9 units.
        EXPECT_EQ(grid.units(), tr10::state::MapGrid<uint32_t>::MapUnits(9)) << again.rows;
        ASSERT_TRUE(grid.create(again.rows, again.columns));
        const auto zero = [](uint32_t unit) { return unit == 0; };
        EXPECT_TRUE(std::all_of(grid.units().begin(), grid.units().end(), zero)) << again.rows;
        EXPECT_EQ(grid.units().size(), static_cast<size_t>(again.rows + 2) * static_cast<size_t>(again.columns + 2));
    }
}

// A clear zeroes the units written since the last one, whether the writer
// named them or not, also when the array was released and created again at
// the same size in between.
TEST(FlowMapArrays, AClearZeroesEveryUnitWrittenSinceTheLast) {
    using Grid = tr10::state::MapGrid<uint32_t>;
    // Writes are tracked by blocks of this many units, so the cases place their runs relative to
    // block edges.
    constexpr size_t kBlock = Grid::kBlockUnits;
    // Writes through the pointer that leaves the marking to the caller, then names the run.
    // Without the noteWritten call the grid would not know of these units, and a clear could pass
    // them by.
    const auto noted = [](Grid& grid, size_t from, size_t count) {
        std::fill_n(grid.unitsToNoteWrites() + from, count, 9u);
        grid.noteWritten(from, count);
    };
    struct Case {
        const char* name;
        std::function<void(Grid&)> write;
    };
    // Counting blocks from 0, the run of four starts two units before block 3 and ends two units
    // into it, so both blocks must be marked. The run from block 5 covers blocks 5 and 6 and goes
    // on into block 7.
    const Case cases[] = {
        {"set", [](Grid& grid) { grid.set(30, 40, 7); }},
        {"set at the last unit", [](Grid& grid) { grid.set(grid.rows(), grid.columns(), 5); }},
        {"noted across blocks", [&](Grid& grid) { noted(grid, 3 * kBlock - 2, 4); }},
        {"noted apart", [&](Grid& grid) { noted(grid, kBlock + 1, 1), noted(grid, 5 * kBlock, 2 * kBlock + 3); }},
        {"not named", [](Grid& grid) { grid.data()[grid.offset(70, 5)] = 3; }},
    };
    const auto zero = [](uint32_t unit) { return unit == 0; };
    for (const Case& c : cases) {
        Grid grid;
        const Grid& units = grid;  // read without marking every block written
        ASSERT_TRUE(grid.create(80, 90));
        c.write(grid);
        // knownZero must turn false on every kind of write, as a clear or a copy that trusted it
        // would otherwise leave units behind.
        EXPECT_FALSE(grid.knownZero()) << c.name;
        grid.clear();
        EXPECT_TRUE(grid.knownZero()) << c.name;
        EXPECT_TRUE(std::all_of(units.units().begin(), units.units().end(), zero)) << c.name;
        // Written again and released with no clear in between, so the create that follows has to
        // deal with the leftover units itself.
        c.write(grid);
        grid.release();
        ASSERT_TRUE(grid.create(80, 90));
        EXPECT_TRUE(std::all_of(units.units().begin(), units.units().end(), zero)) << c.name << " after a release";
    }
}

// A copy makes every unit equal to the source's, whatever either array wrote
// since its last clear, and leaves the copy known to be written where the
// source is: a clear of it then zeroes every unit.
TEST(FlowMapArrays, ACopyEqualsItsSourceWhereverEitherWasWritten) {
    using Grid = tr10::state::MapGrid<uint32_t>;
    constexpr size_t kBlock = Grid::kBlockUnits;
    // Takes the value as well, so that the source's 5 and the copy's 6 can be told apart after the
    // copy.
    const auto noted = [](Grid& grid, size_t from, size_t count, uint32_t value) {
        std::fill_n(grid.unitsToNoteWrites() + from, count, value);
        grid.noteWritten(from, count);
    };
    struct Case {
        const char* name;
        std::function<void(Grid&)> writeSource;
        std::function<void(Grid&)> writeCopy;
    };
    // The marks are kept 64 blocks to a word. The run from block 127 to 129 crosses from the
    // second word to the third, the run of 64 blocks from block 64 fills the second word, and unit
    // 3 * 64 * kBlock - 1 is the last one of the third.
    const Case cases[] = {
        {"both apart", [&](Grid& grid) { noted(grid, 3 * kBlock - 2, 4, 5); },
         [&](Grid& grid) { noted(grid, 9 * kBlock, 1, 6), grid.set(70, 80, 7); }},
        {"runs across words of blocks", [&](Grid& grid) { noted(grid, 63 * kBlock + 5, 2 * kBlock, 5); },
         [&](Grid& grid) { noted(grid, 127 * kBlock, 3 * kBlock, 6); }},
        {"a word of blocks throughout", [&](Grid& grid) { noted(grid, 64 * kBlock, 64 * kBlock, 5); },
         [&](Grid& grid) { noted(grid, 3 * 64 * kBlock - 1, 1, 6); }},
        {"the source only, at the last unit", [](Grid& grid) { grid.set(grid.rows(), grid.columns(), 5); },
         [](Grid&) {}},
        {"the copy only", [](Grid&) {}, [&](Grid& grid) { noted(grid, 0, kBlock + 1, 6); }},
        {"the source not named", [](Grid& grid) { grid.data()[grid.offset(40, 5)] = 3; },
         [](Grid& grid) { grid.set(2, 2, 6); }},
        {"the copy not named", [](Grid& grid) { grid.set(2, 2, 5); },
         [](Grid& grid) { grid.data()[grid.offset(40, 5)] = 6; }},
    };
    const auto zero = [](uint32_t unit) { return unit == 0; };
    for (const Case& c : cases) {
        Grid source;
        Grid copy;
        const Grid& units = copy;  // read without marking every block written
        ASSERT_TRUE(source.create(80, 90));
        ASSERT_TRUE(copy.create(80, 90));
        c.writeSource(source);
        c.writeCopy(copy);
        // Units written only in the copy must go back to the source's zeros, so the copy has to
        // visit the blocks marked in either grid.
        copy.copyFrom(source);
        EXPECT_EQ(units.units(), std::as_const(source).units()) << c.name;
        // The state comes from the source: with writes in the copy only, the copy ends up known to
        // be zero again.
        EXPECT_EQ(copy.knownZero(), source.knownZero()) << c.name;
        // This clear relies on the marks the copy took over. Had it kept just its own, the
        // source's values would survive in blocks the copy itself had not written.
        copy.clear();
        EXPECT_TRUE(std::all_of(units.units().begin(), units.units().end(), zero)) << c.name;
    }
}

// ---- Words -------------------------------------------------------------------------

TEST(FlowWords, LastFlowBitIsTheHighestBitAboveBitZero) {
    struct Case {
        int32_t word;
        int32_t bit;
    };
    // A result of 0 means no bit above bit 0, so the words 0 and 1 give the same answer. Bits 1
    // and 4 together give 4, and the sign bit counts as bit 31, which is why -1 gives 31.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{(1 << 1) | (1 << 4), 4}, Case{1 << 30, 30},
                          Case{static_cast<int32_t>(0x80000000u), 31}, Case{-1, 31}}) {
        EXPECT_EQ(GETLASTFLOWBIT(c.word), c.bit) << c.word;
    }
}

TEST(FlowWords, ComparingWordsLooksAtThePowerPointBitsOnly) {
    struct Case {
        uint32_t a;
        uint32_t b;
        int32_t result;
    };
    // -1 stands for two words that are both zero, 1 for a shared power-point bit, and 0 for the
    // rest. 8 and 24 share bit 3 and give 1; 2 and 4 share none. Bits 0 and 31 do not count as
    // shared, yet they keep a word from being zero: 1 with 1 gives 0, not -1.
    for (const Case& c : {Case{0, 0, -1}, Case{0, 8, 0}, Case{8, 0, 0}, Case{8, 24, 1}, Case{1, 1, 0},
                          Case{0x80000000u, 0x80000000u, 0}, Case{2, 4, 0}, Case{1u << 30, (1u << 30) | 2, 1}}) {
        EXPECT_EQ(tr10::sim::comparePowerFlowWords(c.a, c.b), c.result) << c.a << " " << c.b;
    }
}

// ---- Map units ---------------------------------------------------------------------

struct PartCase {
    int32_t part;
    int32_t side;
    Unit unit;
};

TEST(MapUnits, NamedPartsOfRungTwoColumnThree) {
    // The centre, part 1, is at (8 * 2, 8 * 3 - 1) = (16, 23) on side 1 and at (8 * 2 - 4, 8 * 3 -
    // 5) = (12, 19) on side 0. The other parts of side 0 are those of side 1 given a quarter turn
    // about the centre: an offset (2, -2) becomes (-2, -2). Part 9 is the exception, being the
    // same unit for both sides.
    const PartCase cases[] = {
        {1, 1, {16, 23}}, {7, 1, {16, 20}},  {8, 1, {16, 26}},  {9, 1, {16, 27}},  {12, 1, {16, 21}},
        {13, 1, {16, 25}}, {14, 1, {18, 21}}, {15, 1, {14, 21}}, {16, 1, {18, 25}}, {17, 1, {14, 25}},
        {1, 0, {12, 19}}, {7, 0, {9, 19}},   {8, 0, {15, 19}},  {9, 0, {16, 27}},  {12, 0, {10, 19}},
        {13, 0, {14, 19}}, {14, 0, {10, 17}}, {15, 0, {10, 21}}, {16, 0, {14, 17}}, {17, 0, {14, 21}},
    };
    for (const PartCase& c : cases) {
        EXPECT_EQ(partUnit(c.part, 2, c.side, 3), c.unit) << "part " << c.part << " side " << c.side;
    }
    // An unknown part leaves both outputs as they were, here -7, so a caller must set them
    // beforehand if it may pass one.
    for (int32_t unknown : {0, 2, 10, 11, 18}) {
        int32_t row = -7;
        int32_t column = -7;
        LADDERTOMAPPOS(unknown, 2, 1, 3, &row, &column);
        EXPECT_EQ(Unit(row, column), Unit(-7, -7)) << "part " << unknown;
    }
}

// Every position of every cell of a small grid, both sides: only a cell's
// own centre gives that cell back.
TEST(MapUnits, OnlyACentreUnitNamesItsCell) {
    for (int32_t rung = 1; rung <= 3; ++rung) {
        for (int32_t column = 1; column <= 3; ++column) {
            for (int32_t side : {0, 1}) {
                for (int32_t x = 0; x <= 8; ++x) {
                    for (int32_t y = 1; y <= 5; ++y) {
                        const auto cell = tr10::sim::cellOfCentreUnit(
                            tr10::sim::mapUnitOfPosition({x, y}, rung, side, column, 0));
                        // The centre is the middle of both ranges, x from 0 to 8 and y from 1 to
                        // 5; the other 44 positions must name no cell.
                        const bool centre = x == 4 && y == 3;
                        // An assertion and not an expectation, because the lines below read
                        // through the optional and need it to hold a cell.
                        ASSERT_EQ(cell.has_value(), centre) << rung << "," << side << "," << column << " at " << x
                                                            << "," << y;
                        if (centre) {
                            EXPECT_EQ(cell->rung, rung);
                            EXPECT_EQ(cell->side, side);
                            EXPECT_EQ(cell->column, column);
                        }
                    }
                }
            }
        }
    }
}

struct RotationCase {
    const char* name;
    int32_t side;
    int32_t x;
    int32_t y;
    int32_t rotation;
    int32_t sameAsX;  // the unrotated position that maps to the same unit
    int32_t sameAsY;
};

// Bit 0 is tried first, then bit 2, then bit 3. The half turn takes (x, y) to (8 - x, 6 - y), so
// (2, 1) becomes (6, 5). Bit 2 mirrors y on side 1 but x on side 0, and bit 3 does the reverse.
// 0xF2 has none of the three bits and leaves the position alone.
TEST(MapUnits, OnlyTheFirstSetRotationBitTurnsAPosition) {
    const RotationCase cases[] = {
        {"HalfTurn", 1, 2, 1, 0x01, 6, 5},
        {"HalfTurnBeforeFirstMirror", 1, 2, 1, 0x05, 6, 5},
        {"FirstMirrorBeforeSecond", 1, 2, 1, 0x0C, 2, 5},
        {"SecondMirrorAlongAHorizontalCell", 1, 2, 1, 0x08, 6, 1},
        {"FirstMirrorAlongAVerticalCell", 0, 2, 1, 0x04, 6, 1},
        {"SecondMirrorAcrossAVerticalCell", 0, 2, 1, 0x08, 2, 5},
        {"UnrotatedBitAndHighBitsChangeNothing", 1, 2, 1, 0xF2, 2, 1},
        {"HalfTurnOfAVerticalCell", 0, 3, 4, 0x01, 5, 2},
    };
    for (const RotationCase& c : cases) {
        // Both sides go through the same conversion at rung 3, column 4, so a failure here points
        // to the rotation and not to the cell's place on the map.
        EXPECT_EQ(positionUnit(c.x, c.y, 3, c.side, 4, c.rotation), positionUnit(c.sameAsX, c.sameAsY, 3, c.side, 4))
            << c.name;
    }
    // Row 0 is in the ring, outside the map's rows. The conversion returns it unchanged, so a
    // caller that needs a unit inside the map must check for itself.
    EXPECT_EQ(positionUnit(0, 3, 1, 0, 1), Unit(0, 3)) << "no range check";
    EXPECT_EQ(positionUnit(4, 3, 2, 1, 3), partUnit(1, 2, 1, 3));
}

// ---- Cells -------------------------------------------------------------------------

class CellWords : public ::testing::Test {
protected:
    void SetUp() override { makeDiagram(3, 3); }

    // The export fills entries 1 to 6 and leaves entry 0 alone. The array needs seven entries for
    // that, and the -3 it starts with shows which were written.
    static std::array<int32_t, 7> words(int32_t rung, int32_t side, int32_t column) {
        std::array<int32_t, 7> found{};
        found.fill(-3);
        GETPOWERFLOWFLAGS(rung, side, column, found.data());
        return found;
    }
};

TEST_F(CellWords, ACellWithoutStubsAndLinesHasSixZeroWords) {
    placeCell({.rung = 2, .side = 1, .column = 2, .symbolPointer = 7, .mapValue = 0, .leftTopLine = 0,
               .rightBottomLine = 0});
    // This second cell makes the arrays 26 by 26 whatever the first one counts for, so the units
    // written below exist.
    placeCell({.rung = 3, .side = 1, .column = 3});
    buildMap();
    // Non-zero words are put on the cell's units, so the zeros expected below must come from the
    // cell having no stubs or lines, not from an empty map.
    for (int32_t part : {1, 12, 13, 14, 15, 16, 17}) {
        const Unit unit = partUnit(part, 2, 1, 2);
        SETFLOWMAPTESTS(unit.first, unit.second, 2);
    }
    EXPECT_EQ(words(2, 1, 2), (std::array<int32_t, 7>{-3, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CellWords, EachWordIsReadAtItsStubOrLineAndPastACrossingStub) {
    for (int32_t side : {0, 1}) {
        placeCell({.rung = 2, .side = side, .column = 2, .stubs = 0x55});
        buildMap();
        for (int32_t part : {7, 8, 12, 13, 14, 15, 16, 17}) {
            const Unit unit = partUnit(part, 2, side, 2);
            // Gives each part its own bit, part - 6, so that a word tells where it was read: part
            // 14 holds 1 << 8 and part 7 holds 1 << 1.
            SETFLOWMAPTESTS(unit.first, unit.second, 1 << (part - 6));
        }
        // Read back through those bits, words 1 to 4 come from parts 14 to 17, and words 5 and 6
        // from parts 12 and 13.
        EXPECT_EQ(words(2, side, 2), (std::array<int32_t, 7>{-3, 1 << 8, 1 << 9, 1 << 10, 1 << 11, 1 << 6, 1 << 7}))
            << "side " << side;
        for (int32_t stub : {12, 13}) {
            const Unit unit = partUnit(stub, 2, side, 2);
            // The flag value 255 marks the units of parts 12 and 13 as taken by a crossing stub;
            // the test words there stay as they were.
            SETFLOWMAPFLAG(unit.first, unit.second, 255);
        }
        // Only the last two words move, one unit outward along the cell: word 5 is now read at
        // part 7 (1 << 1) and word 6 at part 8 (1 << 2).
        EXPECT_EQ(words(2, side, 2), (std::array<int32_t, 7>{-3, 1 << 8, 1 << 9, 1 << 10, 1 << 11, 1 << 1, 1 << 2}))
            << "side " << side;
    }
}

} // namespace

} // namespace flow_map_test
