// Compiling the diagram at power-on through the exports: circuit-run arrays,
// initial map values, test-point pointers, the load reset and frame steps.

#include "engine/simulation/circuit_runs.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/simulation_state.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <tuple>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace circuit_runs_test {

namespace {

using namespace flow_testing;
using Cell = std::tuple<int32_t, int32_t, int32_t>;

// Symbols by class (class type, class) from the shipped class table.
constexpr int32_t kHorn = 7;         // type 3, class 4
// These numbers are symbol pointers, the values put() writes into a cell; class type and class
// belong to the symbol defined under that number. They must stay within the 20 symbols
// startDiagram makes room for.
constexpr int32_t kLamp = 8;         // type 4, class 5
// Shares class type 9 with kOneShotPower, so a selection by type finds both and a selection by
// class finds one of them.
constexpr int32_t kOneShotDry = 9;   // class 22
constexpr int32_t kOneShotPower = 10;  // class 63
// Shares class type 10 with kNoContact; the two differ in class alone, and their initial map
// values are opposites in the same frame.
constexpr int32_t kNcContact = 11;   // class 23
constexpr int32_t kNoContact = 12;   // class 24
constexpr int32_t kRelayCoil = 13;   // type 7, class 7, three frames
constexpr int32_t kCommonPoint = 14;  // type 5, class 6
constexpr int32_t kSelector = 15;    // class 34, map value 254
constexpr int32_t kThreeWire = 16;   // class 15, map value 4

// Gives a test 4 rungs by 5 columns and the symbols above. The symbol array is sized before the
// definitions because they reach up to number 16. A failed load of the class table leaves this
// helper early, so the symbols stay undefined while the calling test goes on.
void startDiagram() {
    makeDiagram(4, 5);
    ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    SIZELADSYMBOLARRAY(20, 1);
    // Each row is symbol pointer, class type, class, in the order defineSymbol takes them. A new
    // constant above needs a row here before put() can use it.
    const std::array<std::array<int32_t, 3>, 10> symbols = {{{kHorn, 3, 4},
                                                             {kLamp, 4, 5},
                                                             {kOneShotDry, 9, 22},
                                                             {kOneShotPower, 9, 63},
                                                             {kNcContact, 10, 23},
                                                             {kNoContact, 10, 24},
                                                             {kRelayCoil, 7, 7},
                                                             {kCommonPoint, 5, 6},
                                                             {kSelector, 1, 34},
                                                             {kThreeWire, 8, 15}}};
    for (const auto& [n, type, symbolClass] : symbols) defineSymbol(n, type, symbolClass);
}

// The map value 99 is a marker: no case here expects a pass to compute it, so a cell that still
// reads 99 was left alone.
void put(int32_t pointer, int32_t rung, int32_t side, int32_t column, int32_t frame = 0, int32_t fault = 0) {
    placeCell({.rung = rung, .side = side, .column = column, .symbolPointer = pointer, .mapValue = 99,
               .frame = frame, .faultCode = fault});
}

// Reads through the export, which fills the wide LadIndexCell; the stored LadIndexCellShort has
// narrower fields, such as one-byte test-point pointers.
LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    return cell;
}

// Entry 0 is not a device, so the walk starts at 1 and an array of size 1 gives an empty list. A
// family without an array gives an empty list too. Just the positions are returned; class and
// running flag have to be checked on the array itself.
std::vector<Cell> entriesOf(int32_t family) {
    std::vector<Cell> cells;
    const tr10::state::CircuitRunArray* array = tr10::sim::circuitRunArray(family);
    for (size_t index = 1; array && index < array->size(); ++index) {
        const tr10::state::CircuitRunEntry& entry = (*array)[index];
        cells.emplace_back(entry.rung, entry.side, entry.column);
    }
    return cells;
}

TEST(CircuitRunArrays, DiagramWithoutDevicesGivesFifteenEmptyArrays) {
    startDiagram();
    placeCell({.rung = 1, .side = 1, .column = 1});
    put(kNcContact, 1, 1, 2);
    // Taken after the last placement, because the arrays are built from the used cells and a cell
    // placed later would not be among them.
    SETRUNGUSAGEARRAY(0, 0);
    BUILDALLCIRCUITRUNARRAYS();
    for (int32_t family = 1; family <= 15; ++family) {
        ASSERT_NE(tr10::sim::circuitRunArray(family), nullptr);
        // Size 1 is the empty state: entry 0 is there in every array and holds no device.
        EXPECT_EQ(tr10::sim::circuitRunArray(family)->size(), 1u) << family;
    }
    // Family numbers end at 15; asking for one beyond gives null, not an empty array.
    EXPECT_EQ(tr10::sim::circuitRunArray(16), nullptr);
}

