// The main window's menus as the shown view needs them: the diagram's menu
// set or the documents', and the Ctrl+letter shortcuts of the view.
#pragma once

#include <cstdint>

namespace shell {

// Shows the menu set of the view (0 the diagram, 1..4 a document), hides the
// other, and binds the view's shortcuts. A document's editing menus show only
// while its permission lets it be edited.
void ShowMenuSetForView(int32_t view);

} // namespace shell
