// Switching the power on compiles the whole diagram while the user waits;
// afterwards the run loop steps it continuously, and every change of a
// contact repaints the power flow: a step must stay well under a
// millisecond on a realistic ladder.

#include "bench/relay_ladder.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using bench_diagrams::buildRelayLadder;
using bench_diagrams::LadderTraffic;
using testing_support::SimulationRun;

constexpr int32_t kSettlingSteps = 40;
constexpr uint32_t kSettlingStepMs = 500;

// The pane painted once as the program shows it before the power goes on;
// power-on then paints only the power flow over it.
void paintPaneBeforePowerOn(SimulationRun& run) {
    run.setDrawsCells(false);
    const HighlightArea none{};
    DISPLAYSCREEN(0, 0, &none);
}

// Powered on, and stepped until every delay of the ladder has run out.
void powerOnAndSettle(SimulationRun& run) {
    paintPaneBeforePowerOn(run);
    run.powerOn();
    for (int32_t step = 0; step < kSettlingSteps; ++step) run.stepAfter(kSettlingStepMs);
}

void powerOnCompilation(benchmark::State& state) {
    const bench_diagrams::RelayLadder ladder = buildRelayLadder(LadderTraffic::Quiet);
    SimulationRun run(*ladder.fixture);
    paintPaneBeforePowerOn(run);
    run.powerOn();
    for (auto _ : state) {
        state.PauseTiming();
        run.powerOff();
        state.ResumeTiming();
        run.powerOn();
    }
}

void oneStep(benchmark::State& state, LadderTraffic traffic) {
    const bench_diagrams::RelayLadder ladder = buildRelayLadder(traffic);
    SimulationRun run(*ladder.fixture);
    powerOnAndSettle(run);
    for (auto _ : state) run.step();
}

// Each pass opens or closes the stop switch of a fed circuit in view and
// repaints: the rung behind it and its relay's coil change power.
void repaintAfterOneContact(benchmark::State& state) {
    const bench_diagrams::RelayLadder ladder = buildRelayLadder(LadderTraffic::Quiet);
    SimulationRun run(*ladder.fixture);
    powerOnAndSettle(run);
    for (auto _ : state) {
        testing_support::toggleContact(ladder.stopSwitchRung, 1, ladder.stopSwitchColumn);
        REPAINTMAJORPOWERFLOWAREAS();
    }
}

BENCHMARK(powerOnCompilation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(oneStep, quiet, LadderTraffic::Quiet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(oneStep, busy, LadderTraffic::Busy)->Unit(benchmark::kMicrosecond);
BENCHMARK(repaintAfterOneContact)->Unit(benchmark::kMicrosecond);

} // namespace
