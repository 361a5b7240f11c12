// The small grid windows: the rung-number options of a rung-number symbol,
// the value entry for a counter's number and the rung and column insertion
// window. The openers go through the projects window port; the stores are
// the projects subsystem's.
#pragma once

#include "app/base/tool_windows.h"

#include <cstdint>
#include <optional>

class QWidget;

namespace projects {

// Rung Number Options (frmSetRungNumber) for the cell, modal; Ok stores its choices.
void ShowSetRungNumber(int32_t rung, int32_t side, int32_t column);

// What the value entry window gave: the number, 0 after Cancel.
struct EnteredValue {
    bool canceled = true;
    int32_t value = 0;
};
// The value entry window (frmGetValues) set up for the cell, modal. Setup
// type 1 a counter counting down, 2 counting up, 3 the log's line limit;
// entry type 1 also takes "-".
EnteredValue AskForValue(int32_t rung, int32_t side, int32_t column, int32_t setupType, int32_t entryType);

// The rung-number options' Ok: the cell's fixed number (0 automatic) and,
// for every rung number, the font size (none keeps it) and the
// justification (0 left, 1 right). A change marks the diagram modified and
// clears undo.
void StoreRungNumberOptions(int32_t rung, int32_t side, int32_t column, int32_t number,
                            std::optional<int32_t> fontSize, int32_t justification);

// The rung and column insertion window (frmGetPosition), loaded modeless for
// the owner with its handle as the position-window value, and set up.
shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner);

// Start-up's choice: drawing objects move with inserted and deleted rungs and columns.
void EnableRungColumnInsertOption();

// The insertion window's apply at rung or column n: insertDelete 0 inserts,
// 1 deletes; colRung 0 a rung, 1 a column. The undo point of the action is
// taken first; a change marks the diagram modified. Redraws.
void ApplyRungColumnChange(int32_t insertDelete, int32_t colRung, int32_t n);

} // namespace projects
