// Pending: the services of printing and export that the shell calls. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "app/base/printer_settings.h"
#include "tr10.h"

#include <cstdint>

class QWidget;

namespace output {

// Lets the printer the program prints to follow the system's default printer.
void FollowDefaultPrinter();
// The diagram's print preview: the whole diagram (custom 0) or the block of
// rungs and columns given (custom 1).
void PrintDiagram(int32_t custom, int32_t firstRung, int32_t lastRung, int32_t firstColumn, int32_t lastColumn);
// The export window, modal.
void ShowExportWindow();
// The printer-setup dialog over the owner, preset from the printer's
// settings, which it changes when confirmed; true when confirmed. Pending:
// changes nothing and gives the answer a test set, else false (cancelled).
bool ShowPrinterSetupDialog(shell::PrinterSettings& printer, QWidget* owner);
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
