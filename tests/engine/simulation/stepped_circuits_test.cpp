// Stepping the benchmarks' relay ladders and a few textbook circuits paints
// and leaves exactly what the step did before it was made fast: after every
// step a digest of the pane's buffer and window, the flow map, both test
// arrays, the cells and the log, folded into one value per run and taken
// once from the step that recomputed the flow after each contact sweep.

#include "bench/relay_ladder.h"
#include "engine/model/class_table.h"
#include "engine/simulation/circuit_runs.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "tests/support/device_ladder.h"
#include "tests/support/simulation_run.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

// Its own namespace: the file is compiled in one unit with others.
namespace stepped_circuits_test {

namespace {

using testing_support::CellAt;
using testing_support::Child;
using testing_support::DeviceLadder;
using testing_support::DiagramFixture;
using testing_support::kWire;
using testing_support::RunningLadder;
using testing_support::SimulationRun;

constexpr int32_t kLamp = 5;
constexpr int32_t kRelayCoil = 7;
constexpr int32_t kNcContact = 23;
constexpr int32_t kNoContact = 24;
constexpr int32_t kNcHead = 31;
constexpr int32_t kNoHead = 32;
constexpr uint32_t kStepMs = 500;

size_t digestOfBytes(const void* data, size_t size) {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
}

template <class Unit>
size_t digestOfGrid(const tr10::state::MapGrid<Unit>& grid) {
    return digestOfBytes(grid.data(), grid.units().size() * sizeof(Unit)) ^ static_cast<size_t>(grid.rows()) * 31;
}

size_t digestOfCells() {
    const tr10::state::LadderIndex& ladder = tr10::state::ladderIndex();
    const LadIndexCellShort* first = ladder.cell(0, 0, 0);
    const LadIndexCellShort* last = ladder.cell(ladder.upperBound(1), 1, ladder.upperBound(3));
    return digestOfBytes(first, static_cast<size_t>(last - first + 1) * sizeof(LadIndexCellShort));
}

// What one step leaves, folded into the digest of the steps before it.
class StepDigest {
public:
    StepDigest(DiagramFixture& fixture, SimulationRun& run) : m_fixture(fixture), m_run(run) {}

    void take() {
        const tr10::state::FlowMapState& maps = tr10::state::flowMaps();
        fold(digestOfBytes(m_fixture.buffer().constBits(), static_cast<size_t>(m_fixture.buffer().sizeInBytes())));
        fold(digestOfBytes(m_fixture.window().constBits(), static_cast<size_t>(m_fixture.window().sizeInBytes())));
        fold(digestOfGrid(maps.flowMap));
        fold(digestOfGrid(maps.tests));
        fold(digestOfGrid(maps.testsModified));
        fold(digestOfCells());
        std::string log;
        for (const std::string& line : m_run.logLines()) log += line + '\n';
        fold(std::hash<std::string>{}(log));
    }
    // Steps after the given time and takes the digest.
    void stepAfter(uint32_t milliseconds) {
        m_run.stepAfter(milliseconds);
        take();
    }
    size_t value() const { return m_value; }

private:
    void fold(size_t digest) { m_value = m_value * 1000003u ^ digest; }

