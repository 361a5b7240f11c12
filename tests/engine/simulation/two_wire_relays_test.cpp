// The 2-wire relay and timer families called on their own, step by step on
// the manual clock: the status word and frame each writes, its result and
// its log lines, for the standard, interval, recycling, latching and
// alternating relays.

#include "tests/support/relay_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Beat;
using testing_support::delayStarted;
using testing_support::playScenario;
using testing_support::RelaySetup;
using testing_support::Scenario;

// Logged when the coil gets power, not when the contacts have moved: with a 2 s first delay it
// comes at frame 1, and the move to frame 2 brings only the completion line.
constexpr const char* kOn = "Energized";
// Logged when power goes, even if a release delay still holds the relay at frame 1.
constexpr const char* kOff = "DeEnergized";
// One text serves for whichever delay ran out, be it pull-in, release, interval or recycle phase,
// so only the beat's status and frame tell which one ended.
constexpr const char* kDone = "Delay Cycle Completed";

// The beats of a scenario build on each other: each starts from the status, frame and clock the
// one before left, so a beat put in or taken out shifts those after it.
TEST(StandardRelay2Wire, FollowsItsCoilWithItsDelays) {
    const RelaySetup noDelays{};
    // The first delay holds back pull-in and the second holds back release; frame 1 is expected
    // while either runs.
    const RelaySetup delays{.firstDelay = 2.0f, .secondDelay = 3.0f};
    // Delays are bracketed to 10 ms: 1990 ms after switch-on the 2 s delay still runs, and 10 ms
    // more ends it. Power returning 1 s into the release goes straight to frame 2 with no new
    // pull-in delay, and the next loss starts the full 3 s again. Power lost during pull-in drops
    // to frame 0 at once, without the release delay. The midnight run starts at 23:59:59.5, so its
    // 2 s end at 00:00:01.5, where the time of day is smaller than at the start. Frame 2 goes with
    // status 171, 161 or 11, depending on how it was reached.
    const Scenario scenarios[] = {
        {"without delays",
         noDelays,
         {{.what = "switched on", .feed = 1, .result = 1, .status = 171, .frame = 2, .events = {kOn}},
          {.what = "held", .result = 0, .status = 171, .frame = 2},
          {.what = "switched off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}},
          {.what = "at rest", .result = 0, .status = 340, .frame = 0}}},
        {"with both delays",
         delays,
         {{.what = "switched on", .feed = 1, .result = 1, .status = 523, .frame = 1, .events = {kOn, delayStarted(2)}},
          {.what = "timing", .afterMs = 1990, .result = 2, .status = 523, .frame = 1},
          {.what = "delay over", .afterMs = 10, .result = 1, .status = 161, .frame = 2, .events = {kDone}},
          {.what = "switched off", .feed = 0, .result = 1, .status = 532, .frame = 1,
           .events = {kOff, delayStarted(3)}},
          {.what = "power back", .afterMs = 1000, .feed = 1, .result = 1, .status = 11, .frame = 2, .events = {kOn}},
          {.what = "off again", .feed = 0, .result = 1, .status = 532, .frame = 1, .events = {kOff, delayStarted(3)}},
          {.what = "release timing", .afterMs = 2990, .result = 2, .status = 532, .frame = 1},
          {.what = "released", .afterMs = 10, .result = 1, .status = 320, .frame = 0, .events = {kDone}}}},
        {"power lost while timing",
         delays,
         {{.what = "switched on", .feed = 1, .result = 1, .status = 523, .frame = 1, .events = {kOn, delayStarted(2)}},
          {.what = "lost", .afterMs = 1000, .feed = 0, .result = 1, .status = 20, .frame = 0, .events = {kOff}},
          {.what = "then nothing", .afterMs = 2000, .result = 0, .status = 20, .frame = 0}}},
        {"across midnight",
         {.firstDelay = 2.0f},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 523, .frame = 1, .events = {kOn, delayStarted(2)}},
          {.what = "past midnight", .afterMs = 1990, .result = 2, .status = 523, .frame = 1},
          {.what = "delay over", .afterMs = 10, .result = 1, .status = 161, .frame = 2, .events = {kDone}}},
         {23, 59, 59, 500}},
        {"an open coil is unpowered",
         {.faultCode = 6},
         {{.what = "fed", .feed = 1, .result = 0, .status = 0, .frame = 0}}},
    };
    // For this family the result is 1 on a beat that switches the relay or ends a delay, 2 while a
    // delay runs on, and 0 when nothing changes.
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST2WIRESTANDARDRELAYS);
}

TEST(IntervalRelay, RunsItsIntervalOnceWhilePowered) {
    // A call moves the relay on by one phase at most: the interval of 0 starts on the call that
    // ends the first delay (500 + 500 ms) and is over only on the next call, so frame 2 is still
    // seen once. Frame 3 then stays until power goes. With no first delay, the 2 s interval starts
    // at switch-on and logs no delay start.
    const Scenario scenarios[] = {
        {"a first delay and an interval of 0",
         {.symbolClass = 10, .firstDelay = 1.0f},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 523, .frame = 1, .events = {kOn, delayStarted(1)}},
          {.what = "first delay", .afterMs = 500, .result = 2, .status = 523, .frame = 1},
          {.what = "interval", .afterMs = 500, .result = 1, .status = 672, .frame = 2,
           .events = {kDone, delayStarted(0)}},
          {.what = "run out", .result = 1, .status = 1364, .frame = 3, .events = {kDone}},
          {.what = "stays run out", .afterMs = 5000, .result = 0, .status = 1364, .frame = 3},
          {.what = "switched off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}}}},
        {"no first delay",
         {.symbolClass = 10, .secondDelay = 2.0f},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 682, .frame = 2, .events = {kOn}},
          {.what = "interval", .afterMs = 1000, .result = 2, .status = 682, .frame = 2},
          {.what = "run out", .afterMs = 1000, .result = 1, .status = 1364, .frame = 3, .events = {kDone}}}},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST2WIREINTERVALRELAYS);
}

