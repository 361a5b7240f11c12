// The editing routines that open windows, passed on to the registered port.

#include "app/editing/editing_window_port.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "app/editing/diagram_size.h"
#include "app/editing/symbol_dialogs.h"

namespace editing {

namespace {

using shell::CallPort;
// Forwards each window routine to the method of the same name on the port held in the program
// state. The free functions hold no state of their own: each fetches the port pointer anew, so a
// port registered later is used from the next call on. The pointer is only borrowed, as the
// program state keeps ownership, and it is null until a port is registered; CallPort receives it
// unchecked.
EditingWindowPort* editingWindows() { return shell::Program().windows.EditingWindows.get(); }

} // namespace

void ShowDiagramSizeWindow() { CallPort<&EditingWindowPort::ShowDiagramSizeWindow>(editingWindows()); }

void LoadDrawingOptionsWindow() { CallPort<&EditingWindowPort::LoadDrawingOptionsWindow>(editingWindows()); }
void PlaceDrawingOptionsWindow() { CallPort<&EditingWindowPort::PlaceDrawingOptionsWindow>(editingWindows()); }
void InitializeDrawingOptionsWindow() {
    CallPort<&EditingWindowPort::InitializeDrawingOptionsWindow>(editingWindows());
}

// The arguments must keep the order of the port method, since two neighbouring int32_t values
// could be swapped without a compile error.
void DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid, int32_t autoAdjustSize) {
    CallPort<&EditingWindowPort::DrawingToolOptionsWindow>(editingWindows(), action, lockToGrid, autoAdjustSize);
}

// Rung, side and column go through unchecked, here and in the symbol routines below.
void ShowSymbolConnectingLines(int32_t rung, int32_t side, int32_t column) {
    CallPort<&EditingWindowPort::ShowSymbolConnectingLines>(editingWindows(), rung, side, column);
}

void ShowXfmrWireStyles(int32_t rung, int32_t side, int32_t column) {
    CallPort<&EditingWindowPort::ShowXfmrWireStyles>(editingWindows(), rung, side, column);
}

void ShowXfmrConnectionLabels(int32_t rung, int32_t side, int32_t column) {
    CallPort<&EditingWindowPort::ShowXfmrConnectionLabels>(editingWindows(), rung, side, column);
}

void SelectPowerPointColor(int32_t rung, int32_t side, int32_t column) {
    CallPort<&EditingWindowPort::SelectPowerPointColor>(editingWindows(), rung, side, column);
}

void SelectTransformerColor(int32_t rung, int32_t side, int32_t column) {
    CallPort<&EditingWindowPort::SelectTransformerColor>(editingWindows(), rung, side, column);
}

void SetToolBarPosition(int32_t position) {
    CallPort<&EditingWindowPort::SetToolBarPosition>(editingWindows(), position);
}

} // namespace editing
