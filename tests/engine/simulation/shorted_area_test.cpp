// The shorted-area highlight on small wired diagrams: what stays of the
// shorted sources' power, which branches are cut, and the common points.

#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace flow_testing;

constexpr int32_t kTwoWireSupply = 1;
constexpr int32_t kSecondaryType4 = 4;
constexpr int32_t kLoad = 7;

// The conducting units within rows and columns (both ends included).
Units conductingUnitsIn(Unit topLeft, Unit bottomRight) {
    Units units;
    for (const Unit& unit : conductingUnits()) {
        if (unit.first >= topLeft.first && unit.first <= bottomRight.first && unit.second >= topLeft.second &&
            unit.second <= bottomRight.second) {
            units.insert(unit);
        }
    }
    return units;
}

bool includes(const Units& all, const Units& part) {
    return std::includes(all.begin(), all.end(), part.begin(), part.end());
}
bool meets(const Units& a, const Units& b) {
    return std::any_of(a.begin(), a.end(), [&](const Unit& unit) { return b.count(unit) != 0; });
}

// Rung 1 wires a two-wire supply's terminals together (a short); an open
// wire hangs from column line 2 (map column 11) down to rung line 2. Rung 3
// holds a second supply across a load, and rungs 3 and 4 a transformer's
// secondaries of their own.
class ShortedSupply : public ::testing::Test {
protected:
    void SetUp() override {
        makeDiagram(4, 5);
        SIZEPOWERPOINTARRAY(9);
        placeTerminal(1, kTwoWireSupply, 1, 1, 1);
        placeCell({.rung = 1, .column = 2});
        placeCell({.rung = 1, .column = 3});
        placeTerminal(2, kTwoWireSupply, 1, 1, 4);
        placeCell({.rung = 2, .side = 0, .column = 2});  // the branch
        // The unplaced third entry keeps a unit that lies on the branch.
        PowerPoint third{};
        third.kind = kTwoWireSupply;
        third.entryNumber = 3;
        LADDERTOMAPPOS(1, 2, 0, 2, &third.mapRow, &third.mapColumn);
        SETPOWERPOINTSTRUCTURE(3, &third);

        placeTerminal(4, kTwoWireSupply, 3, 1, 1);
        placeCell({.rung = 3, .column = 2, .symbolPointer = kLoad, .mapValue = 0});
        placeTerminal(5, kTwoWireSupply, 3, 1, 3);
        placeTerminal(7, kSecondaryType4, 3, 1, 5);
        placeTerminal(9, kSecondaryType4, 4, 1, 5);
        buildMap();
        floodTerminals();  // the test array at the trip
    }
};

TEST_F(ShortedSupply, ThePathKeepsBothBitsAndTheBranchAndOtherSourcesLoseTheirs) {
    const Units path = conductingUnitsIn({8, 1}, {8, 42});
    const Units branch = conductingUnitsIn({9, 11}, {16, 11});
    ASSERT_FALSE(branch.empty());
    ASSERT_TRUE(includes(unitsWithBit(1), branch)) << "the branch carried the short before";
    ASSERT_FALSE(unitsWithBit(4).empty());

    HIGHLIGHTSHORTEDAREA();

    for (int32_t bit : {1, 2}) {
        EXPECT_EQ(unitsWithBit(bit), path) << "bit " << bit;
        EXPECT_FALSE(meets(unitsWithBit(bit), branch)) << "bit " << bit;
    }
    for (int32_t bit : {0, 3, 4, 5, 7, 9}) EXPECT_TRUE(unitsWithBit(bit).empty()) << "bit " << bit;
}

TEST_F(ShortedSupply, WithoutAShortTheTestArrayIsLeftEmpty) {
    placeCell({.rung = 1, .column = 3, .symbolPointer = kLoad, .mapValue = 0});
    buildMap();
    floodTerminals();
    ASSERT_EQ(ISCIRCUITSHORTED(), 0);

    HIGHLIGHTSHORTEDAREA();

    for (int32_t bit = 0; bit <= 31; ++bit) EXPECT_TRUE(unitsWithBit(bit).empty()) << "bit " << bit;
}

TEST(ShortedArea, ABranchFromTheBottomUsedRungsLineIsNotCut) {
    // The short lies on rung 2, the bottom used rung; the branch rises from it
    // to an empty rung line 1.
    makeDiagram(2, 4);
    SIZEPOWERPOINTARRAY(3);
    placeTerminal(1, kTwoWireSupply, 2, 1, 1);
    placeCell({.rung = 2, .column = 2});
    placeTerminal(2, kTwoWireSupply, 2, 1, 3);
    placeCell({.rung = 2, .side = 0, .column = 2});
    buildMap();
    floodTerminals();

    HIGHLIGHTSHORTEDAREA();

    const Units wired = conductingUnits();
    EXPECT_EQ(unitsWithBit(1), wired);
    EXPECT_EQ(unitsWithBit(2), wired);
}

TEST(ShortedArea, CommonPointsJoinTheShortedTerminalsNetworks) {
    // Two wires on one rung, apart, each with one member of a common-point
    // group and one terminal of the supply.
    makeDiagram(1, 5);
    SIZEPOWERPOINTARRAY(3);
    placeTerminal(1, kTwoWireSupply, 1, 1, 1);
    placeCell({.rung = 1, .column = 2});
    placeCell({.rung = 1, .column = 4});
    placeTerminal(2, kTwoWireSupply, 1, 1, 5);
    // A second group has a member in the empty cell between, which cannot
    // take power and is passed over.
    SIZECOMMONPOINTARRAY(4, 0);
    SIZECOMMONPOINTPTRARRAY(2, 0);
    const int32_t memberColumns[] = {0, 2, 4, 2, 3};
    for (int32_t member = 1; member <= 4; ++member) {
        const CommonPoint point{1, 1, memberColumns[member]};
        SETCOMMONPOINTSTRUCTURE(member, &point);
    }
    const CommonPointPtrs groups[] = {{0, 0}, {1, 2}, {3, 4}};
    for (int32_t group = 1; group <= 2; ++group) SETCOMMONPOINTPTRSTRUCTURE(group, &groups[group]);
    buildMap();
    floodTerminals();
    // What the join of the common points left at the trip.
    const Unit first = partUnit(1, 1, 1, 1);
    const Unit second = partUnit(1, 1, 1, 5);
    FLOWPOWERINMAP(2, first.first, first.second);
    FLOWPOWERINMAP(1, second.first, second.second);

    HIGHLIGHTSHORTEDAREA();

    const Units wired = conductingUnits();
    EXPECT_EQ(unitsWithBit(1), wired);
    EXPECT_EQ(unitsWithBit(2), wired);
}

} // namespace
