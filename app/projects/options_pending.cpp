// The pending options windows and module files.

#include "app/projects/options_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

using shell::NotePendingCall;

void ShowDiagramOptionsWindow(int32_t page) { NotePendingCall("frmDiagramOptions.Show", page); }
void LoadEnvironmentOptionsWindow() { NotePendingCall("frmSetup.Load"); }
void ShowEnvironmentOptionsWindow() { NotePendingCall("frmSetup.Show"); }

} // namespace projects
