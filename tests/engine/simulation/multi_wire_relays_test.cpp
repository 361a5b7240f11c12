// The 3-wire and 4-wire relay families called on their own, step by step on
// the manual clock: set and reset coils, triggers and locks, the dry-contact
// probe, and the one-shot's single pulse per energisation.

#include "engine/simulation/multi_wire_relays.h"
#include "tests/support/relay_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Beat;
using testing_support::delayStarted;
using testing_support::kPhaseA;
using testing_support::kPhaseB;
using testing_support::playBeats;
using testing_support::playScenario;
using testing_support::RelayBench;
using testing_support::RelayLadder;
using testing_support::RelaySetup;
using testing_support::Scenario;
namespace option = tr10::sim::relay_option;

// Drives four relay tests, each called directly as a function, through scripted beats: a beat sets
// the coil feed, the trigger words or the clock, and states the result, status, frame and events
// that must follow. A scenario joins a relay setup with its beats, and the beats build on each
// other, since position, latch and running delay carry over from one to the next. A beat that
// names no feed or trigger goes on with the inputs of the beats before it. The dry-contact probe
// is the exception: it prepares the flow map by hand and calls the relay test once.
constexpr const char* kOn = "Energized";
constexpr const char* kOff = "DeEnergized";
constexpr const char* kDone = "Delay Cycle Completed";

// Trigger words 1 and 3 (a reset coil uses word 1 against the right rail's word 6).
constexpr std::array<uint32_t, 2> kNoTrigger{0, 0};
// Power on one side of the trigger only. To a latching relay this is a powered reset coil, to the
// standard 4-wire relay a dry contact that is still open.
constexpr std::array<uint32_t, 2> kWord1Powered{kPhaseA, 0};
// One phase on both words is what a closed dry contact looks like: the power that enters at one
// trigger terminal comes back at the other.
constexpr std::array<uint32_t, 2> kBothOneSource{kPhaseA, kPhaseA};
// Two different phases put a voltage across the trigger, as the power-triggered one-shot is given
// here.
constexpr std::array<uint32_t, 2> kTwoPhases{kPhaseA, kPhaseB};

// Latched and set free again with a 2 s delay, then reset for 1 s: the end
// comes from the beat given.
std::vector<Beat> unlatchingWithADelay(const Beat& end) {
    // Both delays are the 2 s of the setup. The reset has used 1 s of its delay when the end beat
    // comes, so an end after another 1000 ms completes it (1000 + 1000 = 2000), while an end that
    // takes the reset power away drops the delay and leaves the relay latched in frame 2.
    return {{.what = "set", .feed = 1, .trigger = kNoTrigger, .result = 1, .status = 523, .frame = 1,
             .events = {"Set Energized", "Latched", delayStarted(2)}},
            {.what = "latched", .afterMs = 2000, .result = 1, .status = 161, .frame = 2, .events = {kDone}},
            {.what = "set coil off", .feed = 0, .result = 2, .status = 0, .frame = 2, .events = {"Set DeEnergized"}},
            {.what = "reset", .trigger = kWord1Powered, .result = 1, .status = 532, .frame = 1,
             .events = {"Reset Energized", "Reset", delayStarted(2)}},
            {.what = "reset timing", .afterMs = 1000, .result = 2, .status = 532, .frame = 1},
            end};
}

TEST(LatchingRelay3Wire, SetAndResetCoilsLatchAndUnlatch) {
    const RelaySetup noDelay{.classType = 8, .symbolClass = 15};
    const RelaySetup delay{.classType = 8, .symbolClass = 15, .firstDelay = 2.0f};
    // The set coil is still fed in the "both coils" beat, so the reset power changes nothing. The
    // next beat takes both away, which shows that the latch holds frame 2 without power and that
    // the later reset alone releases it.
    const Scenario scenarios[] = {
        {"without a delay",
         noDelay,
         {{.what = "set", .feed = 1, .trigger = kNoTrigger, .result = 1, .status = 171, .frame = 2,
           .events = {"Set Energized", "Latched"}},
          {.what = "both coils", .trigger = kWord1Powered, .result = 0, .status = 171, .frame = 2},
          {.what = "set coil off", .feed = 0, .trigger = kNoTrigger, .result = 2, .status = 0, .frame = 2,
           .events = {"Set DeEnergized"}},
          {.what = "reset", .trigger = kWord1Powered, .result = 1, .status = 340, .frame = 0,
           .events = {"Reset Energized", "Reset"}}}},
        {"with a delay, unlatching interrupted",
         delay,
         unlatchingWithADelay({.what = "reset lost", .trigger = kNoTrigger, .result = 2, .status = 0, .frame = 2})},
        {"with a delay, unlatched",
         delay,
         unlatchingWithADelay(
             {.what = "unlatched", .afterMs = 1000, .result = 1, .status = 320, .frame = 0, .events = {kDone}})},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST3WIRELATCHINGRELAYS);
}

