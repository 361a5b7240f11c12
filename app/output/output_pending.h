// The export-symbol selection window's answer as printing and export name it,
// and the link through which the symbols subsystem reaches the window.
#pragma once

#include "app/symbols/symbol_properties.h"
#include "tr10.h"

#include <cstdint>

namespace output {

// The export-symbol selection window's answer and the link through which the
// symbols subsystem reaches the window.
using ExportPictureChoice = symbols::ExportPictureChoice;
using ExportPictureSelection = symbols::ExportPictureSelection;

} // namespace output
