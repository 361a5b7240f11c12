// The commands of the symbol menu on a placed symbol, and the small
// operations the menus, the key poll and the main menu share: power-point
// conversions, the multi-cell symbol menu, the diagram-clip mode's tool
// windows, and the openers of the cell's assignment, delay and contact windows.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace editing {

// Performs the symbol-menu command on the cell and redraws; 0 only redraws.
// The packed cell is the cell as read when the menu opened; frame, class
// type and class are those the menu showed.
void ExecuteSymbolCommand(int32_t command, int32_t pane, int32_t rung, int32_t side, int32_t column,
                          const LadIndexCellShort& cell, int32_t frame, int32_t classType, int32_t symbolClass);

// Convert the power-point set of the cell to three phase, single phase two
// wire or single phase three wire, and redraw. A missing free cell is
// reported by the engine and leaves the set.
void ConvertPowerPointToThreePhase(int32_t rung, int32_t side, int32_t column);
void ConvertPowerPointToSinglePhase2Wire(int32_t rung, int32_t side, int32_t column);
void ConvertPowerPointToSinglePhase3Wire(int32_t rung, int32_t side, int32_t column);

// Selects the multi-cell symbol and offers its menu; "Delete" asks first.
void ShowMultiCellSymbolMenu(int32_t symbol);

// Leaves the diagram-clip mode: default pointers, tool windows restored.
void EndDiagramClipMode();
// Mode 0 hides the tool windows and disables the main menus for a diagram
// clip, remembering them; -1 gives back what mode 0 took. The drawing tool
// is not resumed.
void SuspendToolWindows(int32_t mode);

// The cell's windows of the simulation front end, each modal.
void OpenAssignmentDialog(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                          int32_t setType);
void OpenDelaySettingDialog(int32_t setupType, int32_t rung, int32_t side, int32_t column);
// Then re-evaluates the switch's auxiliary contacts for the frame.
void OpenMPContactLogicDialog(int32_t rung, int32_t side, int32_t column, int32_t frame);

// Stores the cell's first property; marks the diagram modified and clears undo.
void SetCellProperty1(int32_t rung, int32_t side, int32_t column, float value);
// Asks for a counter's start value or preset and stores it unless cancelled.
void ShowCounterValueDialog(int32_t rung, int32_t side, int32_t column);

} // namespace editing
