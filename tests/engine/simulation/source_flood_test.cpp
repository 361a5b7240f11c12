// Flooding all sources on small wired diagrams placed through the exports:
// supply terminals, common-point joins and transformers fed from their
// primaries, in bands of three rungs (a transformer's horizontal cells
// stacked down one column, wires on both sides).

#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace flow_testing;

using Cell = std::array<int32_t, 3>;  // rung, side, column

constexpr int32_t kCommonPointSymbol = 7;

// The power-point cells conduct through their centre, as their symbol's map value says.
void closeCell(const Cell& at) {
    LadIndexCell cell{};
    GETLADINDEX(at[0], at[1], at[2], &cell);
    cell.mapValue = 1;
    SETLADINDEX(at[0], at[1], at[2], &cell);
}

void placeSupply(int32_t kind, const std::vector<Cell>& terminals) {
    std::array<int32_t, 9> cells{};
    for (size_t k = 0; k < terminals.size(); ++k) {
        for (size_t field = 0; field < 3; ++field) cells[3 * k + field] = terminals[k][field];
    }
    ASSERT_EQ(SETPOWERPOINTS(kind, 1, -1, 0, cells.data(), 0, 1, nullptr, nullptr), 0);
    for (const Cell& terminal : terminals) closeCell(terminal);
}

// A transformer in the cells (rung .. rung + 2, 1, column).
void placeTransformer(int32_t type, int32_t rung, int32_t column, bool rotated = false) {
    int32_t firstRung = 0;
    int32_t firstColumn = 0;
    ASSERT_EQ(SETXFMR(type, 0, 1, rung, 0, column, 0, 0, &firstRung, &firstColumn), 0);
    ASSERT_EQ(firstRung, rung);
    ASSERT_EQ(firstColumn, column);
    if (rotated) ROTATEXFMR(rung + 1, 1, column);
}

void placeWires(int32_t firstRung, int32_t lastRung, int32_t column) {
    for (int32_t rung = firstRung; rung <= lastRung; ++rung) placeCell({.rung = rung, .column = column});
}

void floodAll() {
    buildMap();
    SETALLPOWERPOINTMAPPOSITIONS();
    FLOWMAPALLPOWERPOINTS();
}

// The bits (1..30) at the cell's symbol centre.
std::vector<int32_t> bitsAt(int32_t rung, int32_t column, int32_t side = 1) {
    const Unit unit = partUnit(1, rung, side, column);
    const uint32_t word = static_cast<uint32_t>(GETFLOWMAPTESTVALUE(unit.first, unit.second));
    std::vector<int32_t> bits;
    for (int32_t bit = 0; bit <= 31; ++bit) {
        if ((word >> bit) & 1u) bits.push_back(bit);
    }
    return bits;
}

using Bits = std::vector<int32_t>;

TEST(SourceFlood, WithoutSourcesTheTestArrayEndsEmpty) {
    makeDiagram(3, 4);
    placeWires(1, 3, 2);
    buildMap();
    const Unit unit = partUnit(1, 1, 1, 2);
    SETFLOWMAPTESTS(unit.first, unit.second, 0x7);
    SETALLPOWERPOINTMAPPOSITIONS();
    FLOWMAPALLPOWERPOINTS();
    EXPECT_TRUE(unitsWithBit(0).empty() && unitsWithBit(1).empty() && unitsWithBit(2).empty());
}

TEST(SourceFlood, ATwoWireSupplyFloodsItsTwoTerminalsOnly) {
    makeDiagram(4, 4);
    placeSupply(3, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}});
    placeSupply(1, {{4, 1, 1}, {4, 1, 4}});
    placeWires(4, 4, 2);
    placeCell({.rung = 4, .column = 3, .symbolPointer = 9, .mapValue = 0});  // an open contact between them
    buildMap();
    SETALLPOWERPOINTMAPPOSITIONS();
    // The unplaced third entry keeps a unit on the wire: it is never flooded from there.
    PowerPoint third{};
    GETPOWERPOINTSTRUCTURE(6, &third);
    ASSERT_EQ(third.placed, 0);
    const Unit wire = partUnit(1, 4, 1, 2);
    third.mapRow = wire.first;
    third.mapColumn = wire.second;
    SETPOWERPOINTSTRUCTURE(6, &third);
    FLOWMAPALLPOWERPOINTS();
    EXPECT_EQ(bitsAt(4, 2), (Bits{4}));
    EXPECT_EQ(bitsAt(4, 4), (Bits{5}));
    EXPECT_TRUE(unitsWithBit(6).empty());
    EXPECT_EQ(bitsAt(2, 1), (Bits{2}));
}

