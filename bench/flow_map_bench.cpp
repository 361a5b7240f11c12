// The flow map is built at every power-on and flooded from all sources after
// every change of contacts while the power is on, so both must stay fast on
// the largest diagram and cheap on an ordinary one; the full recompute also
// joins common points and feeds transformers pass by pass. After a trip the
// shorted area is isolated while the user waits.

#include "bench/bench_diagrams.h"
#include "tests/support/power_on_passes.h"
#include "tr10.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench_diagrams::Diagram;
using bench_diagrams::ensureDiagram;

constexpr int32_t kCentrePart = 1;  // the part of a cell at its centre, where a contact opens

void buildFlowMap(benchmark::State& state, Diagram diagram) {
    ensureDiagram(diagram);
    for (auto _ : state) {
        state.PauseTiming();
        RESETFLOWMAPARRAY();
        state.ResumeTiming();
        SETMAPDLL(0);
    }
}

std::vector<PowerPoint> placedTerminals() {
    std::vector<PowerPoint> terminals;
    for (int32_t entry = 1; entry <= GETUBPOWERPOINT(); ++entry) {
        PowerPoint point{};
        GETPOWERPOINTSTRUCTURE(entry, &point);
        if (point.placed) terminals.push_back(point);
    }
    return terminals;
}

// Units whose test word has any of the mask's bits.
int64_t poweredUnits(uint32_t mask = ~0u) {
    int64_t powered = 0;
    for (int32_t column = 1; column <= GETFLOWMAPTESTSARRAYMAXX(); ++column) {
        for (int32_t row = 1; row <= GETFLOWMAPTESTSARRAYMAXY(); ++row) {
            powered += (static_cast<uint32_t>(GETFLOWMAPTESTVALUE(row, column)) & mask) != 0;
        }
    }
    return powered;
}

// Clears the test array, then floods every placed terminal from its unit.
// The floods are made when the maps are next read, here before it returns,
// so that a benchmark's untimed setup holds them whole.
void floodTerminals(const std::vector<PowerPoint>& terminals) {
    RESETFLOWMAPTESTARRAY();
    for (const PowerPoint& point : terminals) FLOWPOWERINMAP(point.entryNumber, point.mapRow, point.mapColumn);
    benchmark::DoNotOptimize(GETFLOWMAPTESTVALUE(1, 1));
}

// The centre units of the diagram's closed contacts, in storage order.
std::vector<std::pair<int32_t, int32_t>> closedContactUnits() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    std::vector<std::pair<int32_t, int32_t>> units;
    for (int32_t rung = 1; rung <= size.rungs; ++rung) {
        for (int32_t column = 1; column <= size.columns; ++column) {
            LadIndexCell cell{};
            GETLADINDEX(rung, 1, column, &cell);
            if (cell.symbolPointer != bench_diagrams::kContactSymbol || cell.mapValue == 0) continue;
            int32_t row = 0;
            int32_t mapColumn = 0;
            LADDERTOMAPPOS(kCentrePart, rung, 1, column, &row, &mapColumn);
            units.emplace_back(row, mapColumn);
        }
    }
    return units;
}

void toggleMapUnit(std::pair<int32_t, int32_t> unit) {
    SETFLOWMAPFLAG(unit.first, unit.second, GETFLOWMAPFLAGVALUE(unit.first, unit.second) == 0 ? 1 : 0);
}

// Each pass opens a closed contact or closes it again, a contact far from
// the last one each time, and floods. The floods of a run before the first
// contact moved come first, untimed.
template <class Flood>
void floodAfterEachMove(benchmark::State& state, Diagram diagram, Flood flood) {
    ensureDiagram(diagram);
    const std::vector<std::pair<int32_t, int32_t>> contacts = closedContactUnits();
    constexpr int32_t kFloodsBeforeTheFirstMove = 3;
    for (int32_t before = 0; before < kFloodsBeforeTheFirstMove; ++before) flood();
    constexpr size_t kContactStride = 7919;  // a prime: every contact in turn, far apart
    size_t pass = 0;
    for (auto _ : state) {
        toggleMapUnit(contacts[pass / 2 * kContactStride % contacts.size()]);
        ++pass;
        flood();
    }
    if (pass % 2 == 1) toggleMapUnit(contacts[pass / 2 * kContactStride % contacts.size()]);
    flood();
    state.counters["units reached"] = static_cast<double>(poweredUnits());
}

