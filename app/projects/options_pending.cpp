// The pending insertion window.

#include "app/projects/options_pending.h"

#include "app/base/pending_calls.h"

namespace projects {

using shell::NotePendingCall;

shell::LoadedToolWindow LoadGetPositionWindow(QWidget*) {
    NotePendingCall("frmGetPosition.Setup");
    return {};
}


} // namespace projects
