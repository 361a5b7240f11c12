// The Drawing Tool Options window as start-up and the drawing-layer editing
// reach it: loaded hidden at start-up, placed, set up once, then filled for
// the active tool or the selection each time either changes.
#pragma once

#include <cstdint>

namespace editing {

// Loads the window, hidden, owned by the main window.
void LoadDrawingOptionsWindow();
// Places the window at its saved place (tool window 2) and lays it out.
void PlaceDrawingOptionsWindow();
// The window's set-up at start-up (InitializeFormAndControls).
void InitializeDrawingOptionsWindow();
// Fills the loaded window (Setup) for the active tool or the selection; -1
// for either value takes it from the selection. Nothing while it is not loaded.
void SetupDrawingOptionsWindow(int32_t lockToGrid, int32_t autoAdjustSize);

} // namespace editing
