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

// The export-symbol selection window for the class type, preset to the id,
// shown modally: whether it was cancelled and the chosen id. Pending: it
// notes its call and counts as cancelled.
using ExportPictureChoice = symbols::ExportPictureChoice;
ExportPictureChoice SelectExportPicture(int32_t classType, int32_t idValue);
// Makes the selection window the symbols subsystem's export-picture link;
// start-up calls it.
void RegisterExportPictureSelection();

} // namespace output
