// The export-symbol selection window's answer as printing and export name it,
// and the link through which the symbols subsystem reaches the window.
#pragma once

#include "app/symbols/symbol_properties.h"

namespace output {

using ExportPictureChoice = symbols::ExportPictureChoice;
using ExportPictureSelection = symbols::ExportPictureSelection;

} // namespace output
