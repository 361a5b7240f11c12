// The context menus' dispatch: the popup window's command bar runs the
// command of the chosen item's id on the cell or document the menu was
// opened for, and keeps the item's parameter for the routine that opened the
// menu (the symbol menu's commands are carried out there, once it has closed).
#pragma once

#include "app/base/command_bar.h"

#include <QString>
#include <cstdint>
#include <span>

class frmPopupMenu;

namespace shell {

// One command of the context menus: its id and what it runs with the chosen
// item and the popup window (the pane or document and the cell the menu was
// opened for).
struct ContextRow {
    int32_t id;
    void (*run)(const CommandItem& item, const frmPopupMenu& menu);
};

// The rows of the diagram's menus and of the documents' menus.
std::span<const ContextRow> DiagramContextRows();
std::span<const ContextRow> DocumentContextRows();

// The row of an id; null when it has none (the symbol menu's ids among them).
const ContextRow* FindContextCommand(int32_t id);

// An item's parameter as a number rounded to a 32-bit integer; 0 for a text
// that is no number or lies outside that range.
int32_t ContextParameterValue(const QString& parameter);

// commandbarPopupMenu.Execute: keeps the item's parameter as the menus'
// ContextCommandParameter, runs its command, then returns only once no mouse
// button is down, so the release of the choosing button never reaches the diagram.
void ContextExecute(const CommandItem& item);
// commandbarPopupMenu.InitPopup: a list of the context menu is about to open.
void ContextInitPopup(int32_t menuId);

// Lets the popup window's command bar run its commands through the dispatch.
void ConnectContextCommands(frmPopupMenu& window);

} // namespace shell
