// Numbering every wire runs from the wire-number dialog while the user waits,
// so it must stay quick on the largest diagram and on an ordinary ladder.

#include "bench/bench_diagrams.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using bench_diagrams::Diagram;

void numberAllWires(benchmark::State& state, Diagram diagram) {
    bench_diagrams::ensureDiagram(diagram);
    for (auto _ : state) GENERATEWIRENUMBERS(1, "W", "", "", 2, 1, 1);
    state.counters["labels"] = static_cast<double>(GETUBDESCRIPTIONTEXT());
    // The numbering leaves its own map in the flow-map arrays.
    bench_diagrams::forgetDiagram();
}

BENCHMARK_CAPTURE(numberAllWires, generated999x999, Diagram::Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(numberAllWires, ladder200x20, Diagram::Ladder)->Unit(benchmark::kMillisecond);

} // namespace
