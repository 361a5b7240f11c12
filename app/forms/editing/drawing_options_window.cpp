// Loading, placing and filling the Drawing Tool Options window for start-up
// and the drawing-layer editing.

#include "app/base/design_input.h"
#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/editing/drawing_options.h"
#include "app/forms/editing/editing_windows.h"
#include "app/forms/editing/frmDrawingToolOptions.h"

#include <QApplication>

namespace editing {

namespace {

using shell::Program;

frmDrawingToolOptions* optionsWindow() {
    return dynamic_cast<frmDrawingToolOptions*>(Program().windows.DrawingOptionsWindow);
}

} // namespace

void EditingWindows::LoadDrawingOptionsWindow() {
    if (optionsWindow() != nullptr) return;
    shell::DiagramInputWindow* main = Program().windows.InputWindow;
    // The window registers itself; the main window owns it, else shut-down unloads it.
    new frmDrawingToolOptions(main != nullptr ? main->MainWindowWidget() : nullptr);
}

void EditingWindows::PlaceDrawingOptionsWindow() {
    frmDrawingToolOptions* window = optionsWindow();
    if (window == nullptr) return;
    const shell::ToolWindowPlace place = Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow];
    window->move(shell::TwipsToPixels(place.left), shell::TwipsToPixels(place.top));
    if (place.height > 0) window->resize(window->width(), shell::TwipsToPixels(place.height));
    window->LayoutOptionsScrollArea(1);
}

void EditingWindows::InitializeDrawingOptionsWindow() {
    if (frmDrawingToolOptions* window = optionsWindow()) window->InitializeFormAndControls();
}

void EditingWindows::DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid,
                                              int32_t autoAdjustSize) {
    frmDrawingToolOptions* window = optionsWindow();
    if (window == nullptr) return;
    shell::ToolWindowPlace& place = Program().tables.ToolWindowPlacement[shell::kDrawingOptionsWindow];
    if (action == DrawingOptionsAction::Hide) {
        window->hide();
        place.visible = 0;
        return;
    }
    window->Setup(lockToGrid, autoAdjustSize);
    if (action == DrawingOptionsAction::Show && !window->isVisible()) {
        // The window the user works in stays active, though a window system may hand the new one the activation.
        QWidget* active = QApplication::activeWindow();
        window->show();
        if (active != nullptr && active != window) active->activateWindow();
    }
    if (action == DrawingOptionsAction::Show) place.visible = 1;
}

} // namespace editing
