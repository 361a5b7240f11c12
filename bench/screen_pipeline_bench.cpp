// A whole 1600 x 900 pane is painted after every change of view and a scroll
// step paints a strip on every wheel notch: the first must fit well inside a
// 60 Hz frame on a realistic ladder, the second in a fraction of it.

#include "bench/bench_diagrams.h"
#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using testing_support::DiagramFixture;

constexpr int32_t kPaneWidth = 1600;
constexpr int32_t kPaneHeight = 900;
constexpr int32_t kWheelStep = 31;

// The ladder's contacts drawn as two bars with leads, in a pane of 1600 x 900
// pixels scrolled into the middle of the diagram.
std::unique_ptr<DiagramFixture> paneOverLadder(float zoom) {
    auto fixture = std::make_unique<DiagramFixture>(testing_support::FixtureOptions{200, 20, zoom});
    using testing_support::drawCommand;
    const std::vector<SymbolDraw> contact = {drawCommand(1, {0, 15, 12, 15}), drawCommand(1, {12, 5, 12, 25}),
                                             drawCommand(1, {18, 5, 18, 25}), drawCommand(1, {18, 15, 30, 15})};
    fixture->addSymbol({10, 24, {contact, contact}});
    bench_diagrams::placeLadderCells();
    SETRUNGUSAGEARRAY(0, 0);
    SETGLBDISPLAYDRAWINGLAYER(1);
    SETGLBDISPLAYOUTLINES();
    SETDLLPICTUREBOXARRAY(0, fixture->windowContext(), 0, kPaneWidth, kPaneHeight);
    SETDLLHSCROLLGLOBALS(0, 0);
    SETDLLVSCROLLGLOBALS(4000, 0);
    return fixture;
}

void wholePane(benchmark::State& state, float zoom) {
    const auto fixture = paneOverLadder(zoom);
    const HighlightArea none{};
    for (auto _ : state) DISPLAYSCREEN(0, 0, &none);
}

void scrollStep(benchmark::State& state) {
    const auto fixture = paneOverLadder(1.0f);
    const HighlightArea none{};
    DISPLAYSCREEN(0, 0, &none);
    int32_t scroll = 4000;
    for (auto _ : state) {
        scroll += kWheelStep;
        SETDLLVSCROLLGLOBALS(scroll, 0);
        SCROLLSCREENUP(0, kWheelStep, 0, scroll, &none);
        if (scroll > 12000) {
            state.PauseTiming();
            scroll = 4000;
            SETDLLVSCROLLGLOBALS(scroll, 0);
            DISPLAYSCREEN(0, 0, &none);
            state.ResumeTiming();
        }
    }
}

BENCHMARK_CAPTURE(wholePane, at_100_percent, 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholePane, at_50_percent, 0.5f)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollStep)->Unit(benchmark::kMillisecond);

} // namespace