// Two selections share one array: every cell of the first selection in
// used-cell order (rung, side 0 before side 1, column), then the second.
TEST(CircuitRunArrays, TwoSelectionArraysHoldTheFirstSelectionThenTheSecond) {
    startDiagram();
    // The power one-shot is placed first and stands in an earlier column than the dry one on its
    // rung, so neither placement order nor position alone could produce the expected list.
    put(kOneShotPower, 1, 1, 2);
    put(kOneShotDry, 1, 1, 4);
    put(kOneShotDry, 2, 0, 1);
    put(kOneShotPower, 3, 0, 5);
    put(kLamp, 1, 1, 1);
    put(kHorn, 2, 1, 3);
    put(kLamp, 2, 1, 5);
    SETRUNGUSAGEARRAY(0, 0);
    // The arguments are class type and class, with -1 matching any value: class 22 finds the two
    // dry one-shots, type 9 finds those and the two of class 63.
    EXPECT_EQ(GETTOTALOFCLASSTYPE(-1, 22), 2);
    EXPECT_EQ(GETTOTALOFCLASSTYPE(9, -1), 4);
    BUILDALLCIRCUITRUNARRAYS();

    // Class 22 comes first with (1, 1, 4) and (2, 0, 1), then class 63 with (1, 1, 2) and (3, 0,
    // 5). In a single pass over the cells (1, 1, 2) would lead.
    EXPECT_EQ(entriesOf(9), (std::vector<Cell>{{1, 1, 4}, {2, 0, 1}, {1, 1, 2}, {3, 0, 5}}));
    // The horn, type 3, is the first selection here, so it stands ahead of the lamp at (1, 1, 1)
    // although its rung comes later.
    EXPECT_EQ(entriesOf(10), (std::vector<Cell>{{2, 1, 3}, {1, 1, 1}, {2, 1, 5}}));
    // Index 3 is the third device, as entry 0 is unused: the first one of the second selection.
    EXPECT_EQ(tr10::sim::circuitRunArray(9)->at(3).symbolClass, 63);
    EXPECT_EQ(GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(9, 3, 0, 5), 4);
    EXPECT_EQ(GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(10, 1, 1, 1), 2);
    // The cell holds a one-shot, which is in array 9 but not in array 10. The answer 0 cannot be
    // mistaken for a find, since devices are numbered from 1.
    EXPECT_EQ(GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(10, 3, 0, 5), 0);
    EXPECT_EQ(GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(0, 1, 1, 1), 0);

    // One write position serves every fill: restarting writes the two lamps
    // (class type 4) from entry 1; continuing writes the first lamp again
    // and stops at the array's last entry. An unknown array is left alone.
    BUILDCIRCUITRUNARRAY(10, 4, -1, 1);
    // Restarting does not clear the array: entries 1 and 2 are overwritten, and entry 3 still
    // holds the lamp (2, 1, 5) from the full build, hence its second appearance.
    EXPECT_EQ(entriesOf(10), (std::vector<Cell>{{1, 1, 1}, {2, 1, 5}, {2, 1, 5}}));
    BUILDCIRCUITRUNARRAY(10, 4, -1, 0);
    BUILDCIRCUITRUNARRAY(99, 4, -1, 1);
    EXPECT_EQ(entriesOf(10), (std::vector<Cell>{{1, 1, 1}, {2, 1, 5}, {1, 1, 1}}));

    RESETALLCIRCUITRUNARRAYS();
    // entriesOf gives an empty list for a missing array as well as for one of size 1, so this
    // check holds whichever of the two the reset leaves.
    EXPECT_TRUE(entriesOf(9).empty());
    EXPECT_EQ(GETCIRCUITRUNARRAYINDEXBYLADDERPOSITION(9, 1, 1, 4), 0);
}

