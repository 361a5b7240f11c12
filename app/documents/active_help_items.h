// Which item of a window lies under the cursor, for the context help: the
// window's handle compared with the handles of the controls that have topics.
#pragma once

#include <cstdint>

namespace documents {

// The main window's layer button with the handle: 0 grid visible, 1 grid
// lock, 2 drawing layer visible, 3 drawing layer lock; -1 none.
int32_t GetLayerButtonIndex(int32_t window);

} // namespace documents
