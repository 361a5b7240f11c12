// Moving switches through the exports on a small powered ladder: the
// switches of a switch group together, a load's reaction switches after
// their delays, and the load switch sweeps.

#include "engine/render/status_overlays.h"
#include "tests/support/contact_ladder.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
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

// A horn (1, 1, 3), the load, alone on rung 1, with three reaction switches
// of its own on the rungs below, each with a lamp: an NC switch (2, 1, 1)
// acting and releasing at once, an NO switch (3, 1, 1) acting after 2 s
// and releasing after 1 s, and an NO switch of key 1 (4, 1, 1) acting at
// once. An NC switch (4, 1, 2) in no assignment stands beside it.
struct LoadLadder {
    static constexpr float kStart = 43200.0f;
    static constexpr std::array<std::array<int32_t, 3>, 4> kSwitches{{{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {4, 1, 2}}};

    LoadLadder() : run(fixture) {
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        const ContactSymbols symbols = addContactSymbols(fixture);
        placeSupplyRails(fixture);
        fixture.placeCell(1, 1, 3, cellOf(symbols.horn));
        placeRung(fixture, 2, {timed(symbols.ncSwitch, 0, 0), cellOf(-1), cellOf(-1), cellOf(symbols.lamp)});
        placeRung(fixture, 3, {timed(symbols.noSwitch, 2, 1), cellOf(-1), cellOf(-1), cellOf(symbols.lamp)});
        placeRung(fixture, 4,
                  {timed(symbols.noSwitch, 0, 0), cellOf(symbols.ncSwitch), cellOf(-1), cellOf(symbols.lamp)});
        assignChildren(1, 1, 3, {{2, 1, 1, 2, 0}, {3, 1, 1, 3, 0}, {4, 1, 1, 3, 1}});
        run.powerOn();
        SETLADINDEXPROPERTY1(1, 1, 3, kStart);
        SETLADINDEXPROPERTY2(1, 1, 3, kStart);
    }

    static LadIndexCell timed(int32_t symbol, float actAfter, float releaseAfter) {
        LadIndexCell cell = cellOf(symbol);
        cell.property1 = actAfter;
        cell.property2 = releaseAfter;
        return cell;
    }

    static std::array<int32_t, 4> frames() {
        std::array<int32_t, 4> found{};
        for (size_t n = 0; n < kSwitches.size(); ++n) found[n] = frameOf(kSwitches[n][0], 1, kSwitches[n][2]);
        return found;
    }
    static float lastShown(int32_t child) {
        LadAssignment record{};
        GETLADASSIGNMENTSTRUCTURE(child, &record);
        return record.lastShownDelay;
    }

    DiagramFixture fixture;
    SimulationRun run;
};

// One step of the load sweeps, called as the step calls them.
struct SweepStep {
    float after;  // seconds since the load's start stamp
    int32_t opened;
    int32_t statusAfterOpening;
    int32_t closed;
    int32_t statusAfterClosing;
    std::array<int32_t, 2> frames;  // the NC and the NO switch of key 0
};

void checkSweeps(const std::string& name, const std::vector<SweepStep>& steps) {
    for (const SweepStep& step : steps) {
        const std::string at = name + " at " + std::to_string(step.after) + " s";
        EXPECT_EQ(OPENSWITCHES(LoadLadder::kStart + step.after), step.opened) << at;
        EXPECT_EQ(runTimeStatusOf(1, 1, 3), step.statusAfterOpening) << at;
        int32_t shorted = -5;
        EXPECT_EQ(CLOSESWITCHES(LoadLadder::kStart + step.after, &shorted), step.closed) << at;
        EXPECT_EQ(shorted, 0) << at;
        EXPECT_EQ(runTimeStatusOf(1, 1, 3), step.statusAfterClosing) << at;
        EXPECT_EQ(frameOf(2, 1, 1), step.frames[0]) << at;
        EXPECT_EQ(frameOf(3, 1, 1), step.frames[1]) << at;
    }
}

// Until the NO switch acts, the NC switch is set again (and counted) and the
// status goes back from 11 to 7 in every step.
TEST(LoadSwitchSweeps, ALoadSwitchedOnActsItsNcSwitchesFirstAndIsOnOnceItsNoSwitchHasActed) {
    LoadLadder ladder;
    setRunTimeStatus(1, 1, 3, 7);
    checkSweeps("switching on", {{0, 1, 11, 0, 7, {1, 0}},
                                 {1, 1, 11, 0, 7, {1, 0}},
                                 {2, 1, 11, 1, 6, {1, 1}},
                                 {3, 0, 6, 0, 6, {1, 1}}});
    EXPECT_FALSE(isFedBy(1, 2, 1, 4));
    EXPECT_TRUE(isFedBy(1, 3, 1, 4));
    EXPECT_EQ(LoadLadder::frames()[2], 0) << "key 1 is not moved for loads";
}

TEST(LoadSwitchSweeps, ALoadSwitchedOffReleasesItsNoSwitchesFirstAndIsOffOnceItsNcSwitchesAreBack) {
    LoadLadder ladder;
    for (int32_t rung : {2, 3}) setFrame(rung, 1, 1, 1);
    setRunTimeStatus(1, 1, 3, 1);
    checkSweeps("switching off", {{0, 0, 1, 1, 1, {0, 1}}, {1, 1, 5, 1, 0, {0, 0}}, {2, 0, 0, 0, 0, {0, 0}}});
}

// The remaining time shows above the waiting switch in standard colour 2
// while it counts down, and its box is wiped when the switch acts.
TEST(LoadSwitchSweeps, AWaitingSwitchShowsItsRemainingDelayAndKeepsItAsItsLastShownValue) {
    LoadLadder ladder;
    const PaneRect box = tr10::render::statusBoxOf(1, ladder.fixture.symbolBox(3, 1, 1), 1.0f);
    const ColourRef colour2 = screenEntry(13 + 2);
    setRunTimeStatus(1, 1, 3, 7);
    for (const float after : {0.0f, 1.0f}) {
        OPENSWITCHES(LoadLadder::kStart + after);
        int32_t shorted = 0;
        CLOSESWITCHES(LoadLadder::kStart + after, &shorted);
        EXPECT_EQ(LoadLadder::lastShown(2), 2.0f - after);
        EXPECT_FALSE(ladder.fixture.drawnIn(box).empty());
        EXPECT_FALSE(ladder.fixture.pixelsOf(colour2).empty());
    }
    OPENSWITCHES(LoadLadder::kStart + 2);
    int32_t shorted = 0;
    CLOSESWITCHES(LoadLadder::kStart + 2, &shorted);
    EXPECT_EQ(LoadLadder::lastShown(2), 1.0f);
    EXPECT_TRUE(ladder.fixture.drawnIn(box).empty());
    EXPECT_TRUE(ladder.fixture.pixelsOf(colour2).empty());
}

using SwitchAction = int32_t (*)(int32_t, int32_t, int32_t, int32_t, float);

struct ReactionCase {
    std::string name;
    std::function<void()> prepare;
    SwitchAction action;
    int32_t key;
    float after;
    int32_t result;
    std::array<int32_t, 4> frames;
};

TEST(ReactionSwitchActions, EachChildActsOnItsOwnDelayFromItsParentsStamp) {
    const auto noStamp = [] { SETLADINDEXPROPERTY1(1, 1, 3, -1.0f); };
    const auto operated = [] {
        for (const auto& at : LoadLadder::kSwitches) setFrame(at[0], at[1], at[2], 1);
    };
    const std::vector<ReactionCase> cases = {
        {"NC switch at once", [] {}, ACTIVATENCSWITCH, 0, 0, 2, {1, 0, 0, 0}},
        {"NO switch still waiting", [] {}, ACTIVATENOSWITCH, 0, 1.5f, 1, {0, 0, 0, 0}},
        {"NO switch after its delay", [] {}, ACTIVATENOSWITCH, 0, 2, 2, {0, 1, 0, 0}},
        {"key 1 counts from the second stamp", noStamp, ACTIVATENOSWITCH, 1, 0, 2, {0, 0, 1, 0}},
        {"a stamp of -1 never acts", noStamp, ACTIVATENOSWITCH, 0, 100, 0, {0, 0, 0, 0}},
        {"NO switch released after its delay", operated, DEACTIVATENOSWITCH, 0, 1, 2, {1, 0, 1, 1}},
        {"a negative release delay never releases",
         [operated] {
             operated();
             SETLADINDEXPROPERTY2(3, 1, 1, -1.0f);
         },
         DEACTIVATENOSWITCH, 0, 100, 0, {1, 1, 1, 1}},
        {"a locked switch is not moved", [] { SETLADINDEXDEFECTIVE(2, 1, 1, kLocked); }, ACTIVATENCSWITCH, 0, 0, 0,
         {0, 0, 0, 0}},
        {"a locked switch still waits", [] { SETLADINDEXDEFECTIVE(3, 1, 1, kLocked); }, ACTIVATENOSWITCH, 0, 1, 1,
         {0, 0, 0, 0}},
        {"a switch in a group moves its group",
         [] { addSwitchGroup(1, {{2, 1, 1, 2}, {4, 1, 2, 2}}); }, ACTIVATENCSWITCH, 0, 0, 2, {1, 0, 0, 1}},
    };
    for (const ReactionCase& c : cases) {
        LoadLadder ladder;
        c.prepare();
        EXPECT_EQ(c.action(1, 1, 3, c.key, LoadLadder::kStart + c.after), c.result) << c.name;
        EXPECT_EQ(LoadLadder::frames(), c.frames) << c.name;
    }
}

TEST(ReactionSwitchActions, ACellThatIsNoParentMovesNothing) {
    LoadLadder ladder;
    EXPECT_EQ(ACTIVATENCSWITCH(2, 1, 4, 0, LoadLadder::kStart), 0);
    EXPECT_EQ(LoadLadder::frames(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// Horn A (1, 1, 2) closes an NO switch straight across the supply; horn B
// (1, 1, 3), the next entry, still waits for its NO switch.
TEST(LoadSwitchSweeps, AShortMadeForAnEarlierLoadIsReportedWhenALaterLoadStillWaits) {
    DiagramFixture fixture;
    SimulationRun run(fixture);
    ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
    const ContactSymbols symbols = addContactSymbols(fixture);
    placeSupplyRails(fixture);
    fixture.placeCell(1, 1, 2, cellOf(symbols.horn));
    fixture.placeCell(1, 1, 3, cellOf(symbols.horn));
    placeRung(fixture, 2, {cellOf(symbols.noSwitch)});
    placeRung(fixture, 3, {LoadLadder::timed(symbols.noSwitch, 5, 0), cellOf(-1), cellOf(-1), cellOf(symbols.lamp)});
    assignChildren(1, 1, 2, {{2, 1, 1, 3, 0}});
    assignChildren(1, 1, 3, {{3, 1, 1, 3, 0}});
    ASSERT_EQ(run.powerOn(), 0);
    for (int32_t column : {2, 3}) {
        setRunTimeStatus(1, 1, column, 11);
        SETLADINDEXPROPERTY1(1, 1, column, LoadLadder::kStart);
    }
    int32_t shorted = 0;
    EXPECT_EQ(CLOSESWITCHES(LoadLadder::kStart, &shorted), 1);
    EXPECT_EQ(frameOf(2, 1, 1), 1);
    EXPECT_EQ(runTimeStatusOf(1, 1, 3), 7);
    EXPECT_NE(shorted, 0);
}

} // namespace
