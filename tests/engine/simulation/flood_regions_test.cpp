// Floods over mixed flow maps (wires, crossings, gaps and stray units, some
// words carrying bits already, some units switched between floods) leave exactly the test words the unit-by-unit
// walk left, flooded one by one or several at once, and every writer of the
// flow map makes its regions be found again.

#include "engine/simulation/contact_actions.h"
#include "engine/simulation/flood_regions.h"
#include "engine/simulation/power_flood.h"
#include "engine/state/flow_map_state.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace flow_testing;

// A small fixed sequence of numbers, the same on every run.
class Numbers {
public:
    explicit Numbers(uint32_t seed) : m_state(seed) {}
    uint32_t below(uint32_t limit) {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % limit;
    }

private:
    uint32_t m_state;
};

struct MixedMap {
    const char* name;
    int32_t rows;
    int32_t columns;
    uint32_t seed;
    bool strayCrossings;   // crossings off the wires, which leave units past them that do not conduct
    uint32_t presetWords;  // units given a word with low bits before the floods
    uint64_t digest;       // of the test words after each flood, from the walk alone
    uint32_t unitsToggled = 0;  // units of the map toggled before each flood, between conducting and not
};

// Rung lines every fourth row and wires down every fifth column, joined or
// crossing where they meet, with gaps (none beside a meeting) and stray
// units between.
Picture mixedPicture(const MixedMap& map, Numbers& numbers) {
    Picture picture(static_cast<size_t>(map.rows), std::string(static_cast<size_t>(map.columns), '.'));
    for (int32_t row = 0; row < map.rows; ++row) {
        for (int32_t column = 0; column < map.columns; ++column) {
            const bool rung = row % 4 == 1;
            const bool down = column % 5 == 2;
            const bool besideMeeting = (rung && (column % 5 == 1 || column % 5 == 3)) ||
                                       (down && (row % 4 == 0 || row % 4 == 2));
            const uint32_t roll = numbers.below(100);
            char unit = '.';
            if (rung && down) unit = roll < 50 ? 'X' : '#';
            else if (rung || down) unit = roll < 90 || besideMeeting ? '#' : '.';
            else unit = roll < 8 ? '#' : roll < 11 && map.strayCrossings ? 'X' : '.';
            picture[static_cast<size_t>(row)][static_cast<size_t>(column)] = unit;
        }
    }
    return picture;
}

uint64_t mixWords(uint64_t digest, const MixedMap& map) {
    for (int32_t row = 1; row <= map.rows; ++row) {
        for (int32_t column = 1; column <= map.columns; ++column) {
            digest = (digest ^ static_cast<uint32_t>(GETFLOWMAPTESTVALUE(row, column))) * 1099511628211u;
        }
    }
    return digest;
}

class MixedMaps : public ::testing::TestWithParam<MixedMap> {
protected:
    void SetUp() override { ASSERT_EQ(LIBMAIN(0, 1, 0), 1); }
};

// Gives the map's preset words their low bits.
void presetWords(const MixedMap& map, Numbers& numbers) {
    // The numbers are drawn in a fixed order (word, column, row), the order the
    // digests were recorded in, never in an order left to the compiler.
    for (uint32_t k = 0; k < map.presetWords; ++k) {
        const auto word = static_cast<int32_t>(numbers.below(16));
        const int32_t column = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.columns)));
        const int32_t row = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.rows)));
        SETFLOWMAPTESTS(row, column, word);
    }
}

TEST_P(MixedMaps, FloodAsTheWalkFloods) {
    const MixedMap& map = GetParam();
    Numbers numbers(map.seed);
    loadMapPicture(mixedPicture(map, numbers));
    presetWords(map, numbers);
    // With units toggled, the regions are there from the start, so that every
    // flood after a toggle goes through regions brought up to date.
    if (map.unitsToggled > 0) tr10::sim::findFloodRegions(tr10::state::flowMaps());
    uint64_t digest = 14695981039346656037u;
    for (int32_t flood = 0; flood < 60; ++flood) {
        // Bits 1..12, each flooded again and again from other units.
        const auto bit = static_cast<int32_t>(1 + numbers.below(12));
        const int32_t column = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.columns)));
        const int32_t row = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.rows)));
        for (uint32_t k = 0; k < map.unitsToggled; ++k) {
            const int32_t toggledColumn = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.columns)));
            const int32_t toggledRow = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.rows)));
            SETFLOWMAPFLAG(toggledRow, toggledColumn, GETFLOWMAPFLAGVALUE(toggledRow, toggledColumn) == 0 ? 1 : 0);
        }
        FLOWPOWERINMAP(bit, row, column);
        digest = mixWords(digest, map);
    }
    EXPECT_EQ(digest, map.digest);
}

