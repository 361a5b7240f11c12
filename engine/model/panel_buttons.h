// The panel buttons' action lists, kept in their stored form; buttons 0..19
// exist from the start, every field 0.
#pragma once

#include "engine/state/diagram_tables.h"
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

} // namespace tr10::model
