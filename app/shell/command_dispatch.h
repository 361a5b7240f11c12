// The main command dispatch: the main command bar's events run the command of
// the firing item's id, whether a menu item, a shortcut or a control of the
// window (a toolbar button, a tool window) fired it through the bar; the
// context items that do a main command fire its id here too. Each group of
// commands keeps its rows in a file of its own; an id without a row (a menu,
// a submenu, an unused id) does nothing.
#pragma once

#include "app/base/command_bar.h"

#include <cstdint>
#include <span>

class frmMain;

namespace shell {

// One command: its id and what it runs with the firing item.
struct CommandRow {
    int32_t id;
    void (*run)(const CommandItem& item);
};

// A menu item fires with its caption, a shortcut or a control outside the menus without one.
inline bool FromMenu(const CommandItem& item) { return !item.caption.isEmpty(); }

// The number a control names in the item's parameter for what it asks beyond
// the menu item of the same id; the fallback when it names none (the menu
// items and shortcuts fire without one).
int32_t ParameterValueOr(const CommandItem& item, int32_t fallback);

// The rows of the command groups.
std::span<const CommandRow> FileMenuRows();
std::span<const CommandRow> EditMenuRows();
std::span<const CommandRow> ViewMenuRows();
std::span<const CommandRow> ComponentMenuRows();
std::span<const CommandRow> HelpMenuRows();
std::span<const CommandRow> DocumentMenuRows();

// The row of an id; null when it has none.
const CommandRow* FindCommand(int32_t id);

// commandbarMainMenu.Execute: runs the command of the item's id.
void Execute(const CommandItem& item);

// Lets the main window's command bar run its commands through the dispatch.
void ConnectMainCommands(frmMain& window);

} // namespace shell
