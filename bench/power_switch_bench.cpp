// The program's power switch over the engine: a click compiles the whole
// diagram while the user waits, and afterwards the simulation runs as passes
// of a 10 ms timer, so a quiet pass must cost far less than its interval.
// Run with QT_QPA_PLATFORM=offscreen; no main window is loaded, so what is
// measured is the program's sequence and the engine's work.

#include "app/base/pending_calls.h"
#include "app/simulation/power_sequences.h"
#include "app/simulation/simulation_passes.h"
#include "bench/relay_ladder.h"
#include "platform/kernel/clock.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using bench_diagrams::buildRelayLadder;
using bench_diagrams::LadderTraffic;

constexpr int32_t kSettlingPasses = 40;
constexpr uint32_t kSettlingPassMs = 500;

// A press on the switch; the notes the stand-ins leave and the switch's
// queued re-enable are dropped so that repeated presses do not pile them up.
void pressSwitch() {
    simulation::PowerSwitchImage_MouseDown(0, 1, 0, 0, 0);
    QCoreApplication::sendPostedEvents();
    shell::ClearPendingCalls();
}

void paintPaneBeforePowerOn() {
    const HighlightArea none{};
    DISPLAYSCREEN(0, 0, &none);
}

void powerOnPress(benchmark::State& state) {
    const bench_diagrams::RelayLadder ladder = buildRelayLadder(LadderTraffic::Quiet);
    testing_support::SimulationRun logAndClock(*ladder.fixture);
    paintPaneBeforePowerOn();
    for (auto _ : state) {
        pressSwitch();
        state.PauseTiming();
        pressSwitch();
        paintPaneBeforePowerOn();
        state.ResumeTiming();
    }
}

void oneQuietPass(benchmark::State& state) {
    const bench_diagrams::RelayLadder ladder = buildRelayLadder(LadderTraffic::Quiet);
    testing_support::SimulationRun logAndClock(*ladder.fixture);
    paintPaneBeforePowerOn();
    pressSwitch();
    for (int32_t pass = 0; pass < kSettlingPasses; ++pass) {
        platform::kernel::advanceManualClock(kSettlingPassMs);
        simulation::SimulationPass();
    }
    for (auto _ : state) simulation::SimulationPass();
    pressSwitch();
}

BENCHMARK(powerOnPress)->Unit(benchmark::kMillisecond);
BENCHMARK(oneQuietPass)->Unit(benchmark::kMicrosecond);

} // namespace