// Starts flooded together, pairs of them from one unit, leave the words that
// flooding them one after the other leaves, also as the exports gather them:
// on regions they share or not, with bits some words carry already and bits
// that come twice.
TEST_P(MixedMaps, StartsFloodedTogetherFloodAsOneAfterTheOther) {
    const MixedMap& map = GetParam();
    Numbers numbers(map.seed);
    loadMapPicture(mixedPicture(map, numbers));
    presetWords(map, numbers);
    tr10::state::FlowMapState& maps = tr10::state::flowMaps();
    tr10::sim::findFloodRegions(maps);
    std::vector<tr10::sim::FloodStart> starts;
    for (int32_t k = 0; k < 40; ++k) {
        const auto bit = static_cast<int32_t>(1 + numbers.below(12));
        const int32_t column = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.columns)));
        const int32_t row = 1 + static_cast<int32_t>(numbers.below(static_cast<uint32_t>(map.rows)));
        starts.push_back({bit, k % 2 == 1 ? starts.back().start : tr10::state::MapUnit{row, column}});
    }
    const auto before = std::as_const(maps.tests).units();
    for (const tr10::sim::FloodStart& from : starts) tr10::sim::floodPower(from.bit, from.start);
    const auto oneAfterTheOther = std::as_const(maps.tests).units();
    maps.tests.units() = before;
    tr10::sim::floodPower(starts);
    EXPECT_TRUE(std::as_const(maps.tests).units() == oneAfterTheOther);
    // Through the exports the floods wait for the next reader of the maps,
    // more of them than are made at once.
    maps.tests.units() = before;
    for (const tr10::sim::FloodStart& from : starts) FLOWPOWERINMAP(from.bit, from.start.row, from.start.column);
    EXPECT_TRUE(std::as_const(tr10::state::flowMaps().tests).units() == oneAfterTheOther);
}

INSTANTIATE_TEST_SUITE_P(Floods, MixedMaps,
                         ::testing::Values(MixedMap{"Clean", 41, 57, 7, false, 0, 17167802100746538709u},
                                           MixedMap{"CleanWide", 9, 200, 11, false, 0, 1918934167448873797u},
                                           MixedMap{"CleanTall", 160, 13, 12, false, 0, 5763099294564761029u},
                                           MixedMap{"StrayCrossings", 41, 57, 13, true, 0, 7518433946504527305u},
                                           MixedMap{"SomeWordsCarryBits", 41, 57, 8, false, 30, 9311221770920219121u},
                                           MixedMap{"ManyWordsCarryBits", 60, 60, 9, true, 400, 18398242469684078863u},
                                           MixedMap{"UnitsToggled", 41, 57, 14, true, 0, 16250088381196758353u, 3},
                                           MixedMap{"UnitsToggledTall", 160, 13, 15, false, 20, 12486912506725117397u, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Writers of the flow map ---------------------------------------------------

struct MapWriter {
    const char* name;
    void (*write)();
};

class MapWriters : public ::testing::TestWithParam<MapWriter> {};

// A three-cell rung wire whose regions are found; then one writer writes the
// map, and the regions no longer count as those of the map.
TEST_P(MapWriters, MakeTheRegionsBeFoundAgain) {
    makeDiagram(2, 3);
    for (int32_t column = 1; column <= 3; ++column) placeCell({1, 1, column});
    buildMap();
    tr10::state::FlowMapState& maps = tr10::state::flowMaps();
    tr10::sim::findFloodRegions(maps);
    ASSERT_EQ(maps.floodRegions.mapChanges, maps.flowMap.changes());
    GetParam().write();
    EXPECT_NE(maps.floodRegions.mapChanges, maps.flowMap.changes());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, MapWriters,
    ::testing::Values(MapWriter{"SettingAUnit", [] { SETFLOWMAPFLAG(8, 8, 0); }},
                      MapWriter{"SwitchingAContact",
                                [] {
                                    SETGLBPOWERSWITCH(1);
                                    tr10::sim::switchContactUnit(1, 1, 2, tr10::sim::ContactMove::ActivateNc);
                                }},
                      MapWriter{"ResettingTheMap", [] { RESETFLOWMAPARRAY(); }},
                      MapWriter{"ErasingTheMap", [] { ERASEFLOWMAPARRAY(); }},
                      MapWriter{"BuildingTheMap", [] { SETMAPDLL(0); }},
                      MapWriter{"NumberingTheWires", [] { GENERATEWIRENUMBERS(1, "W", "", "", 2, 1, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Regions found before a gap opened in the wire would flood past it.
TEST(MapWriters, AFloodAfterAWriteStopsAtTheNewGap) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    loadMapPicture({"#######", ".......", "#######"});
    tr10::sim::findFloodRegions(tr10::state::flowMaps());
    SETFLOWMAPFLAG(1, 4, 0);
    FLOWPOWERINMAP(3, 1, 1);
    EXPECT_EQ(bitPicture(3), (Picture{"***.###", ".......", "#######"}));
}

// A wire down a tall map crosses a line at each of many rows; a gap opened
// and closed in the wire, far down, takes the flood with it.
TEST(MapWriters, FloodsDownALongWireOverCrossingsFollowEachChange) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    constexpr int32_t kRows = 200;
    Picture picture(kRows, "..#..");
    for (int32_t row = 5; row < kRows; row += 3) picture[static_cast<size_t>(row - 1)] = "##X##";
    loadMapPicture(picture);
    tr10::sim::findFloodRegions(tr10::state::flowMaps());
    const auto reachedRows = [] {
        tr10::state::flowMaps().tests.clear();
        FLOWPOWERINMAP(3, 1, 3);
        int32_t reached = 0;
        for (int32_t row = 1; row <= kRows; ++row) reached += (GETFLOWMAPTESTVALUE(row, 3) >> 3) & 1;
        return reached;
    };
    const auto crossingsAbove = [](int32_t row) { return (row - 6) / 3 + 1; };
    EXPECT_EQ(reachedRows(), kRows - crossingsAbove(kRows));
    for (const int32_t gap : {64, 130, 190}) {
        SCOPED_TRACE(gap);
        SETFLOWMAPFLAG(gap, 3, 0);
        EXPECT_EQ(reachedRows(), gap - 1 - crossingsAbove(gap));
        SETFLOWMAPFLAG(gap, 3, 1);
        EXPECT_EQ(reachedRows(), kRows - crossingsAbove(kRows));
    }
}

} // namespace
