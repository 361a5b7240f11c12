// The export window as the File menu reaches it: the window lives with the
// forms, which register it at start-up.
#pragma once

namespace output {

// Shows the export window modally; nothing while none is registered.
void ShowExportWindow();

} // namespace output
