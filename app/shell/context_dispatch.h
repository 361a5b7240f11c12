// The context menus' side of the dispatch: the popup window's command bar
// runs the command table's row of the chosen item on the cell or document
// the menu was opened for, and keeps the item's parameter for the routine
// that opened the menu (the symbol menu's commands are carried out there,
// once it has closed).
#pragma once

#include "app/base/command_bar.h"

#include <QString>
#include <cstdint>

class frmPopupMenu;

namespace shell {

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
