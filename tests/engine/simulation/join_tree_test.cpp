// The join tree's kept copy: a first tree made for one bit serves another bit
// only where that bit lies on exactly the same units, and as it was made.

#include "engine/simulation/flow_map.h"
#include "engine/simulation/join_tree.h"
#include "tests/support/flow_fixture.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace flow_testing;
using tr10::sim::JoinTree;

constexpr size_t kMostUnits = 1000;

size_t offsetOf(Unit unit) { return tr10::sim::flowMaps().tests.offset(unit.first, unit.second); }

void setBits(Unit unit, uint32_t bits) {
    tr10::state::MapGrid<uint32_t>& tests = tr10::sim::flowMaps().tests;
    tests.set(unit.first, unit.second, tests.get(unit.first, unit.second) | bits);
}

TEST(JoinTree, AKeptFirstTreeServesOnlyTheBitsOnTheSameUnits) {
    ASSERT_EQ(LIBMAIN(0, 1, 0), 1);
    // A line with a branch down from its fourth unit; bits 1 and 2 on all of
    // it, bit 3 on the line alone.
    loadMapPicture({"#######", "...#...", "...#..."});
    for (int32_t column = 1; column <= 7; ++column) setBits({1, column}, 0b1110);
    for (int32_t row = 2; row <= 3; ++row) setBits({row, 4}, 0b0110);
    tr10::state::FlowMapState& maps = tr10::sim::flowMaps();
    const size_t root = offsetOf({1, 1});
    JoinTree::forgetKept(maps);
    {
        JoinTree first(maps, 1u << 1, root, kMostUnits, JoinTree::Kept::TakeOrKeep);
        ASSERT_EQ(first.size(), 9u);
        // Cut away in the first tree; the kept copy stays as it was made.
        ASSERT_TRUE(first.removeBranch(offsetOf({1, 4}), offsetOf({2, 4}), {offsetOf({2, 4}), offsetOf({3, 4})}));
    }
    const struct {
        int32_t bit;
        size_t units;
        bool branchJoinsRoot;
    } cases[] = {{2, 9, true}, {3, 7, false}};
    for (const auto& expected : cases) {
        const JoinTree tree(maps, 1u << expected.bit, root, kMostUnits, JoinTree::Kept::TakeOrKeep);
        EXPECT_EQ(tree.size(), expected.units) << "bit " << expected.bit;
        EXPECT_EQ(tree.joinsTargetWithout(offsetOf({1, 6}), offsetOf({3, 4}), {root}), expected.branchJoinsRoot)
            << "bit " << expected.bit;
    }
}

} // namespace
