// The printer-setup dialog and the two sequences the print previews run
// around it: choosing a printer when a preview opens, and its Printer Setup.
#pragma once

#include "app/base/printer_settings.h"

class QWidget;

namespace output {

// The printer-setup dialog over the owner, preset from the record (an
// orientation other than 2 goes in as 1, a printer no longer installed is
// reported and replaced by the default); true, with the chosen printer,
// colour, paper, orientation and copies in the record, when confirmed. Bin
// and quality go back unchanged. Without printers it says so and gives false.
bool ShowPrinterSetupDialog(shell::PrinterSettings& printer, QWidget* owner);

// A preview's Printer Setup: the current printer fills a record without a
// name, the dialog edits it, and when confirmed it is saved to the section
// and selected; true when confirmed.
bool RunPrinterSetupSequence(const QString& section, shell::PrinterSettings& printer, QWidget* owner);

// A preview's opening: the section's printer, or the default when it is gone
// (said once; the section is not rewritten), becomes current; true when a
// printer is ready. The record holds the printer chosen.
bool SelectPreviewPrinter(const QString& section, shell::PrinterSettings& printer);

} // namespace output