    DiagramFixture& m_fixture;
    SimulationRun& m_run;
    size_t m_value = 0;
};

// The benchmarks' ladder painted as the program shows it, powered on and
// stepped until its delays have run out; the quiet one's stop switch then
// opened and closed again, a few steps each.
size_t stepRelayLadder(bench_diagrams::LadderTraffic traffic) {
    const bench_diagrams::RelayLadder ladder = bench_diagrams::buildRelayLadder(traffic);
    SimulationRun run(*ladder.fixture);
    run.setDrawsCells(false);
    const HighlightArea none{};
    DISPLAYSCREEN(0, 0, &none);
    StepDigest digest(*ladder.fixture, run);
    EXPECT_EQ(run.powerOn(), 0);
    digest.take();
    for (int32_t step = 0; step < 40; ++step) digest.stepAfter(kStepMs);
    for (int32_t toggle = 0; toggle < 2; ++toggle) {
        testing_support::toggleContact(ladder.stopSwitchRung, 1, ladder.stopSwitchColumn);
        REPAINTMAJORPOWERFLOWAREAS();
        for (int32_t step = 0; step < 5; ++step) digest.stepAfter(kStepMs);
    }
    return digest.value();
}

int32_t press(const CellAt& at) {
    int32_t shorted = 0;
    return PUSHBUTTONCONTROLHEADPRESSED(at.rung, at.side, at.column, &shorted);
}
int32_t release(const CellAt& at) {
    int32_t shorted = 0;
    return PUSHBUTTONCONTROLHEADRELEASED(at.rung, at.side, at.column, &shorted);
}

// Start and stop heads with a relay sealed in by its own contact and a lamp
// on its second contact.
void startStop(RunningLadder& bench, StepDigest& digest) {
    DeviceLadder& ladder = bench.ladder;
    ladder.rung(1, {kNoHead, kNcHead, kWire, kRelayCoil});
    ladder.put({2, 1, 1}, kNoContact);
    ladder.put({2, 0, 2}, kWire);
    ladder.rung(3, {kNoContact, kLamp});
    ladder.assign({1, 1, 4}, {Child{{2, 1, 1}}, Child{{3, 1, 1}}});
    EXPECT_EQ(bench.run.powerOn(), 0);
    digest.stepAfter(kStepMs);
    for (const CellAt& head : {CellAt{1, 1, 1}, CellAt{1, 1, 2}}) {
        press(head);
        digest.stepAfter(kStepMs);
        digest.stepAfter(kStepMs);
        release(head);
        digest.stepAfter(kStepMs);
        digest.stepAfter(kStepMs);
    }
}

// A relay fed through its own normally-closed contact: it pulls in and drops
// out on every step, its normally-open contact flashing a lamp.
void flasher(RunningLadder& bench, StepDigest& digest) {
    bench.ladder.rung(1, {kNcContact, kRelayCoil});
    bench.ladder.rung(2, {kNoContact, kLamp});
    bench.ladder.assign({1, 1, 2}, {Child{{1, 1, 1}}, Child{{2, 1, 1}}});
    EXPECT_EQ(bench.run.powerOn(), 0);
    for (int32_t step = 0; step < 8; ++step) digest.stepAfter(kStepMs);
}

// Two relays, each started by its own head through the other's
// normally-closed contact, each lighting a lamp: whichever pulls in first
// locks the other out.
void interlock(RunningLadder& bench, StepDigest& digest) {
    DeviceLadder& ladder = bench.ladder;
    ladder.rung(1, {kNoHead, kNcContact, kRelayCoil});
    ladder.rung(2, {kNoHead, kNcContact, kRelayCoil});
    ladder.rung(3, {kNoContact, kLamp});
    ladder.rung(4, {kNoContact, kLamp});
    ladder.assign({1, 1, 3}, {Child{{2, 1, 2}}, Child{{3, 1, 1}}});
    ladder.assign({2, 1, 3}, {Child{{1, 1, 2}}, Child{{4, 1, 1}}});
    EXPECT_EQ(bench.run.powerOn(), 0);
    digest.stepAfter(kStepMs);
    press({1, 1, 1});
    digest.stepAfter(kStepMs);
    press({2, 1, 1});
    digest.stepAfter(kStepMs);
    release({1, 1, 1});
    for (int32_t step = 0; step < 3; ++step) digest.stepAfter(kStepMs);
    release({2, 1, 1});
    for (int32_t step = 0; step < 3; ++step) digest.stepAfter(kStepMs);
}

// The fifteen device lists, entry by entry.
size_t digestOfCircuitRuns() {
    size_t value = 0;
    for (int32_t family = 1; family <= tr10::state::kCircuitRunFamilies; ++family) {
        const tr10::state::CircuitRunArray& array = *tr10::sim::circuitRunArray(family);
        value = value * 1000003u ^ digestOfBytes(array.data(), array.size() * sizeof(array[0]));
    }
    return value;
}

// A symbol of every class of the class table, four to a rung and every third
// on a vertical cell, powered on, stepped, powered off and on again: the
// compilation's device lists are in the digest too, and the second power-on
// finds the maps and lists the first left behind.
size_t powerEveryClassTwice() {
    constexpr int32_t kPerRung = 4;
    int32_t classes = 1;
    while (tr10::model::findClass(classes + 1) != nullptr) ++classes;
    RunningLadder bench({static_cast<int16_t>(classes / kPerRung + 2), kPerRung + 2, 1.0f});
    for (int32_t symbolClass = 1; symbolClass <= classes; ++symbolClass) {
        const int32_t side = symbolClass % 3 == 0 ? 0 : 1;
        bench.ladder.put({1 + (symbolClass - 1) / kPerRung, side, 1 + (symbolClass - 1) % kPerRung + side},
                         symbolClass);
    }
    StepDigest digest(bench.fixture, bench.run);
    size_t runs = 0;
    for (int32_t cycle = 0; cycle < 2; ++cycle) {
        bench.run.powerOn();
        digest.take();
        runs = runs * 1000003u ^ digestOfCircuitRuns();
        for (int32_t step = 0; step < 3; ++step) digest.stepAfter(kStepMs);
        bench.run.powerOff();
    }
    return digest.value() ^ runs;
}

size_t stepCircuit(void (*circuit)(RunningLadder&, StepDigest&)) {
    RunningLadder bench;
    StepDigest digest(bench.fixture, bench.run);
    circuit(bench, digest);
    return digest.value();
}

struct CircuitCase {
    const char* name;
    std::function<size_t()> run;
    size_t expected;
};

void PrintTo(const CircuitCase& circuit, std::ostream* out) { *out << circuit.name; }

class SteppedCircuit : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(SteppedCircuit, PaintsAndLeavesWhatTheStepDidBefore) { EXPECT_EQ(GetParam().run(), GetParam().expected); }

const CircuitCase kCircuitCases[] = {
    {"BusyRelayLadder", [] { return stepRelayLadder(bench_diagrams::LadderTraffic::Busy); }, 6659335493969696178u},
    {"QuietRelayLadder", [] { return stepRelayLadder(bench_diagrams::LadderTraffic::Quiet); }, 4340832058644958084u},
    {"StartStop", [] { return stepCircuit(startStop); }, 14013729667297285008u},
    {"Flasher", [] { return stepCircuit(flasher); }, 15049466431372748768u},
    {"Interlock", [] { return stepCircuit(interlock); }, 6234767831719983346u},
    {"EveryClassPoweredTwice", powerEveryClassTwice, 8510790214758245472u},
};

INSTANTIATE_TEST_SUITE_P(Circuits, SteppedCircuit, ::testing::ValuesIn(kCircuitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

} // namespace stepped_circuits_test