TEST(RecycleRelay, CyclesItsDelayedContactsWhilePowered) {
    // The first delay is the ON time and the second the OFF time, while the sign of the first
    // picks the starting phase: -3 starts with 3 s ON at frame 1, and +2 starts with the OFF time
    // of 1 s at frame 2, followed by 2 s ON.
    const Scenario scenarios[] = {
        {"ON first for 3 s, OFF for 2 s",
         {.symbolClass = 11, .firstDelay = -3.0f, .secondDelay = 2.0f},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 673, .frame = 1, .events = {kOn, delayStarted(3)}},
          {.what = "ON", .afterMs = 2990, .result = 2, .status = 673, .frame = 1},
          {.what = "OFF", .afterMs = 10, .result = 1, .status = 832, .frame = 2, .events = {kDone, delayStarted(2)}},
          {.what = "OFF timing", .afterMs = 1990, .result = 2, .status = 832, .frame = 2},
          {.what = "ON again", .afterMs = 10, .result = 1, .status = 673, .frame = 1,
           .events = {kDone, delayStarted(3)}},
          {.what = "switched off", .feed = 0, .result = 1, .status = 320, .frame = 0, .events = {kOff}}}},
        {"OFF first",
         {.symbolClass = 11, .firstDelay = 2.0f, .secondDelay = 1.0f},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 512, .frame = 2, .events = {kOn, delayStarted(1)}},
          {.what = "ON", .afterMs = 1000, .result = 1, .status = 673, .frame = 1, .events = {kDone, delayStarted(2)}}}},
        {"both cycles 0",
         {.symbolClass = 11},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 512, .frame = 2, .events = {kOn}},
          {.what = "restarts", .result = 1, .status = 512, .frame = 2},
          {.what = "and again", .afterMs = 10, .result = 1, .status = 512, .frame = 2}}},
    };
    // With both cycles 0 the result stays 1 on every call although status and frame repeat, so
    // here a 1 does not prove that anything changed.
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST2WIRERECYCLERELAYS);
}

TEST(LatchingRelay2Wire, StaysLatchedUntilAResetAskedForWhileOff) {
    // Added to the status word to ask for a reset. Asked for under power, it is gone from the
    // resulting 171 and does not take effect once power is off; it has to be asked for again then.
    constexpr int32_t kReset = 1 << 10;
    // Losing power clears the status to 0 but leaves a latched relay at frame 2, so the frame
    // alone carries the latch. If power goes 1 s into the 2 s delay, the relay falls back to frame
    // 0, although "Latched" was already logged at switch-on.
    const Scenario scenarios[] = {
        {"without a delay",
         {.symbolClass = 13},
         {{.what = "latched", .feed = 1, .result = 1, .status = 171, .frame = 2, .events = {kOn, "Latched"}},
          {.what = "reset while powered", .addStatus = kReset, .result = 0, .status = 171, .frame = 2},
          {.what = "unpowered", .feed = 0, .result = 2, .status = 0, .frame = 2, .events = {kOff}},
          {.what = "the dropped reset", .result = 0, .status = 0, .frame = 2},
          {.what = "reset", .addStatus = kReset, .result = 1, .status = 320, .frame = 0, .events = {"Reset"}}}},
        {"power lost while timing",
         {.symbolClass = 13, .firstDelay = 2.0f},
         {{.what = "switched on", .feed = 1, .result = 1, .status = 523, .frame = 1,
           .events = {kOn, "Latched", delayStarted(2)}},
          {.what = "lost", .afterMs = 1000, .feed = 0, .result = 2, .status = 0, .frame = 0, .events = {kOff}}}},
    };
    // Here a result of 2 also marks the loss of power, with no delay left running.
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST2WIRELATCHINGRELAYS);
}

TEST(AlternatingRelay2Wire, ActivatesEachSetInTurn) {
    // The first delay is no time for this class but picks the set that goes first: 0 gives frames
    // 1, 2, 1 over three switch-ons, and 1 starts at frame 2. The turn passes on a new switch-on,
    // not on a further call under power, and it outlasts the return to frame 0 in between.
    const Scenario scenarios[] = {
        {"key 0 first",
         {.symbolClass = 12},
         {{.what = "first", .feed = 1, .result = 1, .status = 11, .frame = 1, .events = {kOn}},
          {.what = "off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}},
          {.what = "second", .feed = 1, .result = 1, .status = 161, .frame = 2, .events = {kOn}},
          {.what = "off", .feed = 0, .result = 1, .status = 340, .frame = 0, .events = {kOff}},
          {.what = "third", .feed = 1, .result = 1, .status = 11, .frame = 1, .events = {kOn}}}},
        {"key 1 first",
         {.symbolClass = 12, .firstDelay = 1.0f},
         {{.what = "first", .feed = 1, .result = 1, .status = 161, .frame = 2, .events = {kOn}},
          {.what = "held", .result = 0, .status = 161, .frame = 2}}},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TEST2WIREALTERNATINGRELAYS);
}

} // namespace
