// Finding and running the command of a context-menu item.

#include "app/shell/context_dispatch.h"

#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/forms/symbols/frmSymbolLibrary.h"

#include <QMenu>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace shell {

const ContextRow* FindContextCommand(int32_t id) {
    const std::array<std::span<const ContextRow>, 2> groups = {DiagramContextRows(), DocumentContextRows()};
    for (const std::span<const ContextRow> rows : groups) {
        const auto found = std::find_if(rows.begin(), rows.end(), [id](const ContextRow& row) { return row.id == id; });
        if (found != rows.end()) return &*found;
    }
    return nullptr;
}

int32_t ContextParameterValue(const QString& parameter) {
    bool number = false;
    const double value = std::nearbyint(parameter.trimmed().toDouble(&number));
    const bool fits = number && value >= std::numeric_limits<int32_t>::min() &&
                      value <= std::numeric_limits<int32_t>::max();
    return fits ? static_cast<int32_t>(value) : 0;
}

void ContextExecute(const CommandItem& item) {
    Program().menus.ContextCommandParameter = ContextParameterValue(item.parameter);
    const frmPopupMenu* menu = Program().windows.PopupMenuWindow;
    const ContextRow* row = FindContextCommand(item.id);
    if (menu != nullptr && row != nullptr) row->run(item, *menu);
    WaitMouseRelease();
}

void ContextInitPopup(int32_t menuId) {
    if (menuId == 0) return;
    if (frmSymbolLibrary* library = Program().windows.SymbolLibraryWindow) library->ResetToolTip();
    const frmPopupMenu* menu = Program().windows.PopupMenuWindow;
    Program().menus.ContextMenuPopups.opened(menuId, menu == nullptr ? nullptr : menu->commandbarPopupMenu->menuOf(menuId));
}

void ConnectContextCommands(frmPopupMenu& window) {
    QObject::connect(window.commandbarPopupMenu, &CommandBar::commandFired, &window, ContextExecute);
    QObject::connect(window.commandbarPopupMenu, &CommandBar::popup, &window, ContextInitPopup);
}

} // namespace shell
