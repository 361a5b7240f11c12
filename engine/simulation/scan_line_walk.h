// The scan-line walk over the flow map that floods, erases and resets power.
//
// A walk keeps a last-in-first-out list of straight scans. Each scan runs
// from a unit in one direction and pushes the perpendicular neighbours it
// passes, so the list holds a few entries per branch point rather than one
// per unit. The push order (from the start: left, right, up, down; along a
// vertical scan: left, right; along a horizontal one: up, down) fixes the
// order in which units are visited: from the start, the downward scan runs
// first.
//
// A flood that tells nobody of its marks takes its scans in another order:
// horizontal scans first, kept in a second list, so that rung lines are
// scanned from end to end while their rows are read in order, and the short
// vertical scans between them after, row by row. It marks the same units: a
// unit it marks is scanned on from in the three directions it did not come
// from, and the fourth leads back to a marked unit, so every unit connected
// to the start through units without the bit is marked in any order. That
// holds while every marked unit is not a crossing (scans pass over a marked
// crossing as over any other): when the start is a crossing the flood keeps
// the scan order, and when a scan passes over a crossing onto another the
// flood takes back its marks and starts again in the scan order.
#pragma once

#include "engine/simulation/flow_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tr10::sim {

enum FlowDirection : uint8_t { kFlowUp = 1, kFlowRight = 2, kFlowDown = 3, kFlowLeft = 4 };

// Told of every unit a walk marks, in order; the walks of the engine tell
// nobody. A listener that returns a bool ends the walk when it returns false.
struct IgnoreMarks {
    void operator()(size_t) const {}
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
        : m_codes(maps.flowMap.data()), m_words(maps.tests.data()), m_grid(maps.tests), m_list(maps.workList),
          m_rowList(maps.rowWorkList), m_runs(maps.scanRuns), m_mask(mask), m_onMark(onMark) {
        const size_t stride = m_grid.stride();
        m_steps = {0, size_t{0} - stride, 1, stride, size_t{0} - 1};  // none, up, right, down, left
    }

    void run(state::MapUnit start) {
        const size_t unit = m_grid.offset(start.row, start.column);
        if (!admits(unit)) return;
        const bool startCarried = carries(unit);
        m_inAnyOrder = kMayReorder && m_codes[unit] != state::kCrossing;
        m_runs.clear();
        walkFrom(unit);
        if (m_passedOntoCrossing) {
            takeBackMarks(unit, startCarried);
            m_inAnyOrder = m_passedOntoCrossing = false;
            walkFrom(unit);
        }
        m_list.clear();
        m_rowList.clear();
        m_runs.clear();
    }

private:
    static constexpr bool kCanStop = std::is_same_v<std::invoke_result_t<OnMark&, size_t>, bool>;
    static constexpr bool kMayReorder = kFollowsConductors && kSets && std::is_same_v<OnMark, IgnoreMarks>;

    void walkFrom(size_t unit) {
        mark(unit);
        m_list.clear();
        m_rowList.clear();
        push(unit, kFlowLeft);
        push(unit, kFlowRight);
        push(unit, kFlowUp);
        push(unit, kFlowDown);
        while (!stopped() && !m_passedOntoCrossing) {
            std::vector<state::FlowWorkItem>& list = m_rowList.empty() ? m_list : m_rowList;
            if (list.empty()) return;
            const state::FlowWorkItem item = list.back();
            list.pop_back();
            const size_t end = scan(item);
            if (m_inAnyOrder && end != item.offset) {
                m_runs.push_back({item.offset, static_cast<uint32_t>(end), item.direction});
            }
        }
    }

    // Clears the bit again in every unit the flood marked: the units of its
    // scans that are no crossings, and the start unless it carried the bit.
    void takeBackMarks(size_t start, bool startCarried) {
        for (const state::FlowScanRun& run : m_runs) {
            const size_t step = m_steps[run.direction];
            for (size_t unit = run.first; unit != run.end; unit += step) {
                if (m_codes[unit] != state::kCrossing) m_words[unit] &= ~m_mask;
            }
        }
        if (!startCarried) m_words[start] &= ~m_mask;
    }

    bool stopped() const { return kCanStop && m_stopped; }
    bool conducts(size_t unit) const { return m_codes[unit] != state::kNoConductor; }
    bool carries(size_t unit) const { return (m_words[unit] & m_mask) != 0; }
    bool admits(size_t unit) const { return kFollowsConductors ? conducts(unit) : carries(unit); }
    bool goesOnInto(size_t unit) const { return kSets ? !carries(unit) : carries(unit); }

    void mark(size_t unit) {
        if constexpr (kSets) m_words[unit] |= m_mask;
        else m_words[unit] &= ~m_mask;
        if constexpr (kCanStop) m_stopped = m_stopped || !m_onMark(unit);
        else m_onMark(unit);
    }

    // The ring around the map admits nothing, so neighbours need no bounds test.
    void push(size_t from, uint8_t direction) {
        const size_t to = from + m_steps[direction];
        if (!admits(to)) return;
        const bool horizontal = direction == kFlowLeft || direction == kFlowRight;
        (m_inAnyOrder && horizontal ? m_rowList : m_list).push_back({static_cast<uint32_t>(to), direction});
    }

    // Returns the unit where the scan ended, the first it did not mark.
    size_t scan(state::FlowWorkItem item) {
        const size_t step = m_steps[item.direction];
        const bool vertical = item.direction == kFlowUp || item.direction == kFlowDown;
        const uint8_t firstSide = vertical ? kFlowLeft : kFlowUp;
        const uint8_t secondSide = vertical ? kFlowRight : kFlowDown;
        size_t unit = item.offset;
        for (;;) {
            if (kFollowsConductors && !conducts(unit)) return unit;
            if (m_codes[unit] == state::kCrossing) {
                // The unit beyond is taken as it is, without a test for 0.
                unit += step;
                if (m_grid.onRing(unit)) return unit;
                if (m_inAnyOrder && m_codes[unit] == state::kCrossing) {
                    m_passedOntoCrossing = true;
                    return unit;
                }
            }
            if (!goesOnInto(unit) || stopped()) return unit;
            push(unit, firstSide);
            push(unit, secondSide);
            mark(unit);
            unit += step;  // beyond the edge lies the ring, which ends the scan
        }
    }

    const uint8_t* m_codes;
    uint32_t* m_words;
    const state::MapGrid<uint32_t>& m_grid;
    std::vector<state::FlowWorkItem>& m_list;
    std::vector<state::FlowWorkItem>& m_rowList;  // horizontal scans, in any order only
    std::vector<state::FlowScanRun>& m_runs;      // what a flood in any order marked
    uint32_t m_mask;
    OnMark m_onMark;
    std::array<size_t, 5> m_steps{};
    bool m_stopped = false;
    bool m_inAnyOrder = false;
    bool m_passedOntoCrossing = false;
};

} // namespace tr10::sim
