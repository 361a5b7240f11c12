// What the commands of the command table run, each with the item that fired
// it: a routine of a command group called with the command's code, or a
// handler of the groups' own files (the File, Edit, View and Options, Help
// and document menus, the diagram's and the documents' context menus).
#pragma once

#include "app/base/command_bar.h"
#include "app/shell/document_actions.h"
#include "app/shell/edit_commands.h"

#include <cstdint>

class frmPopupMenu;

namespace shell::handlers {

// A menu item fires with its caption, a shortcut or a control outside the menus without one.
inline bool FromMenu(const CommandItem& item) { return !item.caption.isEmpty(); }

// A command that calls a routine with fixed arguments, whatever fired it.
template <auto Routine, auto... Arguments>
void call(const CommandItem&) {
    Routine(Arguments...);
}

// The File menus.
void openRecentDiagram(int32_t slot);
void logIn(const CommandItem&);
void armDiagramClip(const CommandItem&);

// The diagram's Edit menu. Cut, copy and paste tell whether a menu item or a
// shortcut ran them.
template <int32_t Code>
void editFromMenu(const CommandItem& item) {
    EditMenuCommand(Code, FromMenu(item));
}
void drawingObjectOptions(const CommandItem&);
void changeWireStyle(const CommandItem& item);
void clearWireLabels(const CommandItem&);
void lockOrUnlockWireLabels(const CommandItem&);

// The View menu, the power command and the Options menu.
void splitVertically(const CommandItem& item);
void splitHorizontally(const CommandItem& item);
void diagramOptions(const CommandItem& item);
void power(const CommandItem&);
void soundEffects(const CommandItem&);

// The Help menus.
void emailSupport(const CommandItem&);

// The documents' menus act on the shown document or hand the command to
// the document and label toolbars.
void onShown(document_actions::Action act);
void measurementScale(int32_t scale);
void editHyperlink(const CommandItem&);
void editActionLink(const CommandItem&);
void pickColour(int32_t which);

// The context menus' commands work on what the menu was opened for, which
// the popup window keeps; the dispatch runs them only while it exists.
const frmPopupMenu& OpenedMenu();

// The diagram's context menus: the cell under the mouse when the menu was
// opened, or the highlighted block.
using CellRoutine = void (*)(int32_t rung, int32_t side, int32_t column);
using FillRoutine = void (*)(int32_t end, int32_t rung, int32_t side, int32_t column);
void onCell(CellRoutine routine, bool redraw);
void fillLine(FillRoutine fill, int32_t end);
void lineStyle(int32_t bit, bool dashed);
void areaLineStyle(int32_t dashed);
void clearCell(const CommandItem&);
void toggleWireLabelLock(const CommandItem&);
void editDescription(const CommandItem&);
void wireColours(const CommandItem&);
void unselect(const CommandItem&);
void printArea(const CommandItem&);

// The documents' context menus act on the document the menu was opened over.
void onMenuDocument(document_actions::Action act);

} // namespace shell::handlers
