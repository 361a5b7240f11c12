// Moving switches through the exports on a small powered ladder: the
// switches of a switch group together.

#include "tests/support/contact_ladder.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

using GroupAction = int32_t (*)(int32_t, int32_t*);

constexpr int32_t kLocked = 3;
// A value no action writes, so a unit that keeps it was not written.
constexpr int32_t kUntouched = 7;

// Switch group 1 of four members at column 1 of rungs 1 to 4, each rung
// ending in a lamp: an NC contact (no switch), an NC-only switch, an NO-only
// switch and a two-contact switch.
struct GroupLadder {
    static constexpr int32_t kGroup = 1;
    static constexpr int32_t kMembers = 4;

    GroupLadder() : run(fixture) {
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        const ContactSymbols symbols = addContactSymbols(fixture);
        placeSupplyRails(fixture);
        const std::array<int32_t, kMembers> memberSymbols = {symbols.ncContact, symbols.ncSwitch, symbols.noSwitch,
                                                              symbols.twoContactSwitch};
        for (int32_t rung = 1; rung <= kMembers; ++rung) {
            placeRung(fixture, rung, {cellOf(memberSymbols[static_cast<size_t>(rung - 1)]), cellOf(-1), cellOf(-1),
                                      cellOf(symbols.lamp)});
        }
        addSwitchGroup(kGroup, {{1, 1, 1, 23}, {2, 1, 1, 2}, {3, 1, 1, 3}, {4, 1, 1, 27}});
        run.powerOn();
    }

    std::array<int32_t, kMembers> frames() const {
        std::array<int32_t, kMembers> found{};
        for (int32_t rung = 1; rung <= kMembers; ++rung) found[static_cast<size_t>(rung - 1)] = frameOf(rung, 1, 1);
        return found;
    }
    // The units of the members with a unit of their own (all but the two-contact switch).
    std::array<int32_t, 3> units() const { return {symbolUnit(1, 1, 1), symbolUnit(2, 1, 1), symbolUnit(3, 1, 1)}; }
    void setAll(int32_t frame) const {
        for (int32_t rung = 1; rung <= kMembers; ++rung) {
            setFrame(rung, 1, 1, frame);
            setSymbolUnit(rung, 1, 1, kUntouched);
        }
    }

    DiagramFixture fixture;
    SimulationRun run;
};

struct GroupCase {
    std::string name;
    GroupAction action;
    int32_t startFrame;
    std::vector<int32_t> faultyRungs;
    int32_t result;
    int32_t moved;  // starting from 1
    std::array<int32_t, 4> frames;  // NC contact, NC-only, NO-only, two-contact switch
    std::array<int32_t, 3> units;
};

TEST(SwitchGroupActions, EachActionSetsTheSwitchesItMayMoveWhateverTheirFrame) {
    constexpr int32_t u = kUntouched;
    const std::vector<GroupCase> cases = {
        {"NC activation", ACTIVATEALLNCSWITCHESINSWITCHGROUP, 0, {}, -1, 3, {0, 1, 0, 1}, {u, 0, u}},
        {"NO activation", ACTIVATEALLNOSWITCHESINSWITCHGROUP, 0, {}, -1, 3, {0, 0, 1, 1}, {u, u, 1}},
        {"NC de-activation", DEACTIVATEALLNCSWITCHESINSWITCHGROUP, 1, {}, -1, 3, {1, 0, 1, 0}, {u, 1, u}},
        {"NO de-activation", DEACTIVATEALLNOSWITCHESINSWITCHGROUP, 1, {}, -1, 3, {1, 1, 0, 0}, {u, u, 0}},
        {"already in the target frame", ACTIVATEALLNCSWITCHESINSWITCHGROUP, 1, {}, -1, 3, {1, 1, 1, 1}, {u, 0, u}},
        {"faulty switches", ACTIVATEALLNOSWITCHESINSWITCHGROUP, 0, {3, 4}, 0, 1, {0, 0, 0, 0}, {u, u, u}},
    };
    for (const GroupCase& c : cases) {
        GroupLadder ladder;
        ladder.setAll(c.startFrame);
        for (int32_t rung : c.faultyRungs) SETLADINDEXDEFECTIVE(rung, 1, 1, kLocked);
        int32_t moved = 1;
        EXPECT_EQ(c.action(GroupLadder::kGroup, &moved), c.result) << c.name;
        EXPECT_EQ(moved, c.moved) << c.name;
        EXPECT_EQ(ladder.frames(), c.frames) << c.name;
        EXPECT_EQ(ladder.units(), c.units) << c.name;
    }
}

TEST(SwitchGroupActions, AGroupThatDoesNotExistMovesNothing) {
    GroupLadder ladder;
    for (int32_t group : {0, -1, 2}) {
        int32_t moved = 0;
        EXPECT_EQ(ACTIVATEALLNOSWITCHESINSWITCHGROUP(group, &moved), 0) << group;
        EXPECT_EQ(moved, 0) << group;
    }
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

} // namespace
