// The paths through multi-wire symbols, seen as which of a cell's six
// terminals power reaches from each of them.

#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

using namespace flow_testing;

// Puts one multi-wire symbol in the middle cell of a small diagram, sends power into each of its
// six terminals in turn and writes down which terminals it reaches, so that a whole path layout is
// compared as one string. The static tests check the map as buildMap makes it from kind, words,
// frame, fault code and rotation. The matrix test looks at single map units instead. The dynamic
// tests build the cell first and then change its paths in the finished map through switchCell, so
// buildCell has to come before any switching or tracing.
constexpr int32_t kSymbol = 7;
constexpr int32_t kRung = 2;
constexpr int32_t kSide = 1;
constexpr int32_t kColumn = 2;

// The path table fills this by position, so the order of the fields is part of the table: {3, {},
// 1, 0, 1} is kind 3 with no words set, frame 1, no fault and rotation 1.
struct MultiWire {
    int32_t kind;
    std::array<int32_t, 3> words{};
    int32_t frame = 0;
    int32_t faultCode = 0;
    int32_t rotation = 0;
};

// One multi-wire symbol with all six terminals: its four corner stubs
// (shortened, so they stay inside the cell) and both lines.
void buildCell(const MultiWire& symbol) {
    makeDiagram(3, 3);
    placeSymbol(kSymbol, symbol.words[0], symbol.words[1], symbol.words[2]);
    placeCell({.rung = kRung, .side = kSide, .column = kColumn, .symbolPointer = kSymbol, .mapValue = symbol.kind,
               .stubs = 0xFF, .rotation = symbol.rotation, .frame = symbol.frame, .faultCode = symbol.faultCode});
    buildMap();
}

// The unit of terminal t: its stub, or the line end beyond a line stub that
// is a crossing.
Unit terminalUnit(int32_t terminal) {
    // Terminals count from 1, so entry 0 is only a filler. The line terminals 5 and 6 start at
    // parts 12 and 13.
    constexpr std::array<int32_t, 7> kStubParts = {0, 14, 15, 16, 17, 12, 13};
    const Unit stub = partUnit(kStubParts[static_cast<size_t>(terminal)], kRung, kSide, kColumn);
    // The corner terminals 1 to 4 keep their stub whatever its value; just the two line terminals
    // have a line end to move on to.
    if (terminal < 5 || GETFLOWMAPFLAGVALUE(stub.first, stub.second) != 255) return stub;
    return partUnit(terminal == 5 ? 7 : 8, kRung, kSide, kColumn);
}

// The terminals that are joined, as groups of digits: "15 2 36 4".
std::string connections() {
    std::set<std::string> groups;
    for (int32_t terminal = 1; terminal <= 6; ++terminal) {
        // Without this reset the power of the terminal before would still be marked, and separate
        // groups would run together.
        RESETFLOWMAPTESTARRAY();
        const Unit start = terminalUnit(terminal);
        FLOWPOWERINMAP(1, start.first, start.second);
        std::array<int32_t, 7> words{};
        GETPOWERFLOWFLAGS(kRung, kSide, kColumn, words.data());
        std::string group;
        for (int32_t reached = 1; reached <= 6; ++reached) {
            if (words[static_cast<size_t>(reached)] & 2) group += static_cast<char>('0' + reached);
        }
        // Joined terminals yield the same digits from each start, and the set keeps them once and
        // in order: with 3 and 5 joined, both starts give "35" and the result reads "1 2 35 4 6".
        // A terminal for which no word is marked, not even its own, is entered alone so that it
        // does not drop out of the string.
        groups.insert(group.empty() ? std::string(1, static_cast<char>('0' + terminal)) : group);
    }
    std::string joined;
    for (const std::string& group : groups) joined += (joined.empty() ? "" : " ") + group;
    return joined;
}

struct PathCase {
    const char* name;
    MultiWire symbol;
    const char* joined;
};

class StaticPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(StaticPaths, JoinTheTerminalsOfTheKindInItsPresentState) {
    buildCell(GetParam().symbol);
    EXPECT_EQ(connections(), GetParam().joined);
}

constexpr int32_t kShorted = 7;
// Each word of this kind is a net in which bit t stands for terminal t: 38 = 2 + 4 + 32 joins 1, 2
// and 5. The nets 66 (1 and 6) and 40 (3 and 5) have no terminal in common, yet meet in the map
// and come out as 1356.
constexpr int32_t kMatrix = 254;

// In the second word, bit 0 gives a contact at rest its operated paths, and bit 1 makes kind 9 a
// crossed switch, on which bit 0 has no effect. The half turn exchanges 5 with 6 and 3 with 2, so
// the operated path 35 becomes 26 while 56 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StaticPaths,
    ::testing::Values(
        PathCase{"LoadAtRest", {2}, "1 2 3 4 5 6"},
        PathCase{"LoadShorted", {2, {}, 0, kShorted}, "125 3 4 6"},
        PathCase{"ChangeOverAtRest", {3}, "1 2 3 4 56"},
        PathCase{"ChangeOverOperated", {3, {}, 1}, "1 2 35 4 6"},
        PathCase{"InvertedChangeOverAtRest", {3, {0, 1, 0}, 0}, "1 2 35 4 6"},
        PathCase{"InvertedChangeOverOperated", {3, {0, 1, 0}, 1}, "1 2 3 4 56"},
        PathCase{"SecondChangeOverKindOperated", {7, {}, 1}, "1 2 35 4 6"},
        PathCase{"HalfTurnedChangeOverAtRest", {3, {}, 0, 0, 1}, "1 2 3 4 56"},
        PathCase{"HalfTurnedChangeOverOperated", {3, {}, 1, 0, 1}, "1 26 3 4 5"},
        PathCase{"ThreeTerminalLoadShorted", {4, {}, 0, kShorted}, "156 2 3 4"},
        PathCase{"OtherThreeTerminalLoadShorted", {5, {}, 0, kShorted}, "156 2 3 4"},
        PathCase{"FourTerminalLoadShorted", {6, {}, 0, kShorted}, "1256 3 4"},
        PathCase{"FourTerminalLoadWithSeparateCornersShorted", {8, {}, 0, kShorted}, "1 2 3 4 56"},
        PathCase{"TwoPoleContactAtRest", {9}, "1 2 3 4 5 6"},
        PathCase{"TwoPoleContactOperated", {9, {}, 1}, "1 24 3 56"},
        PathCase{"InvertedTwoPoleContactAtRest", {9, {0, 1, 0}}, "1 24 3 56"},
        PathCase{"CrossedSwitchAtRest", {9, {0, 2, 0}}, "13 24 56"},
        PathCase{"CrossedSwitchOperatedCrossesWithoutJoining", {9, {0, 2, 0}, 1}, "1236 45"},
        PathCase{"CrossedSwitchIsNeverInverted", {9, {0, 3, 0}}, "13 24 56"},
        PathCase{"TwoPoleChangeOverAtRest", {10}, "15 2 36 4"},
        PathCase{"TwoPoleChangeOverOperated", {10, {}, 1}, "1 25 3 46"},
        PathCase{"ThreePoleContactAtRest", {11}, "1 2 3 4 5 6"},
        PathCase{"ThreePoleContactOperatedByAnyFrame", {11, {}, 2}, "13 24 56"},
        PathCase{"LoadWithSeparateSecondTerminalsShorted", {12, {}, 0, kShorted}, "125 3 4 6"},
        PathCase{"MatrixNetWithTheLineTerminal", {kMatrix, {38, 0, 0}}, "125 3 4 6"},
        PathCase{"MatrixNetWithoutTheLineTerminal", {kMatrix, {6, 0, 0}}, "12 3 4 5 6"},
        PathCase{"MatrixNetsSharingUnitsJoin", {kMatrix, {66, 40, 0}}, "1356 2 4"},
        PathCase{"MatrixOfThreeNets", {kMatrix, {20, 96, 10}}, "13 24 56"},
        PathCase{"MatrixWordWithOneTerminal", {kMatrix, {2, 0, 0}}, "1 2 3 4 5 6"},
        PathCase{"UnknownKind", {13}, "1 2 3 4 5 6"}),
    [](const auto& info) { return std::string(info.param.name); });

