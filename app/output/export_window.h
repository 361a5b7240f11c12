// The export window as the File menu reaches it, through the output window port.
#pragma once

namespace output {

// Shows the export window modally; nothing while none is registered.
void ShowExportWindow();

} // namespace output
