// Sizing the panel-button table, moving buttons in and out of it, and
// keeping their actions' targets in step with the cells.

#include "engine/model/panel_buttons.h"

#include "engine/model/record_forms.h"
#include "engine/state/table_access.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tr10::model {
namespace {

// Edits the action lists of panel buttons in place. The target operations walk the buttons through
// forEachCellButton, compare the slots in use with a target, and rewrite, drop or count the
// matches. An action is spread over parallel arrays, so the same index in rungs, sides, columns,
// classTypes and actionCodes belongs together. resetInvalidPanelButtons goes over the whole table
// instead and judges each action against the ladder cells as they stand at the call.
constexpr int32_t kLastCellButton = state::kPanelButtons - 1;

// The last slot in use; a count past the slots counts as all of them.
int32_t lastSlotInUse(const PanelButtonStructureShort& button) {
    // The clamp keeps loops that end here inside the slot arrays. A count of 0 gives 0, below the
    // first slot, so those loops make no pass.
    return std::min<int32_t>(button.actionCount, state::kLastActionSlot);
}

// The stored target fields are 16 and 8 bits wide; they are compared widened.
bool targets(const PanelButtonStructureShort& button, int32_t slot, const ActionTarget& target) {
    const size_t at = static_cast<size_t>(slot);
    // Widening keeps a target of rung 65537 from matching rung 1, which it would if it were cut to
    // 16 bits first.
    return int32_t{button.rungs[at]} == target.rung && int32_t{button.sides[at]} == target.side &&
           int32_t{button.columns[at]} == target.column;
}

// Calls visit(button) for buttons 0..19 of those the table holds.
template <class Table, class Visit>
void forEachCellButton(Table& table, Visit visit) {
    // A table sized to 4 gives buttons 0..4; one sized to 50 still stops at 19.
    const int32_t last = std::min(kLastCellButton, state::upperBoundOf(table.buttons));
    for (int32_t n = 0; n <= last; ++n) visit(table.buttons[static_cast<size_t>(n)]);
}

// Overwrites slot from - 1, so from must be at least 1 and a run of slots has to be moved in
// rising order, as removeSlot does.
void moveSlotDown(PanelButtonStructureShort& button, int32_t from) {
    const size_t source = static_cast<size_t>(from);
    const size_t destination = source - 1;
    button.rungs[destination] = button.rungs[source];
    button.sides[destination] = button.sides[source];
    button.columns[destination] = button.columns[source];
    button.classTypes[destination] = button.classTypes[source];
    button.actionCodes[destination] = button.actionCodes[source];
}

// The slot must be in use. Removing slot 2 of 4 copies 3 to 2 and 4 to 3, clears the class type of
// 4 and leaves a count of 3.
void removeSlot(PanelButtonStructureShort& button, int32_t slot) {
    const int32_t last = lastSlotInUse(button);
    for (int32_t later = slot + 1; later <= last; ++later) moveSlotDown(button, later);
    button.classTypes[static_cast<size_t>(last)] = 0;
    // Counts from the clamped last slot, so a stored count of 12 becomes 9, not 11.
    button.actionCount = static_cast<uint8_t>(last - 1);
}

// Follows the action's target to its cell and from there to the symbol; when either is absent the
// answer is false.
bool holdsSymbolOfClassType(const state::LadderIndex& cells, const SymbolTable& symbols,
                            const PanelButtonStructureShort& button, int32_t slot) {
    const size_t at = static_cast<size_t>(slot);
    const LadIndexCellShort* cell = cells.cell(button.rungs[at], button.sides[at], button.columns[at]);
    const LadSymbolShort* symbol = cell ? symbolInCell(symbols, *cell) : nullptr;
    return symbol && symbol->classType == button.classTypes[at];
}

void emptyButton(PanelButtonStructureShort& button) {
    // The label keeps its length: the mark pushes its last character out.
    std::memmove(button.label + 1, button.label, sizeof button.label - 1);
    // Written after the shift, which has by then carried the old first character to position 1.
    button.label[0] = '*';
    button.actionCount = 0;
    // Covers all the slots whatever the count was, so nothing remains in those past the old count.
    for (int32_t slot = state::kFirstActionSlot; slot <= state::kLastActionSlot; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        button.rungs[at] = 0;
        button.sides[at] = 0;
        button.columns[at] = 0;
        button.classTypes[at] = 0;
        button.actionCodes[at] = 0;
    }
}

} // namespace