// The units of the cell between its terminals.
Units innerUnits() {
    Units inner;
    for (int32_t x = 3; x <= 5; ++x) {
        for (int32_t y = 1; y <= 5; ++y) {
            const Unit unit = positionUnit(x, y, kRung, kSide, kColumn);
            if (GETFLOWMAPFLAGVALUE(unit.first, unit.second) != 0) inner.insert(unit);
        }
    }
    return inner;
}

TEST(MatrixPaths, AWordWithOneTerminalPlacesNothingAndAPathBesideALineStubCutsIt) {
    buildCell({kMatrix, {2, 0, 0}});
    EXPECT_TRUE(innerUnits().empty());
    const Unit leftTopStub = partUnit(12, kRung, kSide, kColumn);
    const Unit rightBottomStub = partUnit(13, kRung, kSide, kColumn);
    // 6 = 2 + 4 joins terminals 1 and 2 without 5, so the path between them cuts the left/top
    // stub, whose unit becomes 0. Below, 38 takes terminal 5 into the net and the stub stays.
    buildCell({kMatrix, {6, 0, 0}});
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(leftTopStub.first, leftTopStub.second), 0);
    buildCell({kMatrix, {38, 24, 0}});  // terminals 3 and 4 without 6 cut the right/bottom stub
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(leftTopStub.first, leftTopStub.second), 1);
    EXPECT_EQ(GETFLOWMAPFLAGVALUE(rightBottomStub.first, rightBottomStub.second), 0);
}

// Changes the paths in the map already built, without another buildMap. For a change-over, mode 0
// opens the old path and mode 1 closes the one that belongs to the state.
void switchCell(int32_t state, int32_t mode) {
    LadIndexCell cell{};
    GETLADINDEX(kRung, kSide, kColumn, &cell);
    SETMULTIWIREDYNAMICMAPVALUES(&cell, kRung, kSide, kColumn, state, mode);
}

TEST(DynamicPaths, AChangeOverBreaksBeforeItMakes) {
    buildCell({3});
    // Operating takes two calls: the first opens 56 and leaves all six terminals apart, the second
    // joins 35. If 35 closed first, 3, 5 and 6 would be connected for a moment.
    switchCell(1, 0);
    EXPECT_EQ(connections(), "1 2 3 4 5 6");
    switchCell(1, 1);
    EXPECT_EQ(connections(), "1 2 35 4 6");
    switchCell(0, 0);
    EXPECT_EQ(connections(), "1 2 3 4 5 6");
    switchCell(0, 1);
    EXPECT_EQ(connections(), "1 2 3 4 56");
}

TEST(DynamicPaths, LoadKindsFollowTheStateWhateverTheMode) {
    struct Case {
        int32_t kind;
        const char* shorted;
    };
    // State 1 has to join the same terminals as the shorted fault code does for these kinds in the
    // static table, and state 0 has to part them again.
    for (const Case& c : {Case{2, "125 3 4 6"}, Case{4, "156 2 3 4"}, Case{5, "156 2 3 4"}, Case{6, "1256 3 4"},
                          Case{8, "1 2 3 4 56"}, Case{12, "125 3 4 6"}}) {
        buildCell({c.kind});
        switchCell(1, 1);
        EXPECT_EQ(connections(), c.shorted) << c.kind;
        switchCell(0, 0);
        EXPECT_EQ(connections(), "1 2 3 4 5 6") << c.kind;
    }
}

} // namespace
