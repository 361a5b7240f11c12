// Pending: the projects subsystem's windows behind the Insert commands: the
// rung and column insertion window. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else: no window is shown and
// nothing is inserted or deleted.
#pragma once

#include "app/base/tool_windows.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace projects {

// Loads the rung and column insertion window frmGetPosition for the owner
// and runs its Setup. Pending: none is loaded.
shell::LoadedToolWindow LoadGetPositionWindow(QWidget* owner);

} // namespace projects