TEST(SourceFlood, CommonPointsJoinNetworksAndFeedOneReachedOnlyThroughThem) {
    makeDiagram(5, 3);
    SETLADSYMBOLCLASS(kCommonPointSymbol, 6);
    placeSupply(1, {{1, 1, 1}, {2, 1, 1}});
    placeSupply(1, {{5, 1, 1}, {4, 1, 1}});
    const std::vector<Cell> members = {{1, 1, 3}, {3, 1, 1}, {5, 1, 3}};
    SIZECOMMONPOINTARRAY(static_cast<int32_t>(members.size()), 0);
    for (size_t k = 0; k < members.size(); ++k) {
        const auto [rung, side, column] = members[k];
        placeCell({.rung = rung, .side = side, .column = column, .symbolPointer = kCommonPointSymbol});
        SETLADINDEXASSIGNMENTPTR(rung, side, column, 1);
        const CommonPoint member{rung, side, column};
        SETCOMMONPOINTSTRUCTURE(static_cast<int32_t>(k) + 1, &member);
    }
    SORTCOMMONPOINTS();
    placeWires(1, 1, 2);
    placeWires(3, 3, 2);
    placeWires(5, 5, 2);
    floodAll();
    for (int32_t rung : {1, 3, 5}) EXPECT_EQ(bitsAt(rung, 2), (Bits{1, 4})) << "rung " << rung;
    EXPECT_EQ(bitsAt(2, 1), (Bits{2}));

    // The joins on their own, over the terminals' floods.
    RESETFLOWMAPTESTARRAY();
    floodTerminals();
    EXPECT_EQ(bitsAt(3, 2), Bits{});
    FLOWMAPALLCOMMONPOINTS();
    for (int32_t rung : {1, 3, 5}) EXPECT_EQ(bitsAt(rung, 2), (Bits{1, 4})) << "rung " << rung;
}

// A supply's terminals in column 1 of rungs 1..3 (or column 5 when the
// transformer is rotated), wires to a transformer in column 3, wires beyond.
struct FeedCase {
    const char* name;
    int32_t type;
    std::vector<std::pair<int32_t, std::vector<Cell>>> supplies;  // kind, terminals
    bool rotated;
    bool disabled;
    std::array<Bits, 3> secondaryBits;  // on the wires beyond, rungs 1..3
};

void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.name; }

class TransformerFeed : public ::testing::TestWithParam<FeedCase> {};

TEST_P(TransformerFeed, FloodsTheSecondariesOnlyWhenItsPrimaryIsFed) {
    const FeedCase& c = GetParam();
    makeDiagram(6, 5);
    placeTransformer(c.type, 1, 3, c.rotated);
    if (c.disabled) {
        Xfmr record{};
        ACCESSXFMRSTRUCTURE(1, &record, 0);
        record.enabled = 0;
        ACCESSXFMRSTRUCTURE(1, &record, 1);
    }
    for (const auto& [kind, terminals] : c.supplies) placeSupply(kind, terminals);
    const int32_t fedSide = c.rotated ? 4 : 2;
    const int32_t secondarySide = c.rotated ? 2 : 4;
    placeWires(1, 3, fedSide);
    placeWires(1, 3, secondarySide);
    floodAll();
    for (int32_t rung = 1; rung <= 3; ++rung) {
        EXPECT_EQ(bitsAt(rung, secondarySide), c.secondaryBits[static_cast<size_t>(rung - 1)]) << "rung " << rung;
    }
}