TEST(CircuitRunArrays, EntriesOnAChannelLeaveOutTheSkippedEntry) {
    startDiagram();
    for (int32_t column = 1; column <= 4; ++column) put(kLamp, 1, 1, column);
    SETRUNGUSAGEARRAY(0, 0);
    for (int32_t column = 1; column <= 4; ++column) {
        // Lamps 1 to 3 are on channel 3 and lamp 4 on channel 2. The channels are written to the
        // cells before the arrays are built from them.
        tr10::state::ladderIndex().cell(1, 1, column)->soundChannel = column == 4 ? 2 : 3;
    }
    BUILDALLCIRCUITRUNARRAYS();
    tr10::state::CircuitRunArray& loads = *tr10::sim::circuitRunArray(10);
    // Entry 3 stays the one lamp not running. The flags belong to array entries, so they can be
    // set only after the build has made those.
    loads[1].runningFlag = loads[2].runningFlag = loads[4].runningFlag = 1;
    // The arguments are array, running flag, channel and the entry to skip. Entries 1 and 2 run on
    // channel 3; skipping entry 0, which is no device, leaves both, and skipping 1 leaves one.
    EXPECT_EQ(tr10::sim::totalRunEntriesOnChannel(10, 1, 3, 0), 2);
    EXPECT_EQ(tr10::sim::totalRunEntriesOnChannel(10, 1, 3, 1), 1);
    // Counts entries that are not running: entry 3 alone fits, and skipping entry 1 takes nothing
    // away because it runs.
    EXPECT_EQ(tr10::sim::totalRunEntriesOnChannel(10, 0, 3, 1), 1);
    // Entry 4 is the one lamp on channel 2, so leaving it out gives 0.
    EXPECT_EQ(tr10::sim::totalRunEntriesOnChannel(10, 1, 2, 4), 0);
}

// One cell and the map value it should end with. The status matters for the multi-cell part, whose
// value is the low byte of it: 0x1234 gives 0x34, which is 52.
struct InitialValueCase {
    const char* name;
    int32_t pointer;
    int32_t frame;
    int32_t fault;
    int32_t status;
    int32_t expected;
};

TEST(InitialMapValues, FollowTheSymbolsPresentState) {
    // An expected 99 means the pass must not write. The contacts show the frame at work: frame 0
    // gives 1 for the NC and 0 for the NO contact, frame 1 the reverse. A lamp gives 0 even in
    // frame 1, but fault 7 turns that into 1.
    const std::vector<InitialValueCase> cases = {
        {"power point", 1, 0, 0, 0, 1},        {"wire", -1, 0, 0, 0, 1},
        {"NC contact at rest", kNcContact, 0, 0, 0, 1}, {"NC contact operated", kNcContact, 1, 0, 0, 0},
        {"NO contact at rest", kNoContact, 0, 0, 0, 0}, {"NO contact operated", kNoContact, 1, 0, 0, 1},
        {"shorted lamp", kLamp, 0, 7, 0, 1},   {"open lamp", kLamp, 0, 6, 0, 0},
        {"lamp", kLamp, 1, 0, 0, 0},           {"common point", kCommonPoint, 0, 0, 0, 1},
        {"class value 254 keeps", kSelector, 0, 0, 0, 99}, {"class value 4 taken", kThreeWire, 0, 0, 0, 4},
        {"multi-cell part", -4, 0, 0, 0x1234, 0x34},      {"transformer end", -2, 0, 0, 0, 99},
        {"transformer middle", 3, 0, 0, 0, 99},
    };
    for (const InitialValueCase& c : cases) {
        // The diagram is made anew for each case, so the cell starts from the marker 99 and not
        // from the previous case's result.
        startDiagram();
        put(c.pointer, 2, 1, 2, c.frame, c.fault);
        // put() has no argument for the run-time status, so it is written straight into the stored
        // cell.
        tr10::state::ladderIndex().cell(2, 1, 2)->runTimeStatus = c.status;
        SETRUNGUSAGEARRAY(0, 0);
        SETALLINITIALMAPVALUES(0);
        EXPECT_EQ(cellAt(2, 1, 2).mapValue, c.expected) << c.name;
    }
}

// The marker 99 shows which cells a call reached. With the NO contact as key the NC contact keeps
// 99; with key 0 it gets 1, its value at rest, while the cell with symbol pointer 0 still keeps
// 99.
TEST(InitialMapValues, KeyTouchesOnlyThatSymbolsCellsAndEmptyCellsStay) {
    startDiagram();
    put(kNcContact, 1, 1, 1);
    put(kNoContact, 1, 1, 2, 1);
    placeCell({.rung = 1, .side = 1, .column = 3, .symbolPointer = 0, .mapValue = 99});
    SETRUNGUSAGEARRAY(0, 0);
    SETALLINITIALMAPVALUES(kNoContact);
    EXPECT_EQ(cellAt(1, 1, 1).mapValue, 99);
    EXPECT_EQ(cellAt(1, 1, 2).mapValue, 1);
    SETALLINITIALMAPVALUES(0);
    EXPECT_EQ(cellAt(1, 1, 1).mapValue, 1);
    EXPECT_EQ(cellAt(1, 1, 3).mapValue, 99);
}

