// Opens the registered export window, which the output forms provide.

#include "app/output/export_window.h"

#include "app/base/program_state.h"

namespace output {

void ShowExportWindow() {
    if (const auto& show = shell::Program().seams.ShowExportWindow) show();
}

} // namespace output
