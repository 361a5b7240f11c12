// Pending: the projects subsystem's windows and services behind the Options
// and Insert commands: the options windows and module data files. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: no window is shown.
#pragma once

#include <QString>
#include <cstdint>

namespace projects {

// The ladder diagram options window frmDiagramOptions, modal, on the page
// its option button Option1(page) selects: 1 "Fonts", 2 "Legend".
void ShowDiagramOptionsWindow(int32_t page);
// The environment options window frmSetup: loading it, then showing it modally.
void LoadEnvironmentOptionsWindow();
void ShowEnvironmentOptionsWindow();

} // namespace projects
