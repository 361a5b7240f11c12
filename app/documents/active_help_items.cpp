// The items of the windows that have help topics.

#include "app/documents/active_help_items.h"

#include "app/base/program_state.h"

#include <algorithm>

namespace documents {

int32_t GetLayerButtonIndex(int32_t window) {
    const std::array<int32_t, 4>& handles = shell::Program().windows.LayerButtonHandles;
    if (window == 0) return -1;
    const auto found = std::find(handles.begin(), handles.end(), window);
    return found == handles.end() ? -1 : static_cast<int32_t>(found - handles.begin());
}

} // namespace documents
