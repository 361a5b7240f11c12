// Moving a relay's assigned contacts through the exports on a small powered
// ladder: which children each action moves, what it counts, the flow map it
// writes, and the contact sweeps over the relays' circuit-run array.

#include "engine/simulation/simulation_step.h"
#include "tests/support/contact_ladder.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace contact_actions_test {

namespace {

using namespace testing_support;
namespace coil = tr10::sim::coil;

using Action = int32_t (*)(int32_t, int32_t, int32_t, int32_t);
using Cell = std::array<int32_t, 3>;

// The family number passed to both contact sweeps. It also indexes the relays' entry in the step's
// table of tests further down, so both uses must name the same family.
constexpr int32_t kStandardRelays = 1;
// Fault code set on a child to hold it in place. The cases that use it expect a count of 0 and no
// change of frame or unit.
constexpr int32_t kLocked = 3;
// A value no action writes, so a unit that keeps it was not written.
constexpr int32_t kUntouched = 7;

// A relay coil or a selector head (1, 1, 3), alone on rung 1, whose four
// children lie on the rungs below with a lamp each: the NC and NO contacts
// of key 0 on rungs 2 and 3, those of key 1 side by side on rung 4. Their
// position bits: 0 for both of key 0, 1 for the NC contact of key 1, 1 and
// 9 for the NO contact of key 1.
struct RelayLadder {
    static constexpr Cell kCoil{1, 1, 3};
    static constexpr std::array<Cell, 4> kChildren{{{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {4, 1, 2}}};

    // The parent is a relay for the key actions and a selector head for the multi-position ones,
    // with the same children in both cases. The checks are EXPECTs because a constructor cannot
    // hold googletest's fatal assertions, so building goes on after a failed load.
    explicit RelayLadder(bool selectorHead = false) : run(fixture) {
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        symbols = addContactSymbols(fixture);
        placeSupplyRails(fixture);
        fixture.placeCell(1, 1, 3, cellOf(selectorHead ? symbols.selectorHead : symbols.relay));
        placeRung(fixture, 2, {cellOf(symbols.ncContact), cellOf(-1), cellOf(-1), cellOf(symbols.lamp)});
        placeRung(fixture, 3, {cellOf(symbols.noContact), cellOf(-1), cellOf(-1), cellOf(symbols.lamp)});
        placeRung(fixture, 4, {cellOf(symbols.ncContact), cellOf(symbols.noContact), cellOf(-1), cellOf(symbols.lamp)});
        // Each entry gives the child's cell, its class (23 for NC, 24 for NO), its key and its
        // position slots. In the first slot a 1 stands for bit 0 and a 2 for bit 1; the 2 in the
        // second slot of the last child gives its bit 9.
        assignChildren(1, 1, 3,
                       {{2, 1, 1, 23, 0, {1, 0, 0, 0, 0}},
                        {3, 1, 1, 24, 0, {1, 0, 0, 0, 0}},
                        {4, 1, 1, 23, 1, {2, 0, 0, 0, 0}},
                        {4, 1, 2, 24, 1, {2, 2, 0, 0, 0}}});
    }

    int32_t act(Action action, int32_t key) const { return action(kCoil[0], kCoil[1], kCoil[2], key); }

    // Reads the frames in the order of kChildren, which is also the order of the expected arrays
    // in every case table. Reordering kChildren would mean reordering those columns too.
    std::array<int32_t, 4> frames() const {
        std::array<int32_t, 4> found{};
        for (size_t n = 0; n < kChildren.size(); ++n) found[n] = frameOf(kChildren[n][0], 1, kChildren[n][2]);
        return found;
    }
    std::array<int32_t, 4> units() const {
        std::array<int32_t, 4> found{};
        for (size_t n = 0; n < kChildren.size(); ++n) found[n] = symbolUnit(kChildren[n][0], 1, kChildren[n][2]);
        return found;
    }
    // Puts all four children in one known state. Call it after powerOn, as the tests do, so that
    // the state compared later starts from these values whatever powering on has set.
    void setAll(int32_t frame, int32_t unit) const {
        for (const Cell& child : kChildren) {
            setFrame(child[0], 1, child[2], frame);
            setSymbolUnit(child[0], 1, child[2], unit);
        }
    }

    // Must stay declared before run: members are constructed in declaration order and run is built
    // from the fixture. Destruction goes the other way, so run is gone before the fixture it was
    // built from.
    DiagramFixture fixture;
    SimulationRun run;
    ContactSymbols symbols;
};

// One action on a fresh ladder. The faulty child is an index into kChildren, the result is the
// number of contacts the action reports as moved, and a unit expected as kUntouched means the
// action must not have written it.
struct ActionCase {
    std::string name;
    Action action;
    int32_t argument;  // key or position bit
    int32_t startFrame;
    int32_t faultyChild;  // -1: none
    int32_t result;
    std::array<int32_t, 4> frames;  // NC key 0, NO key 0, NC key 1, NO key 1
    std::array<int32_t, 4> units;
};

// Builds a new ladder for each case, so no frame, fault or unit carries over. The power is turned
// on first because the units are expected to change only while it is on.
void checkActions(const std::vector<ActionCase>& cases, bool selectorHead) {
    for (const ActionCase& c : cases) {
        RelayLadder ladder(selectorHead);
        ladder.run.powerOn();
        ladder.setAll(c.startFrame, kUntouched);
        // The fault is set after the frames, so the locked child already stands in the case's
        // starting frame. The locked NO child, for example, starts in frame 1 and must still be
        // there after a de-activation.
        if (c.faultyChild >= 0) {
            const Cell& child = RelayLadder::kChildren[static_cast<size_t>(c.faultyChild)];
            SETLADINDEXDEFECTIVE(child[0], child[1], child[2], kLocked);
        }
        EXPECT_EQ(ladder.act(c.action, c.argument), c.result) << c.name;
        EXPECT_EQ(ladder.frames(), c.frames) << c.name;
        EXPECT_EQ(ladder.units(), c.units) << c.name;
    }
}

TEST(ContactActions, EachAuxActionMovesOnlyTheContactsOfItsClassAndKey) {
    constexpr int32_t u = kUntouched;
    // Activation takes a contact from frame 0 to 1 and de-activation takes it back, but the unit
    // depends on the class: an operated NC contact gets 0 and an operated NO contact 1.
    // De-activating NC with key 0 from all ones thus gives frames 0, 1, 1, 1 and writes 1 to the
    // first unit alone.
    checkActions(
        {
            {"NC activation, key 0", ACTIVATENCAUXCONTACTS, 0, 0, -1, 1, {1, 0, 0, 0}, {0, u, u, u}},
            {"NO activation, key 0", ACTIVATENOAUXCONTACTS, 0, 0, -1, 1, {0, 1, 0, 0}, {u, 1, u, u}},
            {"NC activation, key 1", ACTIVATENCAUXCONTACTS, 1, 0, -1, 1, {0, 0, 1, 0}, {u, u, 0, u}},
            {"NO activation, key 1", ACTIVATENOAUXCONTACTS, 1, 0, -1, 1, {0, 0, 0, 1}, {u, u, u, 1}},
            {"NC de-activation, key 0", DEACTIVATENCAUXCONTACTS, 0, 1, -1, 1, {0, 1, 1, 1}, {1, u, u, u}},
            {"NO de-activation, key 0", DEACTIVATENOAUXCONTACTS, 0, 1, -1, 1, {1, 0, 1, 1}, {u, 0, u, u}},
            {"NC de-activation, key 1", DEACTIVATENCAUXCONTACTS, 1, 1, -1, 1, {1, 1, 0, 1}, {u, u, 1, u}},
            {"NO de-activation, key 1", DEACTIVATENOAUXCONTACTS, 1, 1, -1, 1, {1, 1, 1, 0}, {u, u, u, 0}},
            {"NC already in its last frame", ACTIVATENCAUXCONTACTS, 0, 1, -1, 0, {1, 1, 1, 1}, {u, u, u, u}},
            {"NO already at rest", DEACTIVATENOAUXCONTACTS, 1, 0, -1, 0, {0, 0, 0, 0}, {u, u, u, u}},
            {"locked NC child", ACTIVATENCAUXCONTACTS, 0, 0, 0, 0, {0, 0, 0, 0}, {u, u, u, u}},
            {"locked NO child", DEACTIVATENOAUXCONTACTS, 1, 1, 3, 0, {1, 1, 1, 1}, {u, u, u, u}},
        },
        false);
}

// The key of a child plays no part here; its position bit does.
TEST(ContactActions, EachMultiPositionActionMovesTheContactsOfItsClassByThePositionBit) {
    constexpr int32_t u = kUntouched;
    // Activation moves the contacts of the class whose bit is set, de-activation those whose bit
    // is clear. NC de-activation with bit 0 leaves the first child, which has that bit, and
    // returns the third, which has only bit 1. Five slots of eight bits end at bit 39; no child
    // has bit 40 or -1, so a bare test for a clear bit would move both contacts of the class,
    // while the expected count is 0.
    checkActions(
        {
            {"NC activation, bit 0", ACTIVATEMPNCAUXCONTACTS, 0, 0, -1, 1, {1, 0, 0, 0}, {0, u, u, u}},
            {"NC activation, bit 1", ACTIVATEMPNCAUXCONTACTS, 1, 0, -1, 1, {0, 0, 1, 0}, {u, u, 0, u}},
            {"NO activation, bit 9", ACTIVATEMPNOAUXCONTACTS, 9, 0, -1, 1, {0, 0, 0, 1}, {u, u, u, 1}},
            {"NO activation, no child at bit 5", ACTIVATEMPNOAUXCONTACTS, 5, 0, -1, 0, {0, 0, 0, 0}, {u, u, u, u}},
            {"NC de-activation, bit 0 clear", DEACTIVATEMPNCAUXCONTACTS, 0, 1, -1, 1, {1, 1, 0, 1}, {u, u, 1, u}},
            {"NO de-activation, bit 1 clear", DEACTIVATEMPNOAUXCONTACTS, 1, 1, -1, 1, {1, 0, 1, 1}, {u, 0, u, u}},
            {"NC already in its last frame", ACTIVATEMPNCAUXCONTACTS, 0, 1, -1, 0, {1, 1, 1, 1}, {u, u, u, u}},
            {"locked NC child", ACTIVATEMPNCAUXCONTACTS, 0, 0, 0, 0, {0, 0, 0, 0}, {u, u, u, u}},
            {"bit 40 is no position", DEACTIVATEMPNCAUXCONTACTS, 40, 1, -1, 0, {1, 1, 1, 1}, {u, u, u, u}},
            {"bit -1 is no position", DEACTIVATEMPNOAUXCONTACTS, -1, 1, -1, 0, {1, 1, 1, 1}, {u, u, u, u}},
        },
        true);
}

TEST(ContactActions, ACellThatIsNoParentMovesNothing) {
    RelayLadder ladder;
    ladder.run.powerOn();
    // This cell holds the lamp of rung 2, which has no children assigned.
    EXPECT_EQ(ACTIVATENOAUXCONTACTS(2, 1, 4, 0), 0);
    EXPECT_EQ(ACTIVATENCAUXCONTACTS(3, 1, 1, 0), 0);  // a child, not a parent
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// The count and the frame are expected separately because they can disagree here: a pass may count
// 1 and leave the frame as it was.
struct SeveralPathsCase {
    std::string name;
    Action action;
    int32_t startFrame;
    int32_t result;
    int32_t frame;
};

// A contact with several paths counts whenever its opening pass runs, but its
// closing moves only when they change its frame.
TEST(ContactActions, AContactWithSeveralPathsCountsByItsOwnRules) {
    // NC activation and NO de-activation are the opening passes: they count 1 from either frame
    // and leave it alone. NO activation and NC de-activation are the closing ones: the first
    // counts only when it takes frame 0 to 1, the second only when it takes 1 to 0.
    const std::vector<SeveralPathsCase> cases = {
        {"NC activation at rest", ACTIVATENCAUXCONTACTS, 0, 1, 0},
        {"NC activation operated", ACTIVATENCAUXCONTACTS, 1, 1, 1},
        {"NO activation at rest", ACTIVATENOAUXCONTACTS, 0, 1, 1},
        {"NO activation operated", ACTIVATENOAUXCONTACTS, 1, 0, 1},
        {"NC de-activation operated", DEACTIVATENCAUXCONTACTS, 1, 1, 0},
        {"NC de-activation at rest", DEACTIVATENCAUXCONTACTS, 0, 0, 0},
        {"NO de-activation at rest", DEACTIVATENOAUXCONTACTS, 0, 1, 0},
        {"NO de-activation operated", DEACTIVATENOAUXCONTACTS, 1, 1, 1},
    };
    for (const SeveralPathsCase& c : cases) {
        DiagramFixture fixture;
        SimulationRun run(fixture);
        ASSERT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        const ContactSymbols symbols = addContactSymbols(fixture);
        fixture.placeCell(1, 1, 1, cellOf(symbols.relay));
        LadIndexCell child = cellOf(symbols.severalPaths);
        // The starting frame is part of the cell before it is placed, so the contact already
        // stands in it when the power comes on.
        child.frame = c.startFrame;
        fixture.placeCell(3, 1, 2, child);
        assignChildren(1, 1, 1, {{3, 1, 2, 60, 0}});
        run.powerOn();
        EXPECT_EQ(c.action(1, 1, 1, 0), c.result) << c.name;
        EXPECT_EQ(frameOf(3, 1, 2), c.frame) << c.name;
        // Shows that even an opening pass, which counts without moving anything, counts only
        // children of the requested key.
        EXPECT_EQ(c.action(1, 1, 1, 1), 0) << c.name << ": key 1 has no children";
    }
}

// Design-mode commands and a tripped supply move frames only.
TEST(ContactActions, WithThePowerNotOnFramesMoveAndTheFlowMapIsLeftAlone) {
    RelayLadder ladder;
    // No powerOn has run yet, so this first half covers the state before the simulation. It checks
    // frames only; the units are checked in the second half.
    EXPECT_EQ(ladder.act(ACTIVATENOAUXCONTACTS, 0), 1);
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(ladder.act(DEACTIVATENOAUXCONTACTS, 0), 1);
    EXPECT_EQ(ladder.act(ACTIVATEMPNCAUXCONTACTS, 1), 1);
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{0, 0, 1, 0}));