TEST(AlternatingRelay3Wire, ChangesPositionOnItsTriggerUnlessLocked) {
    constexpr const char* kTriggerOn = "Trigger Energized";
    constexpr const char* kTriggerOff = "Trigger DeEnergized";
    const auto setup = [](int32_t options) {
        return RelaySetup{.classType = 8, .symbolClass = 14, .optionBits = options};
    };
    // Each sequence but Lock 2 starts from here: coil on, trigger open, position 1. Lock 2 goes to
    // position 2 in the very step that energises it.
    const Beat energised{.what = "energised", .feed = 1, .trigger = kNoTrigger, .result = 2, .status = 1,
                         .frame = 1, .events = {kOn}};
    // The frame follows the trigger, 2 while it is closed and 1 while it is open, so the position
    // has to be read from the status: 171 after the change to position 2 and 341 after the change
    // back. The alternate-on-closing option only moves the change to the other edge. In the last
    // scenario the trigger stays open throughout, and status bits 15 and 16 alone move the relay
    // to position 2 and back to 1.
    const Scenario scenarios[] = {
        {"alternating when the trigger opens",
         setup(0),
         {energised,
          {.what = "closes", .trigger = kWord1Powered, .result = 2, .status = 1, .frame = 2, .events = {kTriggerOn}},
          {.what = "opens", .trigger = kNoTrigger, .result = 1, .status = 171, .frame = 1, .events = {kTriggerOff}},
          {.what = "closes", .trigger = kWord1Powered, .result = 2, .status = 171, .frame = 2, .events = {kTriggerOn}},
          {.what = "opens", .trigger = kNoTrigger, .result = 1, .status = 341, .frame = 1, .events = {kTriggerOff}},
          {.what = "coil off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}}}},
        {"alternating when the trigger closes",
         setup(option::kAlternateOnClosing),
         {energised,
          {.what = "closes", .trigger = kWord1Powered, .result = 1, .status = 171, .frame = 2, .events = {kTriggerOn}},
          {.what = "opens", .trigger = kNoTrigger, .result = 2, .status = 171, .frame = 1,
           .events = {kTriggerOff}}}},
        {"Lock 1",
         setup(option::kLock1OrRetrigger),
         {energised,
          {.what = "ignored", .trigger = kWord1Powered, .result = 0, .status = 1, .frame = 1},
          {.what = "still ignored", .trigger = kNoTrigger, .result = 0, .status = 1, .frame = 1}}},
        {"Lock 2",
         setup(option::kLock2),
         {{.what = "energised in position 2", .feed = 1, .trigger = kNoTrigger, .result = 1, .status = 171,
           .frame = 1, .events = {kOn, kTriggerOn}},
          {.what = "ignored", .trigger = kWord1Powered, .result = 0, .status = 171, .frame = 1}}},
        {"locks switched on while energised",
         setup(0),
         {energised,
          {.what = "to position 2", .addStatus = 1 << 15, .result = 1, .status = 171, .frame = 1, .events = {kOn}},
          {.what = "to position 1", .addStatus = 1 << 16, .result = 1, .status = 341, .frame = 1,
           .events = {kOn}}}},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST3WIREALTERNATINGRELAYS);
}

TEST(AlternatingRelay3Wire, KeepsItsPositionInOptionBit3) {
    RelayBench bench({.classType = 8, .symbolClass = 14});
    playBeats(bench, TEST3WIREALTERNATINGRELAYS,
              {{.what = "energised", .feed = 1, .trigger = kNoTrigger, .result = 2, .status = 1, .frame = 1,
                .events = {kOn}},
               {.what = "to position 2", .addStatus = 1 << 15, .result = 1, .status = 171, .frame = 1,
                .events = {kOn}}});
    // The setup had no options set, so comparing the whole word also proves that the change of
    // position leaves no other option bit behind.
    EXPECT_EQ(RelayLadder::cell(RelayLadder::kDevice).optionBits, option::kPosition2);
}

TEST(StandardRelay4Wire, ActivatesWhileItsDryContactIsClosed) {
    constexpr const char* kActivated = "Activated";
    constexpr const char* kDeactivated = "DeActivated";
    constexpr const char* kInitiated = "Delay Initiated";
    const RelaySetup noDelays{.classType = 9, .symbolClass = 61};
    const RelaySetup delays{.classType = 9, .symbolClass = 61, .firstDelay = 2.0f, .secondDelay = 3.0f};
    // Frame 0 is the coil off, 1 the coil on, 2 a running delay and 3 activated. Activation takes
    // 2 s (1990 + 10 ms) and release 3 s. Closing the contact 1 s into the release goes straight
    // back to frame 3 without an event, and the next opening times the full 3 s again, not the 2 s
    // that were left. A contact that opens during the activation delay cancels it, so 2 s later
    // nothing happens.
    const Scenario scenarios[] = {
        {"without delays",
         noDelays,
         {{.what = "coil on", .feed = 1, .trigger = kWord1Powered, .result = 1, .status = 0, .frame = 1,
           .events = {kOn}},
          {.what = "trigger closes", .trigger = kBothOneSource, .result = 1, .status = 171, .frame = 3,
           .events = {kOn, kActivated}},
          {.what = "trigger opens", .trigger = kWord1Powered, .result = 1, .status = 340, .frame = 1,
           .events = {kDeactivated}},
          {.what = "trigger closes", .trigger = kBothOneSource, .result = 1, .status = 171, .frame = 3,
           .events = {kOn, kActivated}},
          {.what = "coil off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff, kDeactivated}}}},
        {"with delays",
         delays,
         {{.what = "closed at once", .feed = 1, .trigger = kBothOneSource, .result = 1, .status = 523, .frame = 2,
           .events = {kOn, kInitiated}},
          {.what = "timing", .afterMs = 1990, .result = 2, .status = 523, .frame = 2},
          {.what = "activated", .afterMs = 10, .result = 1, .status = 161, .frame = 3, .events = {kActivated}},
          {.what = "trigger opens", .trigger = kWord1Powered, .result = 1, .status = 532, .frame = 2,
           .events = {kInitiated}},
          {.what = "closes again", .afterMs = 1000, .trigger = kBothOneSource, .result = 1, .status = 11,
           .frame = 3},
          {.what = "opens again", .trigger = kWord1Powered, .result = 1, .status = 532, .frame = 2,
           .events = {kInitiated}},
          {.what = "released", .afterMs = 3000, .result = 1, .status = 320, .frame = 1, .events = {kDeactivated}},
          {.what = "coil off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}}}},
        {"trigger opened during the activation delay",
         delays,
         {{.what = "closed at once", .feed = 1, .trigger = kBothOneSource, .result = 1, .status = 523, .frame = 2,
           .events = {kOn, kInitiated}},
          {.what = "opened", .afterMs = 1000, .trigger = kWord1Powered, .result = 1, .status = 20, .frame = 1},
          {.what = "then nothing", .afterMs = 2000, .result = 0, .status = 20, .frame = 1}}},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST4WIRESTANDARDRELAYS);
}

// With neither trigger word powered the contact is probed through the map
// units between terminals 1 and 3; the probe leaves no trace.
TEST(StandardRelay4Wire, ProbesAnUnpoweredDryContactAndLeavesTheTestArrayAsItWas) {
    // The coil is energised in both passes, so the call returns 1 either way; the status and the
    // frame tell whether the contact was found closed.
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        RelayBench bench({.classType = 9, .symbolClass = 61});
        bench.ladder.setFeed(true);
        const auto [device, side, column] = RelayLadder::kDevice;
        for (int32_t x = 3; x <= 5; ++x) {
            int32_t row = 0;
            int32_t mapColumn = 0;
            LADDERTOMAPBYPOSITION(x, 1, device, side, column, 0, &row, &mapColumn);
            // Lays a path of three units across the top of the device cell. Clearing the middle
            // one, x = 4, is enough to open the contact.
            SETFLOWMAPFLAG(row, mapColumn, x == 4 && !closed ? 0 : 1);
        }
        std::vector<int32_t> before;
        std::vector<int32_t> after;
        const auto snapshot = [](std::vector<int32_t>& words) {
            // Rows and columns of the test array count from 1. The whole array is copied, because
            // a mark left anywhere by the probe could pass for power in a later trace.
            for (int32_t row = 1; row <= GETFLOWMAPTESTSARRAYMAXY(); ++row) {
                for (int32_t c = 1; c <= GETFLOWMAPTESTSARRAYMAXX(); ++c) words.push_back(GETFLOWMAPTESTVALUE(row, c));
            }
        };
        snapshot(before);
        EXPECT_EQ(TEST4WIRESTANDARDRELAYS(), 1);
        snapshot(after);
        EXPECT_EQ(before, after);
        EXPECT_EQ(RelayLadder::status(), closed ? 171 : 0);
        EXPECT_EQ(RelayLadder::frame(), closed ? 3 : 1);
    }
}

TEST(OneShotRelay, FiresOncePerEnergisation) {
    constexpr const char* kActivated = "Activated";
    constexpr const char* kDeactivated = "DeActivated";
    const auto setup = [](int32_t symbolClass, int32_t options, float first, float second) {
        return RelaySetup{.classType = 9, .symbolClass = symbolClass, .firstDelay = first, .secondDelay = second,
                          .optionBits = options};
    };
    // With both delays at 0 the pulse lasts from one call to the next: the relay activates in the
    // second beat and is released in the third, although the trigger is still closed.
    const std::vector<Beat> pulse = {
        {.what = "coil on", .feed = 1, .trigger = kNoTrigger, .result = 1, .status = 0, .frame = 1, .events = {kOn}},
        {.what = "fires", .trigger = kTwoPhases, .result = 1, .status = 171, .frame = 3,
         .events = {kOn, kActivated}},
        {.what = "pulse over", .result = 1, .status = 340, .frame = 1, .events = {kDeactivated}},
    };
    // After the pulse, neither holding the trigger nor opening and closing it fires again. Only
    // switching the coil off and on does, and as the trigger is still closed by then, the relay
    // fires in the same step that energises it.
    std::vector<Beat> once = pulse;
    once.push_back({.what = "trigger held", .result = 0, .status = 340, .frame = 1});
    once.push_back({.what = "trigger opens", .trigger = kNoTrigger, .result = 0, .status = 340, .frame = 1});
    once.push_back({.what = "closes again", .trigger = kTwoPhases, .result = 0, .status = 340, .frame = 1});
    once.push_back({.what = "coil off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}});
    once.push_back({.what = "coil on", .feed = 1, .result = 1, .status = 171, .frame = 3,
                    .events = {kOn, kActivated}});
    // With the retrigger option a held trigger is enough, so the call after the end of the pulse
    // starts the next one.
    std::vector<Beat> again = pulse;
    again.push_back({.what = "fires again", .result = 1, .status = 171, .frame = 3, .events = {kOn, kActivated}});
    // The dry-contact class must give the same pulse, so only the trigger of the firing beat
    // differs: one phase on both words in place of two phases.
    std::vector<Beat> dry = pulse;
    dry[1].trigger = kBothOneSource;
    // In the delayed case the trigger opens during the first delay and the relay still activates
    // after 2 s, since a cycle once begun runs to its end. The 3 s of activated time start in a
    // call of their own, one beat after the activation, while the clock stands still.
    const Scenario scenarios[] = {
        {"power trigger", setup(63, 0, 0.0f, 0.0f), once},
        {"fire again allowed", setup(63, option::kLock1OrRetrigger, 0.0f, 0.0f), again},
        {"dry-contact trigger", setup(22, 0, 0.0f, 0.0f), dry},
        {"with delays",
         setup(63, 0, 2.0f, 3.0f),
         {{.what = "fires", .feed = 1, .trigger = kTwoPhases, .result = 2, .status = 523, .frame = 2,
           .events = {kOn, delayStarted(2)}},
          {.what = "whatever the trigger does", .afterMs = 2000, .trigger = kNoTrigger, .result = 1, .status = 171,
           .frame = 3, .events = {kDone, kActivated}},
          {.what = "activated time", .result = 2, .status = 532, .frame = 3, .events = {delayStarted(3)}},
          {.what = "pulse over", .afterMs = 3000, .result = 1, .status = 340, .frame = 1,
           .events = {kDone, kDeactivated}}}},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST4WIREONESHOTRELAYS);
}

} // namespace
