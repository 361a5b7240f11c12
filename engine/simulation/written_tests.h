// The marks on the blocks of the test array written since it was last
// cleared, so that clearing it again and copying it to the modified array
// need touch only those blocks.
#pragma once

#include "engine/state/flow_map_state.h"

#include <cstddef>

namespace tr10::sim {

// Marks the blocks one write of the test array (a walk, a region flood) sets
// or clears in. Made before the write takes the array's writable units; the
// marks stay complete when they were so before and the write is the only
// one meanwhile.
class TestWrites {
public:
    explicit TestWrites(state::FlowMapState& maps);
    ~TestWrites();
    TestWrites(const TestWrites&) = delete;
    TestWrites& operator=(const TestWrites&) = delete;

    void add(size_t offset) {
        if (m_marking) m_maps.written.blocks.mark(offset);
    }
    void addRun(size_t offset, size_t length) {
        if (m_marking) m_maps.written.blocks.markRange(offset, length);
    }

private:
    state::FlowMapState& m_maps;
    bool m_marking;
};

// Whether the marks hold every block written since the test array was last
// cleared.
bool marksAllTestWrites(const state::FlowMapState& maps);
// Starts with no marks, the test array being all zero.
void startMarkingTestWrites(state::FlowMapState& maps);
// Copies the test array to the modified array (of the same shape): only the
// blocks marked now and at the last copy when both marks and the untouched
// modified array allow it, otherwise every unit.
void copyWrittenTests(state::FlowMapState& maps);

} // namespace tr10::sim
