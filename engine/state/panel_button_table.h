// The panel buttons in the engine state: twenty buttons with their action
// slots.
#pragma once

#include "tr10/stored_records.h"

#include <cstdint>
#include <vector>

namespace tr10::state {

constexpr int32_t kPanelButtons = 20;
// A button's action slots 1..10 (slot 0 unused).
constexpr int32_t kFirstActionSlot = 1;
constexpr int32_t kLastActionSlot = 10;

struct PanelButtonTable {
    std::vector<PanelButtonStructureShort> buttons = std::vector<PanelButtonStructureShort>(kPanelButtons);
};

PanelButtonTable& panelButtons();

} // namespace tr10::state
