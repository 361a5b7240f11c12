// Finding and running the command of a context-menu item.

#include "app/shell/context_dispatch.h"

#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmPopupMenu.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "app/shell/command_dispatch.h"

#include <QMenu>
#include <cmath>
#include <limits>

namespace shell {

// Turns a choice in a context menu into a command and notes each list that opens. The command
// bar's signals, tied up in ConnectContextCommands, lead to ContextExecute and ContextInitPopup.
// ContextExecute stores the parameter's number in the program state, then looks up the row for the
// item and runs it.
int32_t ContextParameterValue(const QString& parameter) {
    bool number = false;
    const double value = std::nearbyint(parameter.trimmed().toDouble(&number));
    // The range is tested on the double because casting a value outside it is undefined. NaN fails
    // both comparisons and gives 0.
    const bool fits = number && value >= std::numeric_limits<int32_t>::min() &&
                      value <= std::numeric_limits<int32_t>::max();
    return fits ? static_cast<int32_t>(value) : 0;
}

namespace {

// An item that does what a main command does fires that command's id,
// without a caption as a control outside the main menus does.
CommandItem mainItem(const CommandRow& row, const ContextItem& placement, const CommandItem& chosen) {
    switch (placement.handing) {
    case Handing::ItsParameter: return {row.id, QString(), chosen.parameter};
    case Handing::Fixed: return {row.id, QString(), QString::fromLatin1(placement.parameter)};
    case Handing::Nothing: break;
    }
    return {row.id, QString(), QString()};
}

} // namespace

void ContextExecute(const CommandItem& item) {
    Program().menus.ContextCommandParameter = ContextParameterValue(item.parameter);
    const frmPopupMenu* menu = Program().windows.PopupMenuWindow;
    const ContextItem* placement = nullptr;
    const CommandRow* row = FindContextCommand(item.id, &placement);
    // A row id of 0 passes on the chosen item itself; any other id gets an item rebuilt by
    // mainItem, the only use of the placement.
    if (menu != nullptr && row != nullptr) RunCommand(*row, row->id == 0 ? item : mainItem(*row, *placement, item));
    WaitMouseRelease();
}

void ContextInitPopup(int32_t menuId) {
    if (menuId == 0) return;
    if (frmSymbolLibrary* library = Program().windows.SymbolLibraryWindow) library->ResetToolTip();
    const frmPopupMenu* menu = Program().windows.PopupMenuWindow;
    Program().menus.ContextMenuPopups.opened(menuId, menu == nullptr ? nullptr : menu->commandbarPopupMenu->menuOf(menuId));
}

void ConnectContextCommands(frmPopupMenu& window) {
    // The window is the connection's context object, so both connections end with it.
    QObject::connect(window.commandbarPopupMenu, &CommandBar::commandFired, &window, ContextExecute);
    QObject::connect(window.commandbarPopupMenu, &CommandBar::popup, &window, ContextInitPopup);
}

} // namespace shell
