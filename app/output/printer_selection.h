// The current printer read into a saved printer choice and set from one, and
// the snapshot of its settings that a print run restores before each page.
#pragma once

#include "app/base/printer_settings.h"

#include <cstdint>

namespace output {

// The five settings a print run restores before every page.
struct PrinterState {
    int16_t orientation = 0;
    int16_t paperSize = 0;
    int16_t copies = 0;
    int16_t colorMode = 0;
    int16_t printQuality = 0;
};

// Fills the record's name and settings from the current printer (following
// the default, then taking the first printer, while it has no name): -1 when
// filled, 0 without a printer. Driver, bin and paper names stay as they were.
int32_t ReadCurrentPrinter(shell::PrinterSettings& printer);
// Makes the installed printer of the record's name (trimmed, case-blind)
// current with the record's settings, skipping those it refuses; copies 0 or
// less go in as 1. 0 done, -1 no printer of that name, -2 switching failed.
int32_t SelectSavedPrinter(const shell::PrinterSettings& printer);
// 0 when the current printer is installed (exact name); else follows the
// default: -1 when that gives a printer, -2 when the first printer is taken.
int32_t EnsureCurrentPrinter();
// Ensures a current printer as above; false when no printer is installed.
bool HasCurrentPrinter();
// The installed printer whose name equals this one trimmed and case-blind;
// "" for none.
QString InstalledPrinterNamed(const QString& name);
// The current printer follows the default; without a default printer the
// first installed printer becomes current.
void FollowDefaultOrFirstPrinter();
// The current printer follows the system's default printer (DefaultPrinterName).
void FollowDefaultPrinter();

void RememberPrinterState(PrinterState& state);
void ApplyPrinterSettings(const PrinterState& state);

} // namespace output
