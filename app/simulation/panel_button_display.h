// The panel buttons as their window shows them: each button's caption, which
// buttons have actions and how many rows are shown, and the routines that
// refresh and switch the loaded window or start the buttons' page afresh.
#pragma once

#include "app/base/tool_windows.h"

#include <QString>
#include <cstdint>

namespace simulation {

inline constexpr int32_t kPanelButtonsPerRow = 4;
inline constexpr int32_t kPanelButtonRows = 5;

// The window's display modes: every button while the power is off, only the
// buttons with actions while it is on.
enum PanelButtonsDisplayMode : int32_t { kAllPanelButtons = 0, kPanelButtonsWithActions = 1 };

// Whether panel button 0..19 holds at least one action.
bool PanelButtonHasActions(int32_t button);
// The button's trimmed label; when it is blank "[No Button Label Set]" for a
// button with actions, else "(Panel Button n)" with n counted from 1.
QString PanelButtonCaption(int32_t button);
// The rows the window shows in the mode: all five in mode 0; in mode 1 down to
// the lowest row that holds a button with actions, 1 when none has any.
int32_t PanelButtonRowsShown(int32_t mode);

// The panel buttons window loaded modeless for the owner, with its handle;
// no window while the simulation's windows are not registered.
shell::LoadedToolWindow LoadPanelButtonsWindow(QWidget* owner);
// Sets the captions of the 20 panel buttons of the loaded window from the
// engine's panel-button records.
void RefreshPanelButtonLabels();
// The loaded panel buttons window shows all 20 buttons (mode 0) or only those
// with actions (1).
void SetPanelButtonsDisplayMode(int32_t mode);
// The panel buttons' page back to button 0 and their 20 press flags cleared.
void ResetPanelButtonPresses();

} // namespace simulation