    ladder.run.powerOn();
    // Marks the units while the power is on, so that any write made after the switch changes would
    // show in the last check.
    ladder.setAll(0, kUntouched);
    SETGLBPOWERSWITCH(2);
    EXPECT_EQ(ladder.act(ACTIVATENCAUXCONTACTS, 1), 1);
    EXPECT_EQ(ladder.act(ACTIVATEMPNOAUXCONTACTS, 0), 1);
    // Key 1 picks the NC contact on rung 4 and position bit 0 the NO contact on rung 3, hence the
    // two middle frames.
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{0, 1, 1, 0}));
    EXPECT_EQ(ladder.units(), (std::array<int32_t, 4>{kUntouched, kUntouched, kUntouched, kUntouched}));
}

TEST(ContactSweeps, PendingBitsMoveTheContactsAndThePowerFollows) {
    RelayLadder ladder;
    ladder.run.powerOn();
    const Cell& relay = RelayLadder::kCoil;
    // At rest the NC contact feeds the lamp of rung 2, while the NO contact keeps the lamp of rung
    // 3 dark. The checks below see this pair swap and swap back.
    EXPECT_TRUE(isFedBy(1, 2, 1, 4));
    EXPECT_FALSE(isFedBy(1, 3, 1, 4));

    // 171 is 1 + 2 + 8 + 32 + 128. The opening sweep uses up 2 and 32 and leaves 137; the closing
    // sweep uses up 8 and 128 and leaves the 1, which is a state and not a pending move.
    setRunTimeStatus(relay[0], relay[1], relay[2], 171);  // energised: activate all contacts
    EXPECT_EQ(OPENCONTACTS(kStandardRelays), 0);
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{1, 0, 1, 0}));
    EXPECT_EQ(runTimeStatusOf(relay[0], relay[1], relay[2]), 171 - 2 - 32);
    EXPECT_FALSE(isFedBy(1, 2, 1, 4));
    // Starts at a value the sweep is not expected to give, so the 0 read afterwards must have been
    // written by it.
    int32_t shorted = -5;
    EXPECT_EQ(CLOSECONTACTS(kStandardRelays, &shorted), 0);
    EXPECT_EQ(shorted, 0);
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(runTimeStatusOf(relay[0], relay[1], relay[2]), 1);
    EXPECT_TRUE(isFedBy(1, 3, 1, 4));

    // 340 is 4 + 16 + 64 + 256, four pending moves without the energised bit, so the status ends
    // at 0. The sweeps swap classes here: the NO contacts open first, then the NC contacts close.
    setRunTimeStatus(relay[0], relay[1], relay[2], 340);  // de-activate all contacts
    OPENCONTACTS(kStandardRelays);
    CLOSECONTACTS(kStandardRelays, &shorted);
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(runTimeStatusOf(relay[0], relay[1], relay[2]), 0);
    EXPECT_TRUE(isFedBy(1, 2, 1, 4));
    EXPECT_FALSE(isFedBy(1, 3, 1, 4));
}