// One rotation byte and side with the six pointers they should give, in the one-byte type the
// stored cell uses.
struct PointerCase {
    int32_t rotation;
    int32_t side;
    std::array<uint8_t, 6> expected;
};

TEST(TestPointPointers, FirstSetRotationBitDecides) {
    // Bits are tried in the order 0x01, 0x04, 0x08: 0x05 gives the row of 0x01, and 0x0C on side 1
    // that of 0x04. Bit 0x01 gives the same on both sides, while 0x04 and 0x08 trade results when
    // the side changes. With none of the three set, as for 0x02, the pointers stay 1 to 6 in
    // order.
    const std::vector<PointerCase> cases = {
        {0x01, 1, {4, 3, 2, 1, 6, 5}}, {0x01, 0, {4, 3, 2, 1, 6, 5}}, {0x04, 1, {2, 1, 4, 3, 5, 6}},
        {0x04, 0, {3, 4, 1, 2, 6, 5}}, {0x08, 1, {3, 4, 1, 2, 6, 5}}, {0x08, 0, {2, 1, 4, 3, 5, 6}},
        {0x05, 0, {4, 3, 2, 1, 6, 5}}, {0x0C, 1, {2, 1, 4, 3, 5, 6}}, {0x02, 1, {1, 2, 3, 4, 5, 6}},
    };
    for (const PointerCase& c : cases) {
        LadIndexCellShort cell{};
        cell.rotation = static_cast<uint8_t>(c.rotation);
        SETTESTPOINTPTRS(&cell, c.side);
        // to_array copies the built-in array into a std::array, which compares by element; the
        // bare array would not.
        EXPECT_EQ(std::to_array(cell.testPointPointers), c.expected) << c.rotation << " side " << c.side;
    }
}

TEST(TestPointPointers, AllAreSetOnlyInCellsHoldingASymbol) {
    startDiagram();
    // Rotation 1 would give {4, 3, 2, 1, 6, 5} if this cell were treated as a symbol, so the zeros
    // expected below prove that it was passed over.
    placeCell({.rung = 1, .side = 1, .column = 1, .rotation = 1});
    placeCell({.rung = 1, .side = 0, .column = 2, .symbolPointer = kLamp, .rotation = 4});
    SETRUNGUSAGEARRAY(0, 0);
    SETALLTESTPOINTPTRS();
    EXPECT_EQ(std::to_array(cellAt(1, 1, 1).testPointPointers), (std::array<int32_t, 6>{}));
    // The same six values as rotation 0x04 on side 0 in the table of the previous test, here read
    // back as 32-bit numbers.
    EXPECT_EQ(std::to_array(cellAt(1, 0, 2).testPointPointers), (std::array<int32_t, 6>{3, 4, 1, 2, 6, 5}));
}

// A step returns -1 when the frame moved and 0 when it could not. The coil has frames 0 to 2: back
// from 0 fails, forward goes to 1 and then 2, a third step forward fails and leaves 2, and one
// back gives 1.
TEST(SymbolFrames, StepWithinTheClassesFramesWithoutMovingPastTheEnds) {
    startDiagram();
    put(kRelayCoil, 1, 1, 1);
    EXPECT_EQ(SYMBOLPREVIOUSFRAME(1, 1, 1), 0);
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 1), -1);
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 1), -1);
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 1), 0);
    EXPECT_EQ(cellAt(1, 1, 1).frame, 2);
    EXPECT_EQ(SYMBOLPREVIOUSFRAME(1, 1, 1), -1);
    EXPECT_EQ(cellAt(1, 1, 1).frame, 1);
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 2), 0);  // a wire cell has no frames
}

