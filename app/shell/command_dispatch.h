// The one dispatch: what each command of the command table runs, registered
// by id, and running it with the item that fired it. The main command bar's
// events run the command of the firing item's id, whether a menu item, a
// shortcut or a control of the window (a toolbar button, a tool window) fired
// it through the bar; the context menus' bar runs the command of the chosen
// item's context id. An id without a command (a menu, a submenu, an unused
// id) does nothing.
#pragma once

#include "app/base/command_bar.h"
#include "app/base/command_table.h"

#include <cstdint>
#include <span>

class frmMain;

namespace shell {

// What one command of the command table runs with the firing item, under its
// main id (commands::Id), or for a command of the context menus alone (id 0)
// under its first context item (context_commands::Id).
struct CommandRow {
    int32_t id;
    void (*run)(const CommandItem& item);
    int32_t contextId = 0;
};

// The registered commands: the main menus' first, then those of the context menus alone.
std::span<const CommandRow> CommandRows();
// The rows of the main menus' commands.
std::span<const CommandRow> MainCommandRows();

// The number a control names in the item's parameter for what it asks beyond
// the menu item of the same id; the fallback when it names none (the menu
// items and shortcuts fire without one).
int32_t ParameterValueOr(const CommandItem& item, int32_t fallback);

// The row of a main id; null when it has none.
const CommandRow* FindCommand(int32_t id);
// The row a context item runs and the item's place in its command; null when it has none.
const CommandRow* FindContextCommand(int32_t contextId, const commands::ContextItem** placement = nullptr);

// The one dispatch: runs a row with the item that fired it. A main command
// runs through the RunMainCommand seam while one is set.
void RunCommand(const CommandRow& row, const CommandItem& item);
// commandbarMainMenu.Execute: runs the command of the item's id.
void Execute(const CommandItem& item);

// Lets the main window's command bar run its commands through the dispatch.
void ConnectMainCommands(frmMain& window);

} // namespace shell