bool sizePanelButtons(state::PanelButtonTable& table, int32_t upperBound) {
    if (!state::sizeTable(table.buttons, upperBound, false)) return false;
    // Reached only once sizing has succeeded, so a refused bound leaves the existing labels alone.
    for (PanelButtonStructureShort& button : table.buttons) std::memset(button.label, ' ', sizeof button.label);
    return true;
}

void getPanelButton(const state::PanelButtonTable& table, int32_t n, PanelButtonStructure* record) {
    const PanelButtonStructureShort* button = state::recordAt(table.buttons, n);
    if (button && record) shortToLong(*button, *record);
}

void setPanelButton(state::PanelButtonTable& table, int32_t n, const PanelButtonStructure* record) {
    PanelButtonStructureShort* button = state::recordAt(table.buttons, n);
    if (button && record) longToShort(*record, *button);
}

void movePanelButtonTargets(state::PanelButtonTable& table, const ActionTarget& from, const ActionTarget& to) {
    forEachCellButton(table, [&](PanelButtonStructureShort& button) {
        for (int32_t slot = state::kFirstActionSlot; slot <= lastSlotInUse(button); ++slot) {
            // Actions already aimed at the new cell stay as they are and cannot be told from the
            // moved ones afterwards. Exchanging the targets of two cells therefore takes a third,
            // unused position in between.
            if (!targets(button, slot, from)) continue;
            const size_t at = static_cast<size_t>(slot);
            button.rungs[at] = static_cast<int16_t>(to.rung);
            button.sides[at] = static_cast<uint8_t>(to.side);
            button.columns[at] = static_cast<int16_t>(to.column);
        }
    });
}

void removePanelButtonTargets(state::PanelButtonTable& table, const ActionTarget& target) {
    forEachCellButton(table, [&](PanelButtonStructureShort& button) {
        // A removed slot takes the next action, which is examined in its turn.
        for (int32_t slot = state::kFirstActionSlot; slot <= lastSlotInUse(button);) {
            // The loop bound is worked out again on each pass because removeSlot lowers the count.
            // With actions A, X, X, B and target X, slot 2 is removed twice, then B is kept there
            // and the loop ends.
            if (targets(button, slot, target)) removeSlot(button, slot);
            else ++slot;
        }
    });
}

int32_t countPanelButtonTargets(const state::PanelButtonTable& table, const ActionTarget& target) {
    int32_t count = 0;
    forEachCellButton(table, [&](const PanelButtonStructureShort& button) {
        for (int32_t slot = state::kFirstActionSlot; slot <= lastSlotInUse(button); ++slot) {
            // Counts actions, not buttons: two actions of one button on the same cell add 2.
            if (targets(button, slot, target)) ++count;
        }
    });
    return count;
}

void resetInvalidPanelButtons(state::PanelButtonTable& table, const state::LadderIndex& cells,
                              const SymbolTable& symbols) {
    for (PanelButtonStructureShort& button : table.buttons) {
        for (int32_t slot = state::kFirstActionSlot; slot <= lastSlotInUse(button); ++slot) {
            if (holdsSymbolOfClassType(cells, symbols, button, slot)) continue;
            // One action without its symbol costs the button all of its actions, so the remaining
            // slots need no look.
            emptyButton(button);
            break;
        }
    }
}

} // namespace tr10::model