const std::vector<Cell> kThreePhasesLeft = {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, TransformerFeed,
    ::testing::Values(
        FeedCase{"type6_threePhases", 6, {{3, kThreePhasesLeft}}, false, false, {Bits{1}, Bits{2}, Bits{3}}},
        FeedCase{"type6_disabled", 6, {{3, kThreePhasesLeft}}, false, true, {Bits{}, Bits{}, Bits{}}},
        FeedCase{"type6_twoPhasesOnly", 6, {{3, {{1, 1, 1}, {2, 1, 1}, {6, 1, 1}}}}, false, false,
                 {Bits{}, Bits{}, Bits{}}},
        FeedCase{"type6_singlePhaseThreeWire", 6, {{2, kThreePhasesLeft}}, false, false, {Bits{}, Bits{}, Bits{}}},
        FeedCase{"type5_twoPhases", 5, {{3, kThreePhasesLeft}}, false, false, {Bits{1}, Bits{2}, Bits{3}}},
        FeedCase{"type4_firstAndThirdOnly", 4, {{3, kThreePhasesLeft}}, false, false, {Bits{1}, Bits{}, Bits{3}}},
        FeedCase{"type5_phasesOfTwoSets", 5, {{1, {{1, 1, 1}, {5, 1, 1}}}, {1, {{3, 1, 1}, {6, 1, 1}}}}, false,
                 false, {Bits{}, Bits{}, Bits{}}},
        FeedCase{"type5_rotatedFedFromTheRight", 5, {{1, {{1, 1, 5}, {3, 1, 5}}}}, true, false,
                 {Bits{1}, Bits{2}, Bits{3}}}),
    [](const ::testing::TestParamInfo<FeedCase>& info) { return std::string(info.param.name); });

// A transformer's vertical cells (2, 0, 2..4) hang from rung line 1, whose
// wire brings terminal 1 of a supply to the primary ends; an open contact in
// the wire leaves the last end to terminal 2 when it lies in column 3, or to
// nothing when it lies in column 4.
TEST(SourceFlood, OnePhaseTwiceNeverEnergisesASinglePhaseTransformer) {
    for (bool twoPhases : {false, true}) {
        makeDiagram(3, 5);
        int32_t rung = 0;
        int32_t column = 0;
        ASSERT_EQ(SETXFMR(5, 0, 1, 2, 1, 2, 0, 0, &rung, &column), 0);
        ASSERT_EQ(column, 2);
        placeSupply(1, {{1, 1, 1}, {1, 1, 5}});
        placeWires(1, 1, 2);
        placeWires(1, 1, twoPhases ? 4 : 3);
        placeCell({.rung = 1, .column = twoPhases ? 3 : 4, .symbolPointer = 9, .mapValue = 0});
        floodAll();
        const Unit primary = partUnit(7, 2, 0, 4);
        const Unit secondary = partUnit(8, 2, 0, 2);
        EXPECT_EQ(GETFLOWMAPTESTVALUE(primary.first, primary.second), twoPhases ? 1 << 5 : 1 << 4) << twoPhases;
        EXPECT_EQ(GETFLOWMAPTESTVALUE(secondary.first, secondary.second), twoPhases ? 1 << 1 : 0) << twoPhases;
    }
}

// A feeds B: the supply in column 1, A in column 3, B in column 5.
TEST(SourceFlood, ATransformerFedByAnotherIsFedWhateverTheTableOrder) {
    for (bool bFirst : {false, true}) {
        makeDiagram(3, 7);
        placeTransformer(6, 1, bFirst ? 5 : 3);
        placeTransformer(6, 1, bFirst ? 3 : 5);
        placeSupply(3, kThreePhasesLeft);
        for (int32_t wires : {2, 4, 6}) placeWires(1, 3, wires);
        floodAll();
        const int32_t firstBitOfB = bFirst ? 1 : 4;
        for (int32_t rung = 1; rung <= 3; ++rung) {
            EXPECT_EQ(bitsAt(rung, 6), (Bits{firstBitOfB + rung - 1})) << bFirst << ", rung " << rung;
        }
        // Each flood starts from nothing: with A disabled, B's power is gone.
        Xfmr a{};
        const int32_t indexOfA = bFirst ? 2 : 1;
        ACCESSXFMRSTRUCTURE(indexOfA, &a, 0);
        a.enabled = 0;
        ACCESSXFMRSTRUCTURE(indexOfA, &a, 1);
        FLOWMAPALLPOWERPOINTS();
        for (int32_t rung = 1; rung <= 3; ++rung) EXPECT_EQ(bitsAt(rung, 6), Bits{}) << bFirst << ", rung " << rung;
    }
}

} // namespace
