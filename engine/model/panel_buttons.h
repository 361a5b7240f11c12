// The panel buttons' action lists, kept in their stored form; buttons 0..19
// exist from the start, every field 0. Each action targets a cell; the
// targets follow the cells as they move and go when their symbols do.
#pragma once

#include "engine/model/symbol_table.h"
#include "engine/state/ladder_index.h"
#include "engine/state/panel_button_table.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::model {

// Discards the table and creates buttons 0..upperBound, every field 0 and
// every label 60 blanks. Refused, leaving the table as it was, for a bound
// outside 0..32767.
bool sizePanelButtons(state::PanelButtonTable& table, int32_t upperBound);

// Button n widened into the record, or the record stored as button n;
// nothing for a null record or n outside the table.
void getPanelButton(const state::PanelButtonTable& table, int32_t n, PanelButtonStructure* record);
void setPanelButton(state::PanelButtonTable& table, int32_t n, const PanelButtonStructure* record);

// A cell an action targets.
struct ActionTarget {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
};

// These three look at the actions in use (slots 1 up to the action count,
// at most 10) of those of buttons 0..19 that exist.

// Every action targeting `from` gets `to` (the low 16, 8 and 16 bits); its
// class type, action code and place stay.
void movePanelButtonTargets(state::PanelButtonTable& table, const ActionTarget& from, const ActionTarget& to);
// Removes every action targeting the cell: the later actions move down one
// slot with all their fields, the slot freed at the end gets class type 0
// (its other fields stay) and the count drops.
void removePanelButtonTargets(state::PanelButtonTable& table, const ActionTarget& target);
// How many actions target the cell.
int32_t countPanelButtonTargets(const state::PanelButtonTable& table, const ActionTarget& target);

// Empties every button of the table that has an action in use whose cell
// does not hold a symbol of the action's class type: its count becomes 0,
// every field of slots 1..10 0, and its label gets a leading "*" (losing its
// last character).
void resetInvalidPanelButtons(state::PanelButtonTable& table, const state::LadderIndex& cells,
                              const SymbolTable& symbols);

} // namespace tr10::model
