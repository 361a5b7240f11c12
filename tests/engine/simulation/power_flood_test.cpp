// The walks that flood, erase and reset power on pictured flow maps, their
// visiting order, and the source tests on test words and on a small diagram.

#include "engine/simulation/scan_line_walk.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace flow_testing;

// ---- Flood -------------------------------------------------------------------

struct FloodCase {
    // Becomes the name of the generated test, so it must be unique and made of letters and digits.
    const char* name;
    Picture map;
    // Row, then column, both counted from 1.
    Unit start;
    Picture flooded;  // '*' where the bit ends up
};

class Flood : public ::testing::TestWithParam<FloodCase> {
protected:
    // A failed ASSERT in SetUp keeps the test body from running on a library that did not start.
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

TEST_P(Flood, MarksTheConnectedConductors) {
    loadMapPicture(GetParam().map);
    FLOWPOWERINMAP(3, GetParam().start.first, GetParam().start.second);
    // Unmarked units keep their map character in this picture, so the comparison also catches a
    // unit marked by mistake.
    EXPECT_EQ(bitPicture(3), GetParam().flooded);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, Flood,
    ::testing::Values(
        FloodCase{"StartWithoutConductorChangesNothing", {".....", ".###.", "....."}, {1, 1},
                  {".....", ".###.", "....."}},
        FloodCase{"StraightWirePassesOverACrossing",
                  {"..#..", "..#..", "##X##", "..#..", "..#.."},
                  {3, 1},
                  {"..#..", "..#..", "**X**", "..#..", "..#.."}},
        FloodCase{"CrossingWireIsNotEntered",
                  {"..#..", "..#..", "##X##", "..#..", "..#.."},
                  {5, 3},
                  {"..*..", "..*..", "##X##", "..*..", "..*.."}},
        FloodCase{"BranchesAndLoopsAreFollowed",
                  {"#####", "#...#", "#.#.#", "###..", "..#.."},
                  {5, 3},
                  {"*****", "*...*", "*.*.*", "***..", "..*.."}},
        FloodCase{"TheEdgesOfTheMapAreConductorsLikeAnyOther",
                  {"####", "#..#", "####"},
                  {2, 4},
                  {"****", "*..*", "****"}},
        FloodCase{"TheUnitPastACrossingIsTakenWithoutTest", {"...", "#X.", "..."}, {2, 1}, {"...", "*X*", "..."}},
        FloodCase{"ACrossingOnTheEdgeEndsTheScan", {"###X"}, {1, 1}, {"***X"}},
        // Where the walk's order decides what is marked.
        FloodCase{"ACrossingPastACrossingIsTakenAsItIs", {"#XX#", "##X."}, {2, 1}, {"*X**", "**X*"}},
        FloodCase{"AStartOnACrossingSpreadsToItsNeighbours", {"##", "X#", ".#"}, {2, 1}, {"**", "**", ".*"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Walks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }

    // Sets the words of row 1, column by column.
    static void setWords(const std::vector<int32_t>& words) {
        // The vector counts from 0, the map from 1.
        for (size_t k = 0; k < words.size(); ++k) SETFLOWMAPTESTS(1, static_cast<int32_t>(k) + 1, words[k]);
    }
    static std::vector<int32_t> words(int32_t count) {
        std::vector<int32_t> found;
        for (int32_t column = 1; column <= count; ++column) found.push_back(GETFLOWMAPTESTVALUE(1, column));
        return found;
    }
};

TEST_F(Walks, AFloodStartedOnAMarkedUnitStillSpreads) {
    loadMapPicture({"#####"});
    // This is the very bit that flood 5 sets, so the walk may not take a marked start as a sign
    // that its work is done.
    SETFLOWMAPTESTS(1, 3, 1 << 5);
    FLOWPOWERINMAP(5, 1, 3);
    EXPECT_EQ(bitPicture(5), Picture{"*****"});
}

TEST_F(Walks, TwoFloodsLeaveBothBits) {
    loadMapPicture({"#####"});
    FLOWPOWERINMAP(1, 1, 1);
    FLOWPOWERINMAP(4, 1, 5);
    // Bits 1 and 4 together: 2 + 16 = 18 in each unit, so the second flood adds to the words and
    // does not replace them.
    EXPECT_EQ(words(5), std::vector<int32_t>(5, 0b10010));
}

TEST_F(Walks, EraseFollowsConductorsAsFarAsTheyCarryPower) {
    // Two different things can stop the walk: column 4 has a conductor but an empty word, column 8
    // has a word but no conductor.
    loadMapPicture({"#######.#"});
    const std::vector<int32_t> powered = {18, 18, 18, 0, 2, 2, 2, 2, 2};
    setWords(powered);
    // With -1 the whole word is cleared. From column 2 the walk takes columns 1 to 3 and halts at
    // the empty word in column 4.
    ERASEPOWERINMAP(-1, 1, 2);
    EXPECT_EQ(words(9), (std::vector<int32_t>{0, 0, 0, 0, 2, 2, 2, 2, 2}));

    setWords(powered);
    // With a point number only that point's bit goes: 18 without bit 1 leaves 16.
    ERASEPOWERINMAP(1, 1, 2);
    EXPECT_EQ(words(9), (std::vector<int32_t>{16, 16, 16, 0, 2, 2, 2, 2, 2}));

    setWords(powered);
    ERASEPOWERINMAP(-1, 1, 4);  // the start is cleared whatever it holds, then both sides
    // To the right, columns 5 to 7 are cleared and the missing conductor in column 8 ends the
    // walk, so the last two words survive.
    EXPECT_EQ(words(9), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 2, 2}));
}

TEST_F(Walks, ResetFollowsTheBitAndLeavesOtherBits) {
    // Unlike erasing, resetting ignores the conductors: column 3 is a gap in the map but carries
    // bit 4, so the walk passes it. Column 6 lacks the bit and shields column 7. Bit 7 stays,
    // turning 0x90 into 0x80.
    loadMapPicture({"##.##.#"});
    const std::vector<int32_t> powered = {0x90, 0x10, 0x10, 0x90, 0x10, 0, 0x10};
    setWords(powered);
    RESETPOWERINMAP(4, 1, 1);
    EXPECT_EQ(words(7), (std::vector<int32_t>{0x80, 0, 0, 0x80, 0, 0, 0x10}));

    setWords(powered);
    RESETPOWERINMAP(4, 1, 6);  // no bit at the start: nothing
    EXPECT_EQ(words(7), powered);
}

// The units a flood marks, in order.
struct Recorder {
    std::vector<Unit>* marked;
    const tr10::state::MapGrid<uint32_t>* grid;
    void operator()(size_t offset) const {
        // The walk reports a plain offset into the grid, which the grid turns back into row and
        // column.
        const tr10::state::MapUnit unit = grid->unitAt(offset);
        marked->push_back({unit.row, unit.column});
    }
};

std::vector<Unit> markingOrder(const Picture& map, Unit start) {
    loadMapPicture(map);
    std::vector<Unit> marked;
    tr10::state::FlowMapState& maps = tr10::sim::flowMaps();
    // Runs the walk template directly, with the recorder in the place of the marking action, since
    // the exported flood calls show only the end result and not the order.
    tr10::sim::ScanLineWalk<true, true, Recorder>(maps, 2, Recorder{&marked, &maps.tests})
        .run({start.first, start.second});
    return marked;
}

TEST_F(Walks, TheLastPushedScanRunsFirst) {
    // From the start: down, up, right, left.
    EXPECT_EQ(markingOrder({"..#..", "..#..", "#####", "..#..", "..#.."}, {3, 3}),
              (std::vector<Unit>{{3, 3}, {4, 3}, {5, 3}, {2, 3}, {1, 3}, {3, 4}, {3, 5}, {3, 2}, {3, 1}}));
    // A vertical scan pushes left then right; the right branch runs first.
    EXPECT_EQ(markingOrder({"..#..", "..#..", "#####"}, {1, 3}),
              (std::vector<Unit>{{1, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 5}, {3, 2}, {3, 1}}));
    // A horizontal scan pushes up then down; the downward branch runs first.
    EXPECT_EQ(markingOrder({".#", "##", ".#"}, {2, 1}), (std::vector<Unit>{{2, 1}, {2, 2}, {3, 2}, {1, 2}}));
}

// ---- Source tests ----------------------------------------------------------------

TEST(SourceTests, TwoPointsNeedTwoDifferentSinglePhasesOfOneSet) {
    struct Case {
        int32_t a;
        int32_t b;
        int32_t result;
    };
    // Bits 1 to 3 form the first set, 4 to 6 the second, and so on up to 28 to 30. So 2 and 4
    // match, 2 and 32 lie in different sets, and 6 holds two phases at once and fails. Bit 0 is
    // ignored, which lets 3 pass as 2. In the last case the shared bit 32 spoils only its own set.
    for (const Case& c : {Case{2, 4, 1}, Case{2, 2, 0}, Case{2, 0, 0}, Case{0, 4, 0}, Case{6, 4, 0}, Case{2, 32, 0},
                          Case{8, 2, 1}, Case{16, 32, 1}, Case{3, 4, 1}, Case{1 << 28, 1 << 30, 1},
                          Case{2 | 32, 4 | 32, 1}}) {
        EXPECT_EQ(GET2PTPOWERSOURCERESULT(c.a, c.b), c.result) << c.a << " " << c.b;
    }
}

TEST(SourceTests, ThreePointsLookAtWholeSets) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    SIZEPOWERPOINTARRAY(9);
    // Three sets of three entries, whose bits are those of the entry numbers: entries 1 to 3 are
    // bits 1 to 3, entries 7 to 9 are bits 7 to 9.
    for (const auto& [first, kind] : {std::pair{1, 3}, std::pair{4, 1}, std::pair{7, 6}}) {
        for (int32_t entry = first; entry < first + 3; ++entry) {
            PowerPoint point{};
            point.kind = kind;
            SETPOWERPOINTSTRUCTURE(entry, &point);
        }
    }
    struct Case {
        const char* name;
        int32_t a;
        int32_t b;
        int32_t c;
        int32_t flag;
        int32_t result;
    };
    // With the flag set, 3 means a full set and 2 means two of its phases, and the set of kind 1
    // is passed over. Without it, any full set gives 1 and a partial one 0. A full later set wins
    // over a partial earlier one: bits 1 and 2 alone would give 2, but bits 7 to 9 make it 3.
    const Case cases[] = {
        {"TwoPhasesOfAThreePhaseSupply", 2, 4, 0, 1, 2},
        {"ThreePhasesSpreadOverTheWords", 2, 4, 8, 1, 3},
        {"ThreePhasesInOneWord", 14, 0, 0, 1, 3},
        {"TwoPointSupplyIsNoThreePhaseSet", 16, 32, 64, 1, 0},
        {"ThreePhaseSecondary", 0, 1 << 7, 1 << 8, 1, 2},
        {"LaterSetCompletes", 2 | (1 << 7), 4 | (1 << 8), 1 << 9, 1, 3},
        {"AnySetWithoutTheFlag", 16, 32, 64, 0, 1},
        {"TwoPointSupplyNeverCompletes", 16, 32, 0, 0, 0},
        {"TwoPhasesWithoutTheFlag", 2, 4, 0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GET3PTPOWERSOURCERESULT(c.a, c.b, c.c, c.flag), c.result) << c.name;
}

struct ShortCase {
    const char* name;
    CellSpec middle;
    // Entry 2 belongs to the same set as entry 1, entry 4 is the first of the second set.
    int32_t secondEntry;  // the power point at the right end of the rung
    int32_t shortedSet;
};

class Shorts : public ::testing::TestWithParam<ShortCase> {};

// Two power points at the ends of a rung with one cell between them, both
// flooded from their map units.
TEST_P(Shorts, AreFoundWhereOneTerminalCarriesAnotherOfItsSet) {
    const ShortCase& c = GetParam();
    makeDiagram(1, 3);
    // Room for two sets of three points.
    SIZEPOWERPOINTARRAY(6);
    placeTerminal(1, 1, 1, 1, 1);
    placeTerminal(c.secondEntry, 1, 1, 1, 3);
    CellSpec middle = c.middle;
    // The cases leave the column unset; the cell between the terminals is always column 2.
    middle.column = 2;
    placeCell(middle);
    // The map has to exist before the terminals can be flooded over it, and the short tests read
    // the words that the floods leave.
    buildMap();
    floodTerminals();
    // Gives the number of the shorted set, or 0 when there is none.
    EXPECT_EQ(ISCIRCUITSHORTED(), c.shortedSet);
    // A single point answers -1 when shorted, not the set number.
    const int32_t shorted = c.shortedSet == 1 ? -1 : 0;
    EXPECT_EQ(ISPOWERPOINTSHORTED(1, 1), shorted);
    EXPECT_EQ(ISPOWERPOINTSHORTED(1, 2), c.secondEntry == 2 ? shorted : 0);
    // The second set stays clear in every case, even where a wire joins its first point to set 1.
    EXPECT_EQ(ISPOWERPOINTSHORTED(2, 1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, Shorts,
    ::testing::Values(ShortCase{"WireJoinsTheTerminals", {}, 2, 1},
                      ShortCase{"LoadKeepsThemApart", {.symbolPointer = 7, .mapValue = 0}, 2, 0},
                      ShortCase{"ClosedContactJoinsThem", {.symbolPointer = 7, .mapValue = 1}, 2, 1},
                      ShortCase{"TwoSetsJoinedAreNoShort", {}, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
