// Finding the drawing object under the mouse draws every object above it
// into one pixel, so a click on the lowest of a crowded drawing layer is the
// slowest case: 5,000 objects of mixed kinds, the point on object 1.

#include "tests/support/diagram_fixture.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using testing_support::DiagramFixture;

constexpr int32_t kObjects = 5000;
// Object 1's left edge runs through the point; every other object lies to
// the right of it.
constexpr PanePoint kPoint{100, 115};

std::unique_ptr<DiagramFixture> crowdedDrawingLayer() {
    auto fixture = std::make_unique<DiagramFixture>(testing_support::FixtureOptions{20, 20, 1.0f});
    SIZEDRAWINGOBJECTARRAY(0, kObjects);
    constexpr std::array<int32_t, 6> kKinds{3, 4, 5, 6, 2, 8};
    for (int32_t n = 1; n <= kObjects; ++n) {
        DrawingObject object{};
        object.kind = kKinds[static_cast<size_t>(n % 6)];
        const int32_t x = n == 1 ? 100 : 200 + (n * 37) % 1200;
        const int32_t y = n == 1 ? 100 : 100 + (n * 53) % 900;
        const int32_t size = 20 + n % 60;
        const std::array<int32_t, 4> points{x, y, x + size, y + size / 2 + 5};
        std::copy(points.begin(), points.end(), object.values);
        object.values[4] = 10;  // corner size of the rounded kinds
        object.values[9] = 1 + n % 3;  // line width
        object.color1 = testing_support::kBlack;
        object.color2 = testing_support::kBlue;
        SETDRAWINGOBJECTSTRUCTURE(0, n, &object);
    }
    SETALLDRAWINGOBJECTGRIDREFERENCEVALUES(0);
    return fixture;
}

void hitTheLowestObject(benchmark::State& state) {
    const auto fixture = crowdedDrawingLayer();
    const int32_t scratch = fixture->bufferContext();
    if (GETDRAWINGOBJECTID(0, scratch, kPoint.x, kPoint.y, 0, 0, 1.0f, 9) != 1) {
        state.SkipWithError("the point does not hit object 1");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(GETDRAWINGOBJECTID(0, scratch, kPoint.x, kPoint.y, 0, 0, 1.0f, 9));
    }
}

BENCHMARK(hitTheLowestObject)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
