// Record conversions run for every cell on every redraw and file save, so a
// whole large ladder must convert in well under a frame.

#include "engine/model/record_forms.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void widenWholeLadder(benchmark::State& state) {
    const size_t cells = static_cast<size_t>(state.range(0));
    std::vector<LadIndexCellShort> stored(cells);
    for (size_t i = 0; i < cells; ++i) stored[i].symbolPointer = static_cast<int16_t>(i % 300);
    LadIndexCell exchanged{};
    for (auto _ : state) {
        for (const LadIndexCellShort& cell : stored) {
            tr10::model::shortToLong(cell, exchanged);
            benchmark::DoNotOptimize(exchanged);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * cells));
}
BENCHMARK(widenWholeLadder)->Arg(2 * 200 * 50);

} // namespace
