// Moving the switches of a switch group together, and a load's or motor's
// reaction switches once their delays have run out.

#include "engine/simulation/switch_actions.h"

#include "engine/model/symbol_table.h"
#include "engine/simulation/power_repaint.h"
#include "engine/state/engine_state.h"
#include "engine/state/table_access.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

namespace tr10::sim {
namespace {

using state::engineState;

constexpr int32_t kNcOnlySwitchClass = 2;
constexpr int32_t kNoOnlySwitchClass = 3;
constexpr int32_t kTwoContactSwitchClass = 27;
// Bit 1 of a caller's value: a switch moved.
constexpr int32_t kSwitchMoved = 2;

int32_t excludedSwitchClass(ContactMove move) { return movesNc(move) ? kNoOnlySwitchClass : kNcOnlySwitchClass; }

int32_t symbolClassAt(int32_t rung, int32_t side, int32_t column) {
    const LadIndexCellShort* cell = engineState().ladderIndex.cell(rung, side, column);
    const LadSymbolShort* symbol = cell ? model::symbolInCell(engineState().symbols, *cell) : nullptr;
    return symbol ? symbol->symbolClass : 0;
}

// Sets the switch's frame whatever it was, repaints it and switches its unit
// or its paths; false when the switch is skipped.
bool setSwitch(int32_t rung, int32_t side, int32_t column, int32_t symbolClass, ContactMove move, bool paths) {
    LadIndexCellShort* cell = engineState().ladderIndex.cell(rung, side, column);
    if (!cell || ISASWITCHCLASS(symbolClass) == 0 || symbolClass == excludedSwitchClass(move) ||
        cell->faultCode != kDefectNone) {
        return false;
    }
    cell->frame = activates(move) ? 1 : 0;
    updateSymbolByLocation(rung, side, column);
    if (paths) {
        switchContactPaths(*cell, rung, side, column, move);
    } else {
        switchContactUnit(rung, side, column, move);
    }
    return true;
}

int32_t switchGroupAction(int32_t group, int32_t& moved, ContactMove move) {
    state::RelationTables& relations = engineState().relations;
    if (group < 1) return 0;
    bool any = false;
    for (const LadSwitchGroup& member :
         recordsInRange(relations.switchGroups, state::recordAt(relations.switchGroupPtrs, group))) {
        const int32_t symbolClass = symbolClassAt(member.rung, member.side, member.column);
        any |= setSwitch(member.rung, member.side, member.column, symbolClass, move,
                         symbolClass == kTwoContactSwitchClass);
    }
    if (!any) return 0;
    moved |= kSwitchMoved;
    return -1;
}

} // namespace

int32_t activateAllNcSwitchesInSwitchGroup(int32_t group, int32_t& moved) {
    return switchGroupAction(group, moved, ContactMove::ActivateNc);
}
int32_t activateAllNoSwitchesInSwitchGroup(int32_t group, int32_t& moved) {
    return switchGroupAction(group, moved, ContactMove::ActivateNo);
}
int32_t deactivateAllNcSwitchesInSwitchGroup(int32_t group, int32_t& moved) {
    return switchGroupAction(group, moved, ContactMove::DeactivateNc);
}
int32_t deactivateAllNoSwitchesInSwitchGroup(int32_t group, int32_t& moved) {
    return switchGroupAction(group, moved, ContactMove::DeactivateNo);
}

} // namespace tr10::sim
