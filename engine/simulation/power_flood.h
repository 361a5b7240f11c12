// Spreading and removing power over the flow map, and the questions device
// tests ask of test words (two phases, three phases, shorts).
#pragma once

#include "engine/simulation/flow_map.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tr10::sim {

// The walks do nothing for a start outside the map, or when the flow map
// and the test array differ in size.

// The bit a device test floods to find which units a start reaches, and the
// bit that erases the whole word again afterwards.
constexpr int32_t kProbeBit = 1;
constexpr int32_t kWholeWord = -1;

// Sets the bit (0..31) in every conducting unit connected to the start,
// passing straight over crossings, which are never marked.
void floodPower(int32_t bit, state::MapUnit start);
// The same, adding the offset in the test array of every unit it sets to
// `marked`; with `every` (a power of two) above 1, only the offsets that are
// `remainder` modulo `every`.
void floodPower(int32_t bit, state::MapUnit start, std::vector<size_t>& marked, size_t every = 1,
                size_t remainder = 0);
// The same listing nothing: a walk alone, as the flood above makes it, for
// callers that walk every flood anyway.
void walkPower(int32_t bit, state::MapUnit start);
using state::FloodStart;
// Floods each bit from its start, which gives what floodPower gives one
// after the other (floods of different bits never meet), in one pass over a
// closed region for the starts that share it.
void floodPower(const std::vector<FloodStart>& starts);
// floodPower(bit, start), made with the floods asked for after it before
// anything next reaches the maps, so that starts sharing a region share its pass.
void floodPowerSoon(int32_t bit, state::MapUnit start);
// Clears the bit (a negative bit such as kWholeWord: the whole word) in the
// conducting units connected to the start, each scan stopping at the first
// unit without it.
void erasePower(int32_t bit, state::MapUnit start);
// Clears the bit (0..31) in the units that carry it connected to the start.
void resetPower(int32_t bit, state::MapUnit start);
// Units whose clearing ends a reset early: offsets in the test array (one
// counts as often as it is listed) and how many clearings end the walk.
struct WatchedUnits {
    std::vector<size_t> offsets;
    size_t limit = 0;
};
// The same, adding the offset in the test array of every unit it clears to
// `cleared`, so that the bit can be put back; the walk ends once it has
// cleared `watched.limit` watched units. True when it ended so.
bool resetPower(int32_t bit, state::MapUnit start, std::vector<size_t>& cleared, const WatchedUnits& watched);

// Whether one set reaches a and b with two different single phases.
bool reachesTwoPhases(uint32_t a, uint32_t b);
// Over the union of three words: with threePhaseOnly, 3 when a three-phase
// set has all three bits, else 2 when one has two; otherwise 1 when any set
// has all three bits; else 0.
int32_t threePointResult(uint32_t a, uint32_t b, uint32_t c, bool threePhaseOnly);
// The number of the first set whose terminal 1 carries the bit of terminal 2
// or 3, or whose terminal 2 carries the bit of terminal 3; 0 when none.
int32_t firstShortedSet();
bool isPowerPointShorted(int32_t set, int32_t terminal);

} // namespace tr10::sim