// Its callers redraw after a step; the step itself paints nothing.
TEST(SymbolFrames, AStepRedrawsNothing) {
    testing_support::DiagramFixture fixture;
    testing_support::buildSampleLadder(fixture);  // a three-frame relay coil at (1, 1, 4)
    // buildSampleLadder is used in place of startDiagram, so the class table with the frame counts
    // has to be loaded here.
    ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    fixture.drawCells();
    // copy() makes a deep copy. Both pictures must be taken after drawCells and before the first
    // step, or the comparison at the end would measure something other than the steps.
    const QImage buffer = fixture.buffer().copy();
    const QImage window = fixture.window().copy();
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 4), -1);
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 4), -1);
    EXPECT_EQ(SYMBOLNEXTFRAME(1, 1, 4), 0);
    // Shows that the steps really moved the coil, so that unchanged pictures cannot come from
    // steps that did nothing.
    EXPECT_EQ(GETLADINDEXFRAME(1, 1, 4), 2);
    EXPECT_EQ(SYMBOLPREVIOUSFRAME(1, 1, 4), -1);
    EXPECT_TRUE(testing_support::changedPixels(buffer, fixture.buffer()).empty());
    EXPECT_TRUE(testing_support::changedPixels(window, fixture.window()).empty());
}

// A relay left energised starts at rest next run; contacts keep their state.
TEST(LoadReset, PutsLoadsAtRestAndLeavesContacts) {
    startDiagram();
    put(kLamp, 1, 1, 1, 1);
    // Sits on the last rung and in the last column, so it is reached only if the limits 4 and 5
    // passed to the reset are themselves included.
    put(kRelayCoil, 4, 0, 5, 2);
    put(kNoContact, 2, 1, 1, 1);
    // The contact gets run-time status 1 as well; otherwise its surviving status would prove
    // nothing.
    for (const Cell& at : std::vector<Cell>{{1, 1, 1}, {4, 0, 5}, {2, 1, 1}}) {
        tr10::state::ladderIndex().cell(std::get<0>(at), std::get<1>(at), std::get<2>(at))
            ->runTimeStatus = 1;
    }
    // No rung usage is taken in this test: the reset walks the range it is given and does not
    // depend on it.
    RESETLOADSTATUSTOOFF(4, 5);
    for (const Cell& at : std::vector<Cell>{{1, 1, 1}, {4, 0, 5}}) {
        const LadIndexCell cell = cellAt(std::get<0>(at), std::get<1>(at), std::get<2>(at));
        EXPECT_EQ(cell.frame, 0);
        EXPECT_EQ(cell.runTimeStatus, 0);
    }
    EXPECT_EQ(cellAt(2, 1, 1).frame, 1);
    EXPECT_EQ(cellAt(2, 1, 1).runTimeStatus, 1);
}

// The cells of a power cycle: loads with frames and run-time status, a coil
// with its frame, a multi-cell symbol's cell, sound channels on cells of
// every kind, and cells placed after the rung usage was taken, which only
// the walks over ranges reach.
void placePowerCycleCells() {
    // startDiagram makes the diagram anew, so every call gives the same starting cells. The
    // digests recorded below depend on each placement here.
    startDiagram();
    put(kLamp, 1, 1, 1, 1);
    put(kHorn, 2, 0, 3, 1, 2);
    put(kRelayCoil, 1, 1, 5, 2);
    put(kNoContact, 2, 1, 2, 1);
    put(kNcContact, 3, 1, 1, 0, 1);
    put(kThreeWire, 3, 1, 4, 0, 0);
    put(kOneShotDry, 4, 0, 5);
    put(kSelector, 4, 1, 3, 1);
    placeCell({.rung = 4, .side = 1, .column = 1, .symbolPointer = tr10::kCellMultiCellSymbol, .frame = 2});
    placeCell({.rung = 2, .side = 1, .column = 4, .rotation = 3});
    // The four cells are a lamp, a horn, a contact and a multi-cell symbol's cell, so the passes
    // meet a sound effect and a non-zero status on loads and on cells that are none.
    for (const auto& [rung, side, column] : std::vector<Cell>{{1, 1, 1}, {2, 0, 3}, {2, 1, 2}, {4, 1, 1}}) {
        SETLADINDEXSOUNDEFFECTINDEX(rung, side, column, 5);
        tr10::state::ladderIndex().cell(rung, side, column)->runTimeStatus = 0x1234;
    }
    // Has to stay between the two groups. Moved to the end, it would count the last lamp and horn
    // as used, and no cell would be left for the range walks alone.
    SETRUNGUSAGEARRAY(0, 0);
    put(kLamp, 3, 0, 2, 2);
    put(kHorn, 1, 0, 1, 1);
    SETLADINDEXSOUNDEFFECTINDEX(1, 0, 1, 5);
}

