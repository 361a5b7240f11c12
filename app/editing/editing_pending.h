// Pending: the services of the diagram-editing subsystem that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "app/base/cell_records.h"
#include "app/editing/text_edits.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Loads the drawing-tool options window, hidden.
void LoadDrawingOptionsWindow();
// Places the drawing-tool options window at its saved place.
void PlaceDrawingOptionsWindow();
// Sets up the controls of the drawing-tool options window.
void InitializeDrawingOptionsWindow();
// What the Drawing Tool Options window frmDrawingToolOptions is asked to do.
enum class DrawingOptionsAction : int32_t {
    Hide = 0,  // hide it
    Show = 1,  // Setup(lockToGrid, autoAdjustSize) and show it modeless
    SetUp = 2, // Setup(lockToGrid, autoAdjustSize) without showing it
};
// The window's work for the selection or the tool; -1 takes an option from
// the selection or the tool.
void DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid, int32_t autoAdjustSize);

} // namespace editing
