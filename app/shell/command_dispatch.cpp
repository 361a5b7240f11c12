// Finding and running the command of an id or of a context item.

#include "app/shell/command_dispatch.h"

#include "app/base/program_state.h"
#include "app/base/registered_window.h"
#include "app/forms/shell/frmMain.h"

#include <algorithm>
#include <utility>

namespace shell {

// Turns a command id or a context item's id into a table row and runs that row's function with the
// item that fired it. Execute, connected to the main command bar, goes through FindCommand to
// RunCommand. The main rows end at the first row with id 0, so a main command placed after one
// would not be found.
std::span<const CommandRow> MainCommandRows() {
    const std::span<const CommandRow> rows = CommandRows();
    const auto contextOnly = std::find_if(rows.begin(), rows.end(), [](const CommandRow& row) { return row.id == 0; });
    return rows.first(static_cast<size_t>(contextOnly - rows.begin()));
}

const CommandRow* FindCommand(int32_t id) {
    const std::span<const CommandRow> rows = MainCommandRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const CommandRow& row) { return row.id == id; });
    return found != rows.end() ? &*found : nullptr;
}

// A command with a main id shares that command's row. One without is found by its first context
// id, so its second item leads to the same row.
const CommandRow* FindContextCommand(int32_t contextId, const commands::ContextItem** placement) {
    const commands::Command* command = commands::FindContextItem(contextId, placement);
    if (command == nullptr) return nullptr;
    if (command->id != 0) return FindCommand(command->id);
    const int32_t first = command->context[0].id;
    const std::span<const CommandRow> rows = CommandRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [first](const CommandRow& row) {
        return row.id == 0 && row.contextId == first;
    });
    return found != rows.end() ? &*found : nullptr;
}

// Empty or non-numeric text gives the fallback; "0" counts as a number and gives 0.
int32_t ParameterValueOr(const CommandItem& item, int32_t fallback) {
    bool named = false;
    const int32_t value = item.parameter.toInt(&named);
    return named ? value : fallback;
}

namespace {

// Makes the main window the one whose command runs, for the scope's length.
class MainWindowCommand {
public:
    // Keeps the previous window, so a command run inside another puts back the outer one's.
    MainWindowCommand()
        : m_outer(std::exchange(Program().windows.CommandWindow, static_cast<RegisteredWindow*>(Program().windows.MainWindow))) {}
    ~MainWindowCommand() { Program().windows.CommandWindow = m_outer; }
    MainWindowCommand(const MainWindowCommand&) = delete;
    MainWindowCommand& operator=(const MainWindowCommand&) = delete;

private:
    RegisteredWindow* m_outer;
};

} // namespace

void RunCommand(const CommandRow& row, const CommandItem& item) {
    const MainWindowCommand ownedByMainWindow;
    const auto& seam = Program().seams.RunMainCommand;
    // Rows of the context menus alone bypass the seam and run directly.
    if (row.id != 0 && seam) {
        seam(row.run, item);
    } else {
        row.run(item);
    }
}

void Execute(const CommandItem& item) {
    if (const CommandRow* row = FindCommand(item.id)) RunCommand(*row, item);
}

// Passing the window as context ends the connection when it is destroyed.
void ConnectMainCommands(frmMain& window) {
    QObject::connect(window.commandbarMainMenu, &CommandBar::commandFired, &window, Execute);
}

} // namespace shell
