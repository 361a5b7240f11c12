// Control heads and switch groups worked by the operator on device ladders
// run as the program runs them: what moves in which order, the steps run
// within the event, log lines, sounds and short reports; and a start/stop
// circuit with a sealing contact, also built from the shipped default
// symbols.

#include "outside/sound/include/tr10se.h"
#include "tests/support/device_ladder.h"
#include "tools/symbol_library/shipped_symbols.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Its own namespace: the file is compiled in one unit with others.
namespace control_head_events_test {

namespace {

using testing_support::CellAt;
using testing_support::Child;
using testing_support::DeviceLadder;
using testing_support::kWire;
using testing_support::playOnChannel;
using testing_support::soundCallsOf;
using testing_support::RunningLadder;

// Class numbers, not symbol numbers. The ladder helper is given these, and useDefaultSymbols
// exchanges the symbol behind a class without any change to the circuits.
constexpr int32_t kLamp = 5;
constexpr int32_t kRelayCoil = 7;
constexpr int32_t kNcContact = 23;
constexpr int32_t kNoContact = 24;
constexpr int32_t kNcHead = 31;
constexpr int32_t kNoHead = 32;
constexpr int32_t kSelectorWithPath = 44;  // three positions, its own path closed in position 1

constexpr int32_t kLockedFault = 3;
// Sound channel given to a head under test; it comes back as the first number of the recorded
// STARTSOUND calls.
constexpr int32_t kChannel = 3;
constexpr int32_t kMaintainedWord = 2;

// The newest log lines, each cut after its event.
std::vector<std::string> newestEvents(const std::vector<std::string>& lines, size_t count) {
    // The log has its newest line first, so an expected list reads backwards in time. The cut
    // falls at the second comma: a line starting "Start, Pressed, " becomes "Start, Pressed". A
    // log shorter than the requested count gives a shorter list, which fails the comparison
    // instead of reading past the end.
    std::vector<std::string> events;
    for (size_t n = 0; n < count && n < lines.size(); ++n) {
        const size_t comma = lines[n].find(", ");
        events.push_back(lines[n].substr(0, lines[n].find(", ", comma + 2)));
    }
    return events;
}

// The return value tells how the head took the push: 0 for an ordinary push, 1 when the head will
// stay pushed, 2 when such a head was pushed already. A short is reported apart from this, through
// the reference.
int32_t press(const CellAt& at, int32_t& shorted) {
    return PUSHBUTTONCONTROLHEADPRESSED(at.rung, at.side, at.column, &shorted);
}
int32_t release(const CellAt& at, int32_t& shorted) {
    return PUSHBUTTONCONTROLHEADRELEASED(at.rung, at.side, at.column, &shorted);
}
// Direction 2 goes to the next position and 1 to the previous one; the selector test also passes
// 3, which moves nothing.
int32_t turn(int32_t direction, const CellAt& at, int32_t& shorted) {
    return MULTIPOSITIONCONTROLHEADPOSITIONCHANGED(direction, at.rung, at.side, at.column, &shorted);
}
bool startsWith(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

class ControlHeadTest : public ::testing::Test, protected RunningLadder {
protected:
    // Call recording is set through a free function and would outlive the fixture, so it is reset
    // after each test, including one that stopped at a failed assertion.
    void TearDown() override { tr10seRecordCalls(0); }
    bool lit(const CellAt& lamp) const { return ladder.cell(lamp).frame == 1; }
    int32_t frame(const CellAt& at) const { return ladder.cell(at).frame; }
    std::vector<std::string> newest(size_t count) const { return newestEvents(run.logLines(), count); }
};

// ---- Start/stop with a sealing contact -------------------------------------

// Start and stop heads in series with a relay coil; the relay's first
// contact seals the start head in, its second lights a lamp.
void buildStartStop(DeviceLadder& ladder) {
    // The two heads, a wire and the coil fill columns 1 to 4, so the coil is fed only while the
    // start head or its sealing contact conducts and the stop head is closed.
    ladder.rung(1, {kNoHead, kNcHead, kWire, kRelayCoil});
    ladder.put({2, 1, 1}, kNoContact);
    // Ties the sealing contact to the line between the two heads. It therefore bridges the start
    // head but not the stop head, which can still cut off the coil.
    ladder.put({2, 0, 2}, kWire);
    ladder.rung(3, {kNoContact, kLamp});
    ladder.assign({1, 1, 4}, {Child{{2, 1, 1}}, Child{{3, 1, 1}}});
    ladder.describe({1, 1, 1}, "Start");
    ladder.describe({1, 1, 2}, "Stop");
    ladder.describe({1, 1, 4}, "CR1");
    ladder.describe({3, 1, 2}, "Run lamp");
}

// The default symbols every new library starts with, for the classes the
// start/stop circuit uses.
void useDefaultSymbols(RunningLadder& bench) {
    // Call it before the ladder is built, as the test does, since the circuit names only classes.
    // It has to return void because of the fatal assertion inside.
    std::string error;
    const auto symbols =
        shipped_symbols::readShippedSymbols(TRELLISANDE_DATA_FOLDER "/Library/new_lib.dat", error);
    ASSERT_TRUE(symbols) << error;
    for (const shipped_symbols::ShippedSymbol& symbol : *symbols) {
        // The number of frames depends on the class and decides how many pictures are taken from
        // the symbol's block.
        const int32_t frames = GETCLASSMAXFRAMES(symbol.symbolClass);
        const int32_t number = bench.fixture.addSymbol(
            {symbol.classType, symbol.symbolClass, shipped_symbols::framePictures(symbol.block, frames)});
        bench.ladder.useSymbol(symbol.symbolClass, number);
    }
}

// The parameter selects the symbols: true for the shipped defaults, false for those of the
// fixture.
class StartStop : public ::testing::TestWithParam<bool> {};

TEST_P(StartStop, TheStartHeadIsSealedInAndTheStopHeadDropsTheRelayWithinItsPush) {
    RunningLadder bench;
    if (GetParam()) useDefaultSymbols(bench);
    buildStartStop(bench.ladder);
    const auto frameOf = [&](const CellAt& at) { return bench.ladder.cell(at).frame; };
    const auto newest = [&](size_t count) { return newestEvents(bench.run.logLines(), count); };
    ASSERT_EQ(bench.run.powerOn(), 0);
    bench.run.step();
    // Starts at 1 so that the 0 expected after the push shows that the event itself wrote it.
    int32_t shorted = 1;

    EXPECT_EQ(press({1, 1, 1}, shorted), 0);
    EXPECT_EQ(shorted, 0);
    // Only the push has been logged: the start head closes its path, but the relay does not pick
    // up until the next step.
    EXPECT_EQ(newest(1), std::vector<std::string>({"Start, Pressed"}));
    bench.run.step();
    EXPECT_EQ(newest(3), std::vector<std::string>({"Run lamp, Energized", "CR1, Energized", "Start, Pressed"}));
    EXPECT_EQ(frameOf({3, 1, 2}), 1);

    EXPECT_EQ(release({1, 1, 1}, shorted), 0);
    // Two steps with the start head released: the first could still reflect the earlier state, the
    // second shows that the relay holds itself through its contact.
    bench.run.step();
    bench.run.step();
    EXPECT_EQ(frameOf({1, 1, 1}), 0);
    EXPECT_EQ(frameOf({2, 1, 1}), 1) << "sealed in";
    EXPECT_EQ(frameOf({3, 1, 2}), 1);

    EXPECT_EQ(press({1, 1, 2}, shorted), 0);
    // There is no step between the push and this check. The relay and the lamp must have dropped
    // out within the stop head's own event, in the order stop, relay, lamp.
    EXPECT_EQ(newest(3), std::vector<std::string>({"Run lamp, DeEnergized", "CR1, DeEnergized", "Stop, Pressed"}));
    EXPECT_EQ(frameOf({2, 1, 1}), 0);
    EXPECT_EQ(frameOf({3, 1, 1}), 0);
    EXPECT_EQ(frameOf({3, 1, 2}), 0);
    EXPECT_EQ(release({1, 1, 2}, shorted), 0);
    // With the stop head closed again, the coil could be fed only through the start head or the
    // sealing contact. Both are open, so the lamp must stay dark after this step.
    bench.run.step();
    EXPECT_EQ(frameOf({3, 1, 2}), 0) << "the start head is no longer sealed in";
}

INSTANTIATE_TEST_SUITE_P(Symbols, StartStop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DefaultSymbols" : "FixtureSymbols"; });

// ---- Push-button heads ------------------------------------------------------

TEST(PushButtonHeads, AHeadThatStaysPushedReportsItAndIgnoresASecondPush) {
    struct Case {
        const char* name;
        int16_t maintained;
        int32_t fault;
        int32_t first;
        int32_t second;
    };
    // The last two numbers are the results of the first and second push. A locked head answers
    // like a maintained one, while a momentary one answers 0 both times.
    const Case cases[] = {
        {"momentary", 0, 0, 0, 0},
        {"maintained", 1, 0, 1, 2},
        {"locked", 0, kLockedFault, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningLadder bench({2, 4, 1.0f});
        bench.ladder.rung(1, {kNoHead, kLamp});
        // The maintained setting is a property of the symbol, whereas the fault on the next line
        // belongs to the single cell, so the two causes of staying pushed are set in different
        // places.
        bench.ladder.setPropertyWord(kNoHead, kMaintainedWord, c.maintained);
        bench.ladder.change({1, 1, 1}, [&](LadIndexCell& head) { head.faultCode = c.fault; });
        ASSERT_EQ(bench.run.powerOn(), 0);
        int32_t shorted = 1;
        EXPECT_EQ(press({1, 1, 1}, shorted), c.first);
        EXPECT_EQ(shorted, 0);
        bench.run.step();
        EXPECT_EQ(bench.ladder.cell({1, 1, 2}).frame, 1);
        // Counted after the step, so the lamp's own line is already included and any growth must
        // come from the second push.
        const size_t lines = bench.run.logLines().size();
        EXPECT_EQ(press({1, 1, 1}, shorted), c.second);
        EXPECT_EQ(bench.ladder.cell({1, 1, 1}).frame, 1) << "pushed all the same";
        EXPECT_EQ(bench.run.logLines().size(), lines) << "the second push did nothing";
    }
}

// The head's NC contact feeds relay CR, whose contact lights lamp A; the
// head's NO contact feeds lamp B, and its delayed NO contact lamp C.
TEST_F(ControlHeadTest, APushOpensTheNcContactsAndRunsAStepBeforeTheNoContactsClose) {
    ladder.put({1, 1, 1}, kNoHead);
    // The head's own line fields are cleared, so it acts on this ladder through its assigned
    // contacts and not through a path of its own.
    ladder.change({1, 1, 1}, [](LadIndexCell& head) { head.leftTopLine = head.rightBottomLine = 0; });
    ladder.rung(2, {kNcContact, kRelayCoil});
    ladder.rung(3, {kNoContact, kLamp});
    ladder.rung(4, {kNoContact, kLamp});
    ladder.rung(5, {kNoContact, kLamp});
    // The third child has key 1, which makes it a delayed contact; a push moves only those with
    // key 0.
    ladder.assign({1, 1, 1}, {Child{{2, 1, 1}}, Child{{3, 1, 1}}, Child{{4, 1, 1}, 1}});
    ladder.assign({2, 1, 2}, {Child{{5, 1, 1}}});
    ladder.describe({1, 1, 1}, "Head");
    ladder.describe({2, 1, 2}, "CR");
    ladder.describe({3, 1, 2}, "B");
    ladder.describe({5, 1, 2}, "A");
    ASSERT_EQ(run.powerOn(), 0);
    run.step();
    // Needed as a starting point: the closed NC contact holds CR in and so keeps lamp A lit.
    // Otherwise the push would have nothing to drop out.
    ASSERT_TRUE(lit({5, 1, 2}));
    int32_t shorted = 1;

    EXPECT_EQ(press({1, 1, 1}, shorted), 0);
    // The NC contact opens, then a step runs and CR and lamp A drop out. Lamp B is missing from
    // these lines because its contact closes only after that step, so it lights with the next one.
    EXPECT_EQ(newest(3), std::vector<std::string>({"A, DeEnergized", "CR, DeEnergized", "Head, Pressed"}));
    EXPECT_EQ(frame({5, 1, 1}), 0) << "the relay moved its contact within the push";
    EXPECT_EQ(frame({3, 1, 1}), 1) << "closed after the step";
    EXPECT_FALSE(lit({3, 1, 2}));
    EXPECT_EQ(frame({4, 1, 1}), 0) << "a delayed contact does not follow a head";
    run.step();
    EXPECT_TRUE(lit({3, 1, 2}));

    EXPECT_EQ(release({1, 1, 1}, shorted), 0);
    EXPECT_EQ(shorted, 0);
    // A release mirrors the push: the NO contact opens, a step puts lamp B out, and only then does
    // the NC contact close. CR and lamp A therefore wait for the following step.
    EXPECT_EQ(newest(2), std::vector<std::string>({"B, DeEnergized", "Head, Released"}));
    EXPECT_EQ(frame({2, 1, 1}), 0) << "closed after the step";
    EXPECT_FALSE(lit({5, 1, 2}));
    run.step();
    EXPECT_EQ(newest(2), std::vector<std::string>({"A, Energized", "CR, Energized"}));
}

TEST_F(ControlHeadTest, PushAndReleasePlayTheirSoundsAndAHeadWithoutAChannelNone) {
    ladder.rung(1, {kNoHead, kLamp});
    ladder.rung(2, {kNcHead, kLamp});
    ASSERT_EQ(run.powerOn(), 0);
    playOnChannel({1, 1, 1}, kChannel);
    int32_t shorted = 0;
    // In the recorded calls the second number is 1 for a push and 2 for a release. The head on
    // rung 2 was given no channel and must leave the record empty.
    EXPECT_EQ(soundCallsOf([&] { press({1, 1, 1}, shorted); }), "STARTSOUND(3,1,0)\n");
    EXPECT_EQ(soundCallsOf([&] { release({1, 1, 1}, shorted); }), "STARTSOUND(3,2,0)\n");
    EXPECT_EQ(soundCallsOf([&] {
                  press({2, 1, 1}, shorted);
                  release({2, 1, 1}, shorted);
              }),
              "");
}

TEST_F(ControlHeadTest, PushingAHeadOntoTheOtherRailReportsAShort) {
    // The head stands on the rung without a load, so pushing it joins the two rails.
    ladder.rung(1, {kNoHead});
    ASSERT_EQ(run.powerOn(), 0);
    int32_t shorted = 0;
    // The push itself still succeeds with 0; the short appears only in the reference and in the
    // circuit's own query.
    EXPECT_EQ(press({1, 1, 1}, shorted), 0);
    EXPECT_EQ(shorted, -1);
    EXPECT_NE(ISCIRCUITSHORTED(), 0);
}

// ---- Multi-position heads ---------------------------------------------------

// A selector with a path of its own feeds lamp A; its NO contact, active in
// position 3, lamp B.
TEST_F(ControlHeadTest, ASelectorOpensItsOwnPathLeavingPositionOneAndClosesItComingBack) {
    ladder.rung(1, {kSelectorWithPath, kLamp});
    ladder.rung(2, {kNoContact, kLamp});
    // The contact is active in position 3, which is frame 2 of the head, since frames count from 0
    // and positions from 1.
    ladder.assign({1, 1, 1}, {Child{{2, 1, 1}, 0, {3}}});
    ladder.describe({1, 1, 1}, "Selector");
    ASSERT_EQ(run.powerOn(), 0);
    playOnChannel({1, 1, 1}, kChannel);
    run.step();
    ASSERT_TRUE(lit({1, 1, 2}));

    struct Case {
        int32_t direction;
        int32_t frame;
        bool lampA;
        bool lampB;
        const char* sound;
    };
    // The cases run in sequence on one ladder, each starting where the last one ended: frames 0,
    // 1, 2, then two refused turns, then 1 and 0. Inserting or reordering a row changes what the
    // later ones start from.
    const Case cases[] = {
        {2, 1, false, false, "STARTSOUND(3,1,0)\n"},
        {2, 2, false, true, "STARTSOUND(3,1,0)\n"},
        {2, 2, false, true, ""},  // past the last position
        {3, 2, false, true, ""},  // no direction
        {1, 1, false, false, "STARTSOUND(3,1,0)\n"},
        {1, 0, true, false, "STARTSOUND(3,1,0)\n"},
        {1, 0, true, false, ""},  // before the first position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " to frame " + std::to_string(c.frame));
        const size_t lines = run.logLines().size();
        int32_t shorted = 1;
        // Preset to a value the event is not expected to return, so the 0 must come from the call
        // made inside the recorded function.
        int32_t result = -2;
        EXPECT_EQ(soundCallsOf([&] { result = turn(c.direction, {1, 1, 1}, shorted); }), c.sound);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(shorted, 0);
        EXPECT_EQ(frame({1, 1, 1}), c.frame);
        EXPECT_EQ(lit({1, 1, 2}), c.lampA) << "within the event";
        EXPECT_EQ(lit({2, 1, 2}), c.lampB) << "within the event";
        // A turn that moves the head plays a sound, so the expected sound also tells whether the
        // log must grow.
        const bool moved = *c.sound != '\0';
        EXPECT_EQ(run.logLines().size() > lines, moved);
        if (moved) {
            const std::string position = "Selector, Changed To Position " + std::to_string(c.frame + 1) + ", h0:";
            const auto& log = run.logLines();
            // Each real move here also switches one lamp within the event, and that line may be
            // newer than the position line. Hence the two newest lines are searched, with the
            // bound kept inside a shorter log. Frame 1 gives "Changed To Position 2".
            EXPECT_TRUE(std::any_of(log.begin(), log.begin() + std::min<size_t>(log.size(), 2),
                                    [&](const std::string& line) { return startsWith(line, position); }));
        }
    }
}

TEST_F(ControlHeadTest, TurningASelectorBackOntoTheOtherRailReportsAShort) {
    ladder.rung(1, {kSelectorWithPath});
    // The head starts in position 2, where its own path is open, so the supply comes up without a
    // short. Turning back to position 1 closes that path across the rails.
    ladder.change({1, 1, 1}, [](LadIndexCell& head) { head.frame = 1; });
    ASSERT_EQ(run.powerOn(), 0);
    playOnChannel({1, 1, 1}, kChannel);
    int32_t shorted = 0;
    // The turn still returns 0 and plays its sound although it makes a short; only the reference
    // carries the -1.
    EXPECT_EQ(soundCallsOf([&] { EXPECT_EQ(turn(1, {1, 1, 1}, shorted), 0); }), "STARTSOUND(3,1,0)\n");
    EXPECT_EQ(shorted, -1);
}

} // namespace

} // namespace control_head_events_test
