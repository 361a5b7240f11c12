// Finding and running the command of an id.

#include "app/shell/command_dispatch.h"

#include "app/base/program_state.h"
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

int32_t ParameterValueOr(const CommandItem& item, int32_t fallback) {
    bool named = false;
    const int32_t value = item.parameter.toInt(&named);
    return named ? value : fallback;
}

void Execute(const CommandItem& item) {
    const CommandRow* row = FindCommand(item.id);
    if (row == nullptr) return;
    if (const auto& seam = Program().seams.RunMainCommand) {
        seam(row->run, item);
    } else {
        row->run(item);
    }
}

void ConnectMainCommands(frmMain& window) {
    QObject::connect(window.commandbarMainMenu, &CommandBar::commandFired, &window, Execute);
}

} // namespace shell
