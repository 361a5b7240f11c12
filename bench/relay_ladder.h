// The relay ladder the simulation benchmarks run on: 200 rungs x 20 columns
// of start/stop circuits with relays, timers, their contacts, switches and
// lamps, built through the exports and shown in a window-sized pane at 100 %.
#pragma once

#include "tests/support/diagram_fixture.h"

#include <cstdint>
#include <memory>

namespace bench_diagrams {

// Quiet: every circuit settles after its delays. Busy: besides, one relay in
// ten rungs is fed through its own normally-closed contact, so it drops out
// as soon as it pulls in and toggles on every step.
enum class LadderTraffic { Quiet, Busy };

struct RelayLadder {
    std::unique_ptr<testing_support::DiagramFixture> fixture;
    // The stop switch of a circuit in the pane's view whose relay the supply
    // feeds (closed at rest).
    int32_t stopSwitchRung = 0;
    int32_t stopSwitchColumn = 0;
};

// Builds the ladder with the class table of the engine data file, its
// symbols' pictures with a dot at each test spot, assignments made as the
// program's assignment dialog makes them, and pane 0 of 1600 x 900 pixels
// scrolled into the middle of the diagram.
RelayLadder buildRelayLadder(LadderTraffic traffic);

} // namespace bench_diagrams
