// The main window's menus as the shown view needs them.
#pragma once

#include <cstdint>

namespace shell {

// Pending: shows the menu set of the view (0 the diagram, 1..4 a document),
// hides the other and binds the view's shortcuts. The placeholder changes
// nothing.
void ShowMenuSetForView(int32_t view);

} // namespace shell
