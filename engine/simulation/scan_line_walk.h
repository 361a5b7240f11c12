// The scan-line walk over the flow map that floods, erases and resets power.
//
// A walk keeps a last-in-first-out list of straight scans. Each scan runs
// from a unit in one direction and pushes the perpendicular neighbours it
// passes, so the list holds a few entries per branch point rather than one
// per unit. The push order (from the start: left, right, up, down; along a
// vertical scan: left, right; along a horizontal one: up, down) fixes the
// order in which units are visited: from the start, the downward scan runs
// first.
#pragma once

#include "engine/simulation/flow_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace tr10::sim {

enum FlowDirection : uint8_t { kFlowUp = 1, kFlowRight = 2, kFlowDown = 3, kFlowLeft = 4 };

// Told of every unit a walk marks, in order; the walks of the engine tell
// nobody. A listener that returns a bool ends the walk when it returns false.
struct IgnoreMarks {
    void operator()(size_t) const {}
};

// Counts the units a walk marks.
struct CountMarks {
    size_t* count;
    void operator()(size_t) const { ++*count; }
};

// A walk over units connected to a start. A walk that follows conductors
// enters units whose code is not 0 and ends a scan at a code of 0; one that
// follows the bit enters units that carry it. A setting walk goes on into
// units without the bit and sets it; a clearing walk goes on into units with
// it and clears it. Crossings are passed straight over either way. The flow
// map and the test array must have the same shape, and the start must lie
// inside them.
template <bool kFollowsConductors, bool kSets, class OnMark = IgnoreMarks>
class ScanLineWalk {
public:
    ScanLineWalk(state::FlowMapState& maps, uint32_t mask, OnMark onMark = {})
        : m_codes(std::as_const(maps.flowMap).data()), m_words(floodWords(maps.tests)), m_grid(maps.tests),
          m_list(maps.workList), m_mask(mask), m_onMark(onMark) {
        const size_t stride = m_grid.stride();
        m_steps = {0, size_t{0} - stride, 1, stride, size_t{0} - 1};  // none, up, right, down, left
    }

    void run(state::MapUnit start) {
        const size_t unit = m_grid.offset(start.row, start.column);
        if (!admits(unit)) return;
        if (notes()) m_grid.noteWritten(unit, 1);
        mark(unit);
        m_list.clear();
        push(unit, kFlowLeft);
        push(unit, kFlowRight);
        push(unit, kFlowUp);
        push(unit, kFlowDown);
        while (!m_list.empty() && !stopped()) {
            const state::FlowWorkItem item = m_list.back();
            m_list.pop_back();
            scan(item);
        }
        m_list.clear();
    }

private:
    static constexpr bool kCanStop = std::is_same_v<std::invoke_result_t<OnMark&, size_t>, bool>;

    bool stopped() const { return kCanStop && m_stopped; }
    // A clearing walk writes only units that carried a bit, in blocks
    // already noted as written.
    bool notes() const { return kSets && m_words.noted; }
    bool conducts(size_t unit) const { return m_codes[unit] != state::kNoConductor; }
    bool carries(size_t unit) const { return (m_words.words[unit] & m_mask) != 0; }
    bool admits(size_t unit) const { return kFollowsConductors ? conducts(unit) : carries(unit); }
    bool goesOnInto(size_t unit) const { return kSets ? !carries(unit) : carries(unit); }

    void mark(size_t unit) {
        if constexpr (kSets) m_words.words[unit] |= m_mask;
        else m_words.words[unit] &= ~m_mask;
        if constexpr (kCanStop) m_stopped = m_stopped || !m_onMark(unit);
        else m_onMark(unit);
    }

    // The ring around the map admits nothing, so neighbours need no bounds test.
    void push(size_t from, uint8_t direction) {
        const size_t to = from + m_steps[direction];
        if (admits(to)) m_list.push_back({static_cast<uint32_t>(to), direction});
    }

    void scan(state::FlowWorkItem item) {
        const size_t step = m_steps[item.direction];
        const bool vertical = item.direction == kFlowUp || item.direction == kFlowDown;
        const uint8_t firstSide = vertical ? kFlowLeft : kFlowUp;
        const uint8_t secondSide = vertical ? kFlowRight : kFlowDown;
        const bool notesUnits = notes() && vertical;
        size_t unit = item.offset;
        for (;;) {
            if (kFollowsConductors && !conducts(unit)) break;
            if (m_codes[unit] == state::kCrossing) {
                // The unit beyond is taken as it is, without a test for 0.
                unit += step;
                if (m_grid.onRing(unit)) break;
            }
            if (!goesOnInto(unit) || stopped()) break;
            push(unit, firstSide);
            push(unit, secondSide);
            mark(unit);
            if (notesUnits) m_grid.noteWrittenAlso(unit);
            unit += step;  // beyond the edge lies the ring, which ends the scan
        }
        if (notes() && !vertical) noteRowWritten(item.offset, unit);
    }

    // A walk that notes the units it sets notes a scan down the map unit by
    // unit, one along a row, whose units lie side by side, at its end, from
    // its first unit up to the one that ended it.
    void noteRowWritten(size_t first, size_t end) {
        if (end > first) m_grid.noteWrittenAlso(first, end - first);
        else if (end < first) m_grid.noteWrittenAlso(end + 1, first - end);
    }

    const uint8_t* m_codes;
    FloodWords m_words;
    state::MapGrid<uint32_t>& m_grid;
    std::vector<state::FlowWorkItem>& m_list;
    uint32_t m_mask;
    OnMark m_onMark;
    std::array<size_t, 5> m_steps{};
    bool m_stopped = false;
};

} // namespace tr10::sim
