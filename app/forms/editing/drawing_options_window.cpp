// Loading, placing and filling the Drawing Tool Options window for start-up
// and the drawing-layer editing.

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/editing/drawing_options.h"
#include "app/forms/editing/frmDrawingToolOptions.h"

namespace editing {

namespace {

using shell::Program;

frmDrawingToolOptions* optionsWindow() {
    return qobject_cast<frmDrawingToolOptions*>(Program().windows.DrawingOptionsWindow.data());
}

} // namespace

void LoadDrawingOptionsWindow() {
    if (optionsWindow() != nullptr) return;
    shell::DiagramInputWindow* main = Program().windows.InputWindow;
    Program().windows.DrawingOptionsWindow = new frmDrawingToolOptions(main != nullptr ? main->MainWindowWidget() : nullptr);
}

void PlaceDrawingOptionsWindow() {
    frmDrawingToolOptions* window = optionsWindow();
    if (window == nullptr) return;
    const shell::ToolWindowPlace place = Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow];
    window->move(shell::TwipsToPixels(place.left), shell::TwipsToPixels(place.top));
    if (place.height > 0) window->resize(window->width(), shell::TwipsToPixels(place.height));
    window->LayoutOptionsScrollArea(1);
}

void InitializeDrawingOptionsWindow() {
    if (frmDrawingToolOptions* window = optionsWindow()) window->InitializeFormAndControls();
}

void SetupDrawingOptionsWindow(int32_t lockToGrid, int32_t autoAdjustSize) {
    if (frmDrawingToolOptions* window = optionsWindow()) window->Setup(lockToGrid, autoAdjustSize);
}

} // namespace editing
