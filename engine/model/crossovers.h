// The crossover table: one mark choice per grid point where a rung line
// meets a column line, the list of marks the choice selects from, and
// clearing the marks that no longer sit on a crossing.
#pragma once

#include "engine/state/crossover_settings.h"
#include "engine/state/ladder_index.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace tr10::model {

// The style numbers a crossover mark is drawn in; kKeepMark in a rule leaves
// a selection as it was.
enum CrossoverMarkStyle : int16_t {
    kKeepMark = -1,
    kStraightCrossing = 0,
    kCrossingWithDot = 1,
    kHorizontalHop = 2,
    kVerticalHop = 3,
    kCrossingWithGaps = 4,
    kJunctionDotOnly = 5,  // the dot alone, without background or wires
};

// Re-creates the table for rungs x columns, all 0; false (nothing changed)
// when either count is outside 0..32767 or the table would be unreasonably
// large.
bool sizeLadXover(int32_t rungs, int32_t columns);

// Entry (rung, column) of the table, or null outside it; for a walk that
// reads many entries, with the table found once.
template <class Table>
auto* ladXoverEntryOf(Table& table, int32_t rung, int32_t column) {
    using Entry = decltype(&table.entries[0]);
    if (rung < 1 || rung > table.rungs || column < 1 || column > table.columns) return Entry{nullptr};
    return &table.entries[static_cast<size_t>(rung - 1) * static_cast<size_t>(table.columns) +
                          static_cast<size_t>(column - 1)];
}

// Entry (rung, column), or null outside the table.
inline uint8_t* ladXoverEntry(int32_t rung, int32_t column) { return ladXoverEntryOf(state::ladXover(), rung, column); }

// The mark style (0 plain crossing, 1 with a dot, 2 and 3 hops, 4 with gaps)
// that entry (rung, column) selects from the mark list; nullopt outside the
// table or for a selection beyond the list. Inline: the end test of every wire
// cell at a crossing asks for it, and a call returns the optional through
// memory, in a store and a load of another width that stall.
inline std::optional<int32_t> crossoverMarkStyle(int32_t rung, int32_t column) {
    const uint8_t* choice = ladXoverEntry(rung, column);
    const XoverStructureShort& settings = state::crossover();
    if (!choice || *choice >= std::size(settings.markStyles)) return std::nullopt;
    return settings.markStyles[*choice];
}

// For every value an entry of the table may hold, whether the mark style it
// selects keeps the wires apart; lets a walk over the table test each entry
// with one look-up.
std::array<bool, 256> choicesSeparatingWires();
// The same for the styles that join the wires.
std::array<bool, 256> choicesJoiningWires();

// Whether a mark style joins the wires that cross under it, or keeps them
// apart (styles beyond 4 do neither).
constexpr bool markJoinsWires(int32_t style) { return style == 0 || style == 1; }
constexpr bool markSeparatesWires(int32_t style) { return style >= 2 && style <= 4; }

// Derives the number of selections and the mark list from the connection and
// no-connection options; an option pair without a rule leaves both as they are.
void deriveXoverSelections();

// Clears every crossing mark of the used area, as the rung-usage table
// records it, whose grid point no longer has four lines reaching it.
void resetInvalidCrossovers();

} // namespace tr10::model