// The bytes of every cell, the saved reset values and the fifteen device
// lists, folded into one number.
size_t digestOfPowerCycleState() {
    size_t value = 14695981039346656037u;
    const auto fold = [&](const void* data, size_t size) {
        for (const auto* byte = static_cast<const unsigned char*>(data); size-- > 0; ++byte) {
            value = (value ^ *byte) * 1099511628211u;
        }
    };
    // The bounds are included and the walk starts at 0, so the cells of rung 0 and column 0 are
    // covered and a pass that strayed into them would be noticed.
    for (int32_t column = 0; column <= GETUBLADINDEX(3); ++column) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t rung = 0; rung <= GETUBLADINDEX(1); ++rung) {
                fold(tr10::state::ladderIndex().cell(rung, side, column), sizeof(LadIndexCellShort));
            }
        }
    }
    const tr10::state::ResetValues& saved = tr10::state::flowMaps().resetValues;
    // The counts are folded as well as the entries, so the same saved values under another shape
    // give another digest.
    fold(&saved.rungs, sizeof saved.rungs);
    fold(&saved.columns, sizeof saved.columns);
    fold(saved.entries.data(), saved.entries.size() * sizeof(saved.entries[0]));
    for (int32_t family = 1; family <= tr10::state::kCircuitRunFamilies; ++family) {
        // Folds the tuple's own bytes, so the way the standard library lays out its members enters
        // the recorded numbers. Class and running flag of the entries are not part of the digest.
        for (const Cell& cell : entriesOf(family)) fold(&cell, sizeof cell);
    }
    return value;
}

// A step that moved frames and lit a load.
void stepTheCircuit() {
    SYMBOLNEXTFRAME(1, 1, 5);
    SYMBOLNEXTFRAME(2, 1, 2);
    tr10::state::ladderIndex().cell(1, 1, 1)->runTimeStatus = 1;
    // Empties the device lists, so the digest after power-off covers the cells and the saved
    // values alone.
    RESETALLCIRCUITRUNARRAYS();
}

// The cell passes of a power-on, then of the power-off after a step, one
// after the other and in the walk that does them all: the digests after
// each, over ranges smaller than, equal to and beyond the diagram.
TEST(PowerCycleCells, PassesLeaveTheCellsAsRecorded) {
    struct Case {
        int32_t rungs;
        int32_t columns;
        size_t afterPowerOn;
        size_t afterPowerOff;
    };
    // 9 x 9 shares the digests of 4 x 5: a range beyond the diagram must neither fail nor reach
    // anything more. 2 x 3 has its own, as part of the loads lie outside it.
    const std::array<Case, 3> cases = {{{2, 3, 2016257966959760447u, 15703185986731550327u},
                                        {4, 5, 13176759289989728111u, 9930290115134879359u},
                                        {9, 9, 13176759289989728111u, 9930290115134879359u}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rungs << " x " << c.columns);
        placePowerCycleCells();
        // Loads go to rest before the reset values are saved, so that a frame left over from the
        // last run is not what gets saved for this one.
        RESETLOADSTATUSTOOFF(c.rungs, c.columns);
        REMOVEINVALIDSOUNDEFFECTASSIGNMENT(c.rungs, c.columns);
        SETLADINDEXRESETVALUES();
        SETALLINITIALMAPVALUES(0);
        SETALLTESTPOINTPTRS();
        BUILDALLCIRCUITRUNARRAYS();
        EXPECT_EQ(digestOfPowerCycleState(), c.afterPowerOn);
        stepTheCircuit();
        // The saved values go back first and the loads are put at rest after that, so the reset
        // has the last word on a load's frame and status.
        RESETLADINDEXRESETVALUES();
        RESETLOADSTATUSTOOFF(c.rungs, c.columns);
        EXPECT_EQ(digestOfPowerCycleState(), c.afterPowerOff);

        // Places the cells anew so that the combined walks start from the same state as the
        // separate passes; the same two digests then show that both ways end alike.
        placePowerCycleCells();
        PREPARECELLSFORPOWERON(c.rungs, c.columns);
        EXPECT_EQ(digestOfPowerCycleState(), c.afterPowerOn);
        stepTheCircuit();
        RESTORECELLSAFTERPOWEROFF(c.rungs, c.columns);
        EXPECT_EQ(digestOfPowerCycleState(), c.afterPowerOff);
    }
}

} // namespace

} // namespace circuit_runs_test
