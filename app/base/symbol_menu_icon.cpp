// The symbol menu icon's routines as the rest of the program calls them,
// passed on to the main window's icon while it is registered.

#include "app/base/symbol_menu_icon.h"

#include "app/base/port_call.h"
#include "app/base/program_state.h"

namespace shell {

namespace {

SymbolMenuIconWindow* menuIcon() { return Program().windows.MainSymbolMenuIcon; }

} // namespace

void HideSymbolMenuIcon() { CallPort<&SymbolMenuIconWindow::HideSymbolMenuIcon>(menuIcon()); }
void StartSymbolMenuIconHideDelay() { CallPort<&SymbolMenuIconWindow::StartSymbolMenuIconHideDelay>(menuIcon()); }
void StopSymbolMenuIconHideTimers() { CallPort<&SymbolMenuIconWindow::StopSymbolMenuIconHideTimers>(menuIcon()); }
void PlaceSymbolMenuIcon(int32_t x, int32_t y) {
    CallPort<&SymbolMenuIconWindow::PlaceSymbolMenuIcon>(menuIcon(), x, y);
}
int32_t SymbolMenuIconHeight() { return CallPort<&SymbolMenuIconWindow::SymbolMenuIconHeight>(menuIcon()); }
bool IsSymbolMenuIcon(const QWidget* window) {
    return CallPort<&SymbolMenuIconWindow::IsSymbolMenuIcon>(menuIcon(), window);
}

} // namespace shell
