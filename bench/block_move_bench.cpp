// Inserting a rung at the top of a diagram moves the whole used area one
// rung down, on every insert, so it must stay quick on an ordinary ladder.

#include "bench/bench_diagrams.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using bench_diagrams::Diagram;

// Every cell of the ladder's rungs, both sides, moved by the offset.
HighlightArea wholeLadder(int32_t firstRung, int32_t rungOffset) {
    HighlightArea area{};
    area.set = 1;
    area.firstRung = firstRung;
    area.firstColumn = 1;
    area.firstSide = 0;
    area.side0CellsPerRow = bench_diagrams::kLadderColumns;
    area.side1CellsPerRow = bench_diagrams::kLadderColumns;
    area.rows = 2 * bench_diagrams::kLadderRungs;
    area.width = bench_diagrams::kLadderColumns;
    area.height = bench_diagrams::kLadderRungs;
    area.rungMoveOffset = rungOffset;
    return area;
}

void moveLadderOneRungDown(benchmark::State& state) {
    bench_diagrams::ensureDiagram(Diagram::LadderWithRoomBelow);
    const HighlightArea down = wholeLadder(1, 1);
    const HighlightArea back = wholeLadder(2, -1);
    for (auto _ : state) {
        if (MOVEHIGHLIGHTEDCELLS(&down) != 1) state.SkipWithError("the move was refused");
        state.PauseTiming();
        MOVEHIGHLIGHTEDCELLS(&back);
        state.ResumeTiming();
    }
    bench_diagrams::forgetDiagram();
}

BENCHMARK(moveLadderOneRungDown)->Name("moveUsedAreaOneRungDown/ladder200x20")->Unit(benchmark::kMillisecond);

} // namespace
