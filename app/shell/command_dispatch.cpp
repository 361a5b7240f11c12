// Finding and running the command of an id.

#include "app/shell/command_dispatch.h"

#include "app/forms/shell/frmMain.h"

#include <algorithm>
#include <array>

namespace shell {

const CommandRow* FindCommand(int32_t id) {
    const std::array<std::span<const CommandRow>, 6> groups = {FileMenuRows(),      EditMenuRows(), ViewMenuRows(),
                                                               ComponentMenuRows(), HelpMenuRows(), DocumentMenuRows()};
    for (const std::span<const CommandRow> rows : groups) {
        const auto found = std::find_if(rows.begin(), rows.end(), [id](const CommandRow& row) { return row.id == id; });
        if (found != rows.end()) return &*found;
    }
    return nullptr;
}

void Execute(const CommandItem& item) {
    if (const CommandRow* row = FindCommand(item.id)) row->run(item);
}

void ConnectMainCommands(frmMain& window) {
    QObject::connect(window.commandbarMainMenu, &CommandBar::commandFired, &window, Execute);
}

} // namespace shell
