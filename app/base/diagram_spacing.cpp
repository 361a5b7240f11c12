// The diagram's size in the engine's tables, and the spacing bar's routines as
// the rest of the program calls them.

#include "app/base/diagram_spacing.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"
#include "tr10.h"

#include <limits>

namespace shell {

namespace {

SpacingBarWindow* spacingBarWindow() { return Program().windows.MainSpacingBar; }

} // namespace

void ShowDiagramSpacingX() { CallPort<&SpacingBarWindow::ShowDiagramSpacingX>(spacingBarWindow()); }
void ShowDiagramSpacingY() { CallPort<&SpacingBarWindow::ShowDiagramSpacingY>(spacingBarWindow()); }
void ShowSpacingTextLayout() { CallPort<&SpacingBarWindow::ShowSpacingTextLayout>(spacingBarWindow()); }
void ShowDiagramSize() { CallPort<&SpacingBarWindow::ShowDiagramSize>(spacingBarWindow()); }

int32_t SetDiagramSize(int32_t rungs, int32_t columns) {
    constexpr int32_t kLargest = std::numeric_limits<int16_t>::max();
    if (rungs < 1 || columns < 1 || rungs > kLargest || columns > kLargest) return -1;
    const DiagramSize size{static_cast<int16_t>(rungs), static_cast<int16_t>(columns)};
    SETDLLDIAGRAMSIZESTRUCTURE(&size);
    SIZERUNGUSAGEARRAY();
    SIZELADXOVERARRAY(rungs, columns);
    ShowDiagramSize();
    SIZELADINDEXARRAY(rungs, columns);
    return 0;
}

} // namespace shell
