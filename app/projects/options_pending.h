// Pending: the projects subsystem's windows and services behind the Options
// and Insert commands: the options windows, the rung and
// column insertion window and module data files. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: no window is shown and
// nothing is inserted or deleted.
#pragma once

#include "app/base/tool_windows.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace projects {

// The ladder diagram options window frmDiagramOptions, modal, on the page
// its option button Option1(page) selects: 1 "Fonts", 2 "Legend".
void ShowDiagramOptionsWindow(int32_t page);
// The environment options window frmSetup: loading it, then showing it modally.
void LoadEnvironmentOptionsWindow();
void ShowEnvironmentOptionsWindow();
// Loads the rung and column insertion window frmGetPosition for the owner
// and runs its Setup. Pending: none is loaded.
shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner);

} // namespace projects
