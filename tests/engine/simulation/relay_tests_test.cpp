// The relay and timer families inside whole steps on the manual clock: the
// contacts they move through the contact sweeps that follow a family's
// change, their statuses once the sweeps have cleared the pending work, and
// a delay running across midnight.

#include "tests/support/relay_ladder.h"
#include "tr10.h"

#include <gtest/gtest.h>

// Its own namespace: the file is compiled in one unit with others.
namespace relay_tests_test {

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
using Frames = std::array<int32_t, 4>;

constexpr const char* kOn = "Energized";
constexpr const char* kOff = "DeEnergized";
constexpr const char* kDone = "Delay Cycle Completed";
// The children's frames: NO and NC of key 0, then of key 1.
constexpr Frames kAtRest{0, 0, 0, 0};
constexpr Frames kInstantMoved{1, 1, 0, 0};
constexpr Frames kDelayedMoved{0, 0, 1, 1};
constexpr Frames kAllMoved{1, 1, 1, 1};

TEST(RelaysInTheStep, MoveTheirContactsThroughTheSweeps) {
    const Scenario scenarios[] = {
        {"standard relay without delays",
         {},
         {{.what = "on", .feed = 1, .status = 1, .frame = 2, .events = {kOn}, .children = kAllMoved},
          {.what = "off", .feed = 0, .status = 0, .frame = 0, .events = {kOff}, .children = kAtRest}}},
        {"standard relay losing power while timing",
         {.firstDelay = 2.0f},
         {{.what = "on", .feed = 1, .status = 513, .frame = 1, .events = {kOn, delayStarted(2)},
           .children = kInstantMoved},
          {.what = "lost", .afterMs = 1000, .feed = 0, .status = 0, .frame = 0, .events = {kOff},
           .children = kAtRest}}},
        {"standard relay timing across midnight",
         {.firstDelay = 2.0f},
         {{.what = "on", .feed = 1, .status = 513, .frame = 1, .events = {kOn, delayStarted(2)},
           .children = kInstantMoved},
          {.what = "after midnight", .afterMs = 1990, .status = 513, .frame = 1, .children = kInstantMoved},
          {.what = "completed", .afterMs = 10, .status = 1, .frame = 2, .events = {kDone}, .children = kAllMoved}},
         {23, 59, 59, 500}},
        {"recycling relay",
         {.symbolClass = 11, .firstDelay = -3.0f, .secondDelay = 2.0f},
         {{.what = "on", .feed = 1, .status = 513, .frame = 1, .events = {kOn, delayStarted(3)},
           .children = kDelayedMoved},
          {.what = "OFF", .afterMs = 3000, .status = 512, .frame = 2, .events = {kDone, delayStarted(2)},
           .children = kAtRest},
          {.what = "ON", .afterMs = 2000, .status = 513, .frame = 1, .events = {kDone, delayStarted(3)},
           .children = kDelayedMoved}}},
        {"latching relay",
         {.symbolClass = 13},
         {{.what = "latched", .feed = 1, .status = 1, .frame = 2, .events = {kOn, "Latched"}, .children = kAllMoved},
          {.what = "unpowered", .feed = 0, .status = 0, .frame = 2, .events = {kOff}, .children = kAllMoved},
          {.what = "reset", .addStatus = 1 << 10, .status = 0, .frame = 0, .events = {"Reset"},
           .children = kInstantMoved}}},
        {"alternating relay",
         {.symbolClass = 12},
         {{.what = "first", .feed = 1, .status = 1, .frame = 1, .events = {kOn}, .children = kInstantMoved},
          {.what = "off", .feed = 0, .status = 0, .frame = 0, .events = {kOff}, .children = kAtRest},
          {.what = "second", .feed = 1, .status = 1, .frame = 2, .events = {kOn}, .children = kDelayedMoved}}},
        {"4-wire relay whose trigger opens during its delay",
         {.classType = 9, .symbolClass = 61, .firstDelay = 2.0f},
         {{.what = "triggered", .feed = 1, .trigger = std::array<uint32_t, 2>{kPhaseA, kPhaseA}, .status = 513,
           .frame = 2, .events = {kOn, "Delay Initiated"}, .children = kInstantMoved},
          {.what = "trigger opens", .afterMs = 1000, .trigger = std::array<uint32_t, 2>{kPhaseA, 0}, .status = 0,
           .frame = 1, .children = kAtRest}}},
    };
    for (const Scenario& scenario : scenarios) playScenario(scenario, TESTALL);
}

// A one-shot starting its delay reports 2, so its pending instantaneous
// work waits for its family's next change: another one-shot's change in the
// same step carries it out at once. The other one here is switched on
// without a trigger, which is a change too.
TEST(RelaysInTheStep, AOneShotsInstantContactsMoveWithAnotherDevicesChange) {
    for (const int32_t partner : {0, 63}) {
        SCOPED_TRACE(partner);
        RelayBench bench({.classType = 9, .symbolClass = 63, .firstDelay = 2.0f, .partnerClass = partner});
        const bool moved = partner != 0;
        playBeats(bench, TESTALL,
                  {{.what = "fires", .feed = 1, .trigger = std::array<uint32_t, 2>{kPhaseA, kPhaseB},
                    .status = moved ? 513 : 523, .frame = 2,
                    .events = moved ? std::vector<std::string>{kOn, delayStarted(2), kOn}
                                    : std::vector<std::string>{kOn, delayStarted(2)},
                    .children = moved ? kInstantMoved : kAtRest}});
    }
}

} // namespace

} // namespace relay_tests_test