TEST(ContactSweeps, OfTwoPendingMovesOfOneKeyOnlyTheFirstIsCarriedOut) {
    RelayLadder ladder;
    ladder.run.powerOn();
    const Cell& relay = RelayLadder::kCoil;
    // Both moves belong to the opening sweep and to key 0. The NO contact is already at rest, so
    // its frame cannot tell whether its move ran; the bit still pending in the status does.
    setRunTimeStatus(relay[0], relay[1], relay[2], coil::kActivateNc | coil::kDeactivateNo);
    OPENCONTACTS(kStandardRelays);
    EXPECT_EQ(ladder.frames(), (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(runTimeStatusOf(relay[0], relay[1], relay[2]), coil::kDeactivateNo);
}

// Relay A (1, 1, 2) closes a contact straight across the supply; relay B
// (1, 1, 3), the next entry, asks to close a contact that is closed already.
struct ShortingLadder {
    ShortingLadder() : run(fixture) {
        EXPECT_EQ(LOADDLLDATAFILE(TRELLISANDE_DATA_FOLDER "/TLXXYDLL.DAT"), 1);
        const ContactSymbols symbols = addContactSymbols(fixture);
        placeSupplyRails(fixture);
        fixture.placeCell(1, 1, 2, cellOf(symbols.relay));
        fixture.placeCell(1, 1, 3, cellOf(symbols.relay));
        placeRung(fixture, 2, {cellOf(symbols.noContact)});
        LadIndexCell closed = cellOf(symbols.noContact);
        // Closed before the power comes on, so relay B's later request finds nothing to change.
        closed.frame = 1;
        placeRung(fixture, 3, {closed, cellOf(-1), cellOf(-1), cellOf(symbols.lamp)});
        assignChildren(1, 1, 2, {{2, 1, 1, 24, 0}});
        assignChildren(1, 1, 3, {{3, 1, 1, 24, 0}});
        // Must report no short: the contact across the supply is still open here. The pending
        // moves are written only afterwards, so the short can arise only from the sweep or step
        // under test.
        EXPECT_EQ(run.powerOn(), 0);
        setRunTimeStatus(1, 1, 2, coil::kActivateNo);
        setRunTimeStatus(1, 1, 3, coil::kActivateNo);
    }
    DiagramFixture fixture;
    SimulationRun run;
};

TEST(ContactSweeps, AShortMadeByAnEarlierEntryIsReportedWhenALaterEntryMovesNothing) {
    ShortingLadder ladder;
    int32_t shorted = 0;
    // Relay A's entry makes the short and relay B's entry, handled after it, moves nothing. The
    // report must survive that second entry and not reflect the last one alone.
    CLOSECONTACTS(kStandardRelays, &shorted);
    EXPECT_EQ(frameOf(2, 1, 1), 1);
    EXPECT_NE(shorted, 0);
}

// The step with the relays' test replaced by one that reports a change.
struct ChangedRelays {
    // Changes a table shared by the whole process, hence the guard object: its destructor puts the
    // services back however the test ends, so later tests run with the real ones.
    ChangedRelays() { tr10::sim::stepServices().tests[kStandardRelays] = [](int32_t) { return tr10::sim::kChanged; }; }
    ~ChangedRelays() { tr10::sim::restoreStepServices(); }
    // Not copyable, because the destructor of a copy would restore the services while the first
    // guard is still in use.
    ChangedRelays(const ChangedRelays&) = delete;
    ChangedRelays& operator=(const ChangedRelays&) = delete;
};

TEST(ContactSweeps, TheStepEndsWithAShortFoundByAFamilysSweeps) {
    ShortingLadder ladder;
    // Created after the ladder, so powering on inside the ladder's constructor still used the real
    // test. From here the relays report a change, and the sweeps find the pending moves the ladder
    // has set.
    const ChangedRelays changed;
    EXPECT_EQ(ladder.run.step(), -1);
}

} // namespace

} // namespace contact_actions_test
