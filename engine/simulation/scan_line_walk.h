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

    // Returns how many units the walk marked.
    size_t run(state::MapUnit start) {
        const size_t unit = m_grid.offset(start.row, start.column);
        if (!admits(m_codes, m_words.words, m_mask, unit)) return 0;
        if (notes()) m_grid.noteWritten(unit, 1);
        mark(unit);
        size_t marked = 1;
        m_list.clear();
        for (const uint8_t direction : {kFlowLeft, kFlowRight, kFlowUp, kFlowDown}) {
            pushIfAdmitted(m_codes, m_words.words, m_mask, unit + m_steps[direction], direction);
        }
        while (!m_list.empty() && !stopped()) {
            const state::FlowWorkItem item = m_list.back();
            m_list.pop_back();
            marked += scan(item);
        }
        m_list.clear();
        return marked;
    }

private:
    static constexpr bool kCanStop = std::is_same_v<std::invoke_result_t<OnMark&, size_t>, bool>;

    bool stopped() const { return kCanStop && m_stopped; }
    // A clearing walk writes only units that carried a bit, in blocks
    // already noted as written.
    bool notes() const { return kSets && m_words.noted; }
    // Over the arrays a scan holds in locals (see ScanLine).
    static bool admits(const uint8_t* codes, const uint32_t* words, uint32_t mask, size_t unit) {
        return kFollowsConductors ? codes[unit] != state::kNoConductor : (words[unit] & mask) != 0;
    }

    void mark(size_t unit) {
        if constexpr (kSets) m_words.words[unit] |= m_mask;
        else m_words.words[unit] &= ~m_mask;
        tell(unit);
    }

    void tell(size_t unit) {
        if constexpr (kCanStop) m_stopped = m_stopped || !m_onMark(unit);
        else m_onMark(unit);
    }

    // The ring around the map admits nothing, so neighbours need no bounds test.
    void pushIfAdmitted(const uint8_t* codes, const uint32_t* words, uint32_t mask, size_t to, uint8_t direction) {
        if (admits(codes, words, mask, to)) m_list.push_back({static_cast<uint32_t>(to), direction});
    }

    // What a scan reads at every unit, held in locals rather than members:
    // the stores into the work list (a byte among them) would otherwise make
    // every unit load the members again.
    struct ScanLine {
        const uint8_t* codes;
        uint32_t* words;
        uint32_t mask;
        size_t step;
        size_t firstStep;   // to the side pushed first
        size_t secondStep;  // to the other side
        bool notesUnits;
    };

    // Returns how many units the scan marked.
    size_t scan(state::FlowWorkItem item) {
        const bool vertical = item.direction == kFlowUp || item.direction == kFlowDown;
        const uint8_t firstSide = vertical ? kFlowLeft : kFlowUp;
        const uint8_t secondSide = vertical ? kFlowRight : kFlowDown;
        const ScanLine line{m_codes, m_words.words, m_mask, m_steps[item.direction],
                            m_steps[firstSide], m_steps[secondSide], notes() && vertical};
        const uint8_t* const codes = line.codes;
        size_t unit = item.offset;
        size_t marked = 0;
        for (;;) {
            unit = markPlainUnits(line, unit, marked);
            if (kFollowsConductors && codes[unit] == state::kNoConductor) break;
            if (codes[unit] == state::kCrossing) {
                // The unit beyond is taken as it is, without a test for 0.
                unit += line.step;
                if (m_grid.onRing(unit)) break;
            }
            const uint32_t word = line.words[unit];
            const bool carries = (word & line.mask) != 0;
            if (carries == kSets || stopped()) break;
            pushIfAdmitted(codes, line.words, line.mask, unit + line.firstStep, firstSide);
            pushIfAdmitted(codes, line.words, line.mask, unit + line.secondStep, secondSide);
            markInScan(line, unit, word);
            ++marked;
            unit += line.step;  // beyond the edge lies the ring, which ends the scan
        }
        if (notes() && !vertical) noteRowWritten(item.offset, unit);
        return marked;
    }

    // Marks the units from `unit` on that need nothing but their mark: no
    // crossing, no side to push, and the scan goes on into them. Returns the
    // first unit that needs more, which the scan then takes as usual. Kept out
    // of line and free of calls for a walk without listener, so that its loop
    // has the registers to itself.
    [[gnu::noinline]] size_t markPlainUnits(const ScanLine& line, size_t unit, size_t& marked) {
        // Copied, as a store into the words may be a store into the line.
        const ScanLine held = line;
        size_t count = 0;
        for (;; unit += held.step) {
            const uint8_t code = held.codes[unit];
            if (code == state::kCrossing || (kFollowsConductors && code == state::kNoConductor)) break;
            const uint32_t word = held.words[unit];
            if (((word & held.mask) != 0) == kSets || stopped()) break;
            if (admits(held.codes, held.words, held.mask, unit + held.firstStep) ||
                admits(held.codes, held.words, held.mask, unit + held.secondStep)) {
                break;
            }
            markInScan(held, unit, word);
            ++count;
        }
        marked += count;
        return unit;
    }

    void markInScan(const ScanLine& line, size_t unit, uint32_t word) {
        line.words[unit] = kSets ? word | line.mask : word & ~line.mask;
        tell(unit);
        if (line.notesUnits) m_grid.noteWrittenAlso(unit);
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
