// The Drawing Tool Options window as start-up and the drawing-layer editing
// reach it: loaded hidden at start-up, placed, set up once, then filled for
// the active tool or the selection each time either changes. Each routine
// goes through the editing window port.
#pragma once

#include <cstdint>

namespace editing {

// Loads the window, hidden, owned by the main window.
void LoadDrawingOptionsWindow();
// Places the window at its saved place (tool window 2) and lays it out.
void PlaceDrawingOptionsWindow();
// The window's set-up at start-up (InitializeFormAndControls).
void InitializeDrawingOptionsWindow();
// What the Drawing Tool Options window frmDrawingToolOptions is asked to do.
enum class DrawingOptionsAction : int32_t {
    Hide = 0,  // hide it
    Show = 1,  // Setup(lockToGrid, autoAdjustSize) and show it modeless
    SetUp = 2, // Setup(lockToGrid, autoAdjustSize) without showing it
};
// The window's work for the selection or the tool; -1 takes an option from
// the selection or the tool. Nothing while the window is not loaded.
void DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid, int32_t autoAdjustSize);

} // namespace editing