// What a full recompute of the power flow does with the supplies after a
// contact moved, terminal by terminal through the exports.
void floodAllSources(benchmark::State& state, Diagram diagram) {
    ensureDiagram(diagram);
    const std::vector<PowerPoint> terminals = placedTerminals();
    floodAfterEachMove(state, diagram, [&] { floodTerminals(terminals); });
}

// The full recompute itself after a contact moved, as the run loop calls it.
void recomputeAfterAMove(benchmark::State& state, Diagram diagram) {
    floodAfterEachMove(state, diagram, [] { FLOWMAPALLPOWERPOINTS(); });
}

// The full recompute: supplies, common points and the transformer chain.
void floodAllPowerPoints(benchmark::State& state, Diagram diagram) {
    ensureDiagram(diagram);
    for (auto _ : state) FLOWMAPALLPOWERPOINTS();
    state.counters["units reached"] = static_cast<double>(poweredUnits());
    // The last set is the secondary of the second transformer in the chain.
    state.counters["reached by its end"] = static_cast<double>(poweredUnits(7u << (GETUBPOWERPOINT() - 2)));
}

// Times a routine on the test array as a flood from every placed terminal
// left it.
void timeAfterFlood(benchmark::State& state, Diagram diagram, void (*routine)()) {
    ensureDiagram(diagram);
    const std::vector<PowerPoint> terminals = placedTerminals();
    for (auto _ : state) {
        state.PauseTiming();
        floodTerminals(terminals);
        state.ResumeTiming();
        routine();
    }
}

// The share of the full recompute that only clears the test array, as a
// flood from every source left it: a clear of a cleared array costs nothing.
void clearTestArray(benchmark::State& state, Diagram diagram) { timeAfterFlood(state, diagram, RESETFLOWMAPTESTARRAY); }

// The engine's share of switching the power on, in the program's order: the
// compilation passes, the flow map built anew and the flood from every
// source with which the first repaint of the power flow starts.
void switchPowerOn(int32_t rungs, int32_t columns) {
    testing_support::RunPowerOnPasses(rungs, columns);
    FLOWMAPALLPOWERPOINTS();
}

// The engine's share of switching it off again.
void switchPowerOff(int32_t rungs, int32_t columns) {
    ERASEFLOWMAPARRAY();
    ERASEFLOWMAPTESTARRAY();
    RESETALLCIRCUITRUNARRAYS();
    SETGLBPOWERSWITCH(0);
    RESTORECELLSAFTERPOWEROFF(rungs, columns);
}

// A field of the system's account of this process in megabytes ("VmRSS" the
// resident set, "VmHWM" its peak); 0 where the system keeps none.
double processMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0.0;
}

// Starts the resident set's peak afresh from its present size.
void restartResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void powerOn(benchmark::State& state, Diagram diagram) {
    ensureDiagram(diagram);
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    // The memory held before the first power-on and after the last, and the
    // most the power cycles took on the way.
    const double residentBefore = processMegabytes("VmRSS");
    restartResidentPeak();
    for (auto _ : state) {
        switchPowerOn(size.rungs, size.columns);
        state.PauseTiming();
        switchPowerOff(size.rungs, size.columns);
        state.ResumeTiming();
    }
    switchPowerOn(size.rungs, size.columns);
    state.counters["MB resident before"] = residentBefore;
    state.counters["MB resident after"] = processMegabytes("VmRSS");
    state.counters["MB resident peak"] = processMegabytes("VmHWM");
    state.counters["units reached"] = static_cast<double>(poweredUnits());
    switchPowerOff(size.rungs, size.columns);
    // The compilation changed the diagram's tables: the next benchmark builds anew.
    bench_diagrams::forgetDiagram();
}

// Isolating the short from the test array as the trip left it.
void highlightShortedArea(benchmark::State& state, Diagram diagram) {
    timeAfterFlood(state, diagram, HIGHLIGHTSHORTEDAREA);
    state.counters["units left powered"] = static_cast<double>(poweredUnits());
}

BENCHMARK_CAPTURE(clearTestArray, generated999x999, Diagram::Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildFlowMap, generated999x999, Diagram::Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floodAllSources, generated999x999, Diagram::Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildFlowMap, ladder200x20, Diagram::Ladder)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(floodAllSources, ladder200x20, Diagram::Ladder)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(recomputeAfterAMove, generated999x999, Diagram::Generated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floodAllPowerPoints, generated999x999, Diagram::GeneratedWithSources)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floodAllPowerPoints, ladder200x20, Diagram::LadderWithSources)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(highlightShortedArea, shortedLadder200x20, Diagram::ShortedLadder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(powerOn, full999x999, Diagram::FullFile)->Unit(benchmark::kMillisecond);

} // namespace
