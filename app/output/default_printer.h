// The name of the system's default printer, found without asking a print
// server, so that the question returns at once also where none runs.
#pragma once

#include <QString>

namespace output {

// The program state's seam when a test set one; else the printer that
// LPDEST or PRINTER names, else the "Default" of the user's and then the
// system's CUPS lpoptions file; "" when none is set.
QString DefaultPrinterName();

} // namespace output
