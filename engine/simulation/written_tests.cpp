// Marking the blocks written in the test array, and the clear and copy that
// stay with them.

#include "engine/simulation/written_tests.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tr10::sim {
namespace {

bool isCurrent(const state::WrittenTests& written, const state::MapGrid<uint32_t>& tests) {
    return written.complete && written.testsChanges == tests.changes() && written.blocks.covers(tests.units().size());
}

} // namespace

TestWrites::TestWrites(state::FlowMapState& maps)
    : m_maps(maps), m_marking(isCurrent(maps.written, std::as_const(maps.tests))) {}

TestWrites::~TestWrites() {
    m_maps.written.complete = m_marking;
    m_maps.written.testsChanges = m_maps.tests.changes();
}

bool marksAllTestWrites(const state::FlowMapState& maps) { return isCurrent(maps.written, maps.tests); }

void startMarkingTestWrites(state::FlowMapState& maps) {
    maps.written.blocks.reset(std::as_const(maps.tests).units().size());
    maps.written.complete = true;
    maps.written.testsChanges = maps.tests.changes();
}

// Since the last copy, a unit changed only where it was written: marked now,
// or before the clear that started the marks, when the last copy's marks hold it.
void copyWrittenTests(state::FlowMapState& maps) {
    const state::MapGrid<uint32_t>& tests = std::as_const(maps.tests);
    state::MapGrid<uint32_t>& modified = maps.testsModified;
    state::WrittenTests& atCopy = maps.writtenAtCopy;
    const bool marked = isCurrent(maps.written, tests) && atCopy.complete &&
                        atCopy.blocks.covers(tests.units().size()) && maps.modifiedChangesAtCopy == modified.changes();
    if (tests.knownZero()) {
        if (!modified.knownZero()) modified.clear();
    } else if (marked) {
        atCopy.blocks.add(maps.written.blocks);
        const uint32_t* from = tests.data();
        uint32_t* to = modified.data();
        atCopy.blocks.forEachMarked(tests.units().size(),
                                    [&](size_t first, size_t count) { std::copy_n(from + first, count, to + first); });
    } else {
        std::copy(tests.units().begin(), tests.units().end(), modified.units().begin());
    }
    atCopy.blocks = maps.written.blocks;
    atCopy.complete = tests.knownZero() || isCurrent(maps.written, tests);
    maps.modifiedChangesAtCopy = modified.changes();
}

} // namespace tr10::sim
