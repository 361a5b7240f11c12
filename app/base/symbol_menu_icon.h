// The symbol menu icon of the main window: a small picture shown beside the
// symbol under the mouse that opens the symbol's context menu; the main
// window's icon carries these out while it lives.
#pragma once

namespace shell {

// Stops the icon's three timers and hides the icon and its shadow.
void HideSymbolMenuIcon();

} // namespace shell
