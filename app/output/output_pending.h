// Pending: the services of printing and export that the shell calls. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "tr10.h"

#include <cstdint>

namespace output {

// The export window, modal.
void ShowExportWindow();
// The two diagram reports, printed on the default printer.
void PrintDiagramTechnicalInformation();
void PrintDiagramGeneralInformation();
// The wire-label page window, modal, preset from the page; when confirmed it
// writes its template name and values (the view mode too) into the page and
// returns true. Pending: the page a test set (Program().pendingWindows),
// else cancelled.
bool ShowWireLabelPageOptions(int32_t measurementScale, LabelDocument& page);
// The wire-number generator window, shown modally.
void ShowGenerateWireNumbers();

} // namespace output
