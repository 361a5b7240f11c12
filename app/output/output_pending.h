// Pending: the services of printing and export that the shell calls. Until
// that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "app/symbols/symbol_properties.h"
#include "tr10.h"

#include <cstdint>

namespace output {

// The export window, modal.
void ShowExportWindow();

// The export-symbol selection window's answer and the link through which the
// symbols subsystem reaches the window.
using ExportPictureChoice = symbols::ExportPictureChoice;
using ExportPictureSelection = symbols::ExportPictureSelection;

} // namespace output
