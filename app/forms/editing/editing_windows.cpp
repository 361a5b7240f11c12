// The editing windows registered as the editing subsystem's window port.

#include "app/forms/editing/editing_windows.h"

#include "app/base/program_state.h"

#include <memory>

namespace editing {

void RegisterEditingWindows() {
    shell::Program().windows.EditingWindows = std::make_shared<EditingWindows>();
}

} // namespace editing
