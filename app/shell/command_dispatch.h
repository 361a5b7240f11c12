// The command table and its one dispatch. Each command is written once in
// the table: its id, what it runs with the firing item, and the context-menu
// items that do it too. The main command bar's events run the command of the
// firing item's id, whether a menu item, a shortcut or a control of the
// window (a toolbar button, a tool window) fired it through the bar; the
// context menus' bar runs the command of the chosen item's context id. An id
// without a row (a menu, a submenu, an unused id) does nothing.
#pragma once

#include "app/base/command_bar.h"

#include <array>
#include <cstdint>
#include <span>

class frmMain;

namespace shell {

// What a context item hands the main command it does as the item's parameter.
enum class Handing : uint8_t {
    Nothing,        // no parameter, as a shortcut fires it
    ItsParameter,   // the context item's own (a generated wire-style item's style)
    Fixed,          // the text the placement names (the split mode a split item wants)
};

// A context-menu item that runs the command.
struct ContextItem {
    int32_t id = 0;  // context_commands::Id; 0: none
    Handing handing = Handing::Nothing;
    const char* parameter = "";
};

// One command: its main id (commands::Id; 0 for a command of the context
// menus alone), what it runs with the firing item, and its context items.
struct CommandRow {
    int32_t id;
    void (*run)(const CommandItem& item);
    std::array<ContextItem, 2> context = {};
};

// The table: the main menus' commands first, then those of the context menus alone.
std::span<const CommandRow> CommandRows();
// The rows of the main menus' commands.
std::span<const CommandRow> MainCommandRows();

// The number a control names in the item's parameter for what it asks beyond
// the menu item of the same id; the fallback when it names none (the menu
// items and shortcuts fire without one).
int32_t ParameterValueOr(const CommandItem& item, int32_t fallback);

// The row of a main id; null when it has none.
const CommandRow* FindCommand(int32_t id);
// The row a context item runs and the item's place in it; null when it has none.
const CommandRow* FindContextCommand(int32_t contextId, const ContextItem** placement = nullptr);

// The one dispatch: runs a row with the item that fired it. A main command
// runs through the RunMainCommand seam while one is set.
void RunCommand(const CommandRow& row, const CommandItem& item);
// commandbarMainMenu.Execute: runs the command of the item's id.
void Execute(const CommandItem& item);

// Lets the main window's command bar run its commands through the dispatch.
void ConnectMainCommands(frmMain& window);

} // namespace shell
