// What the commands of the command table run, each with the item that fired
// it: the small adapters that hand a command's code to the routine of its
// group, and the handlers of the groups' own files (the File, Edit, View and
// Options, Help and document menus, the diagram's and the documents' context
// menus).
#pragma once

#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/documents/document_toolbar.h"
#include "app/editing/drawing_tools.h"
#include "app/forms/shell/label_toolbar.h"
#include "app/output/document_print_preview.h"
#include "app/shell/address_opening.h"
#include "app/shell/document_actions.h"
#include "app/shell/edit_commands.h"
#include "app/shell/file_commands.h"
#include "app/shell/options_commands.h"
#include "app/shell/view_commands.h"

#include <cstdint>

class frmPopupMenu;

namespace shell::handlers {

// A menu item fires with its caption, a shortcut or a control outside the menus without one.
inline bool FromMenu(const CommandItem& item) { return !item.caption.isEmpty(); }

// The File menus.
template <int32_t Code>
void fileMenu(const CommandItem&) {
    FileMenuCommand(Code);
}
template <int32_t Code>
void documentFile(const CommandItem&) {
    DocumentFileCommand(Code);
}
template <int32_t UseWizard>
void newProject(const CommandItem&) {
    NewProjectCommand(UseWizard);
}
template <int32_t Document>
void printPreview(const CommandItem&) {
    output::ShowDocumentPrintPreview(Document);
}
void openRecentDiagram(int32_t slot);
template <int32_t Slot>
void openRecentDiagram(const CommandItem&) {
    openRecentDiagram(Slot);
}
void logIn(const CommandItem&);
void armDiagramClip(const CommandItem&);

// The diagram's Edit menu.
template <int32_t Code>
void edit(const CommandItem&) {
    EditMenuCommand(Code, false);
}
// Cut, copy and paste tell whether a menu item or a shortcut ran them.
template <int32_t Code>
void editFromMenu(const CommandItem& item) {
    EditMenuCommand(Code, FromMenu(item));
}
void drawingObjectOptions(const CommandItem&);
void changeWireStyle(const CommandItem& item);
void clearWireLabels(const CommandItem&);
void lockOrUnlockWireLabels(const CommandItem&);

// The View menu, the power command and the Options menu.
template <int32_t Code>
void view(const CommandItem&) {
    ViewCommand(Code);
}
template <int32_t Code>
void options(const CommandItem&) {
    OptionsMenuCommand(Code);
}
void splitVertically(const CommandItem& item);
void splitHorizontally(const CommandItem& item);
void diagramOptions(const CommandItem& item);
void power(const CommandItem&);
void soundEffects(const CommandItem&);

// The Electrical Components, Draw and Tools menus.
template <int32_t Code>
void powerSource(const CommandItem&) {
    InsertPowerSourceCommand(Code);
}
template <int32_t Code>
void module(const CommandItem&) {
    InsertModuleCommand(Code);
}
template <int32_t Tool>
void drawingTool(const CommandItem&) {
    editing::SelectDrawingToolButton(Tool);
}
template <int32_t Code>
void report(const CommandItem&) {
    PrintReportCommand(Code);
}

// The Help menus.
template <int32_t Code>
void help(const CommandItem&) {
    HelpMenuCommand(Code);
}
void emailSupport(const CommandItem&);
template <const char* Address>
void webPage(const CommandItem&) {
    OpenWebPage(Address);
}

// The documents' menus act on the shown document or hand the command to
// the document and label toolbars.
template <document_actions::Action Act>
void onShown(const CommandItem&) {
    Act(Program().views.CurrentDocumentKind);
}
template <int32_t Index>
void documentToolbar(const CommandItem&) {
    documents::ribDocumentToolbar_Click(Index, true);
}
template <int32_t Index>
void labelToolbar(const CommandItem&) {
    ribLabelToolbar_Click(Index, true);
}
void measurementScale(int32_t scale);
template <int32_t Scale>
void measurementScale(const CommandItem&) {
    measurementScale(Scale);
}
void editHyperlink(const CommandItem&);
void editActionLink(const CommandItem&);
void pickColour(int32_t which);
template <int32_t Which>
void pickColour(const CommandItem&) {
    pickColour(Which);
}

// The context menus' commands work on what the menu was opened for, which
// the popup window keeps; the dispatch runs them only while it exists.
const frmPopupMenu& OpenedMenu();

// The diagram's context menus: the cell under the mouse when the menu was
// opened, or the highlighted block.
using CellRoutine = void (*)(int32_t rung, int32_t side, int32_t column);
using FillRoutine = void (*)(int32_t end, int32_t rung, int32_t side, int32_t column);
void onCell(CellRoutine routine, bool redraw);
template <CellRoutine Routine>
void onCell(const CommandItem&) {
    onCell(Routine, false);
}
template <CellRoutine Routine>
void onCellRedrawn(const CommandItem&) {
    onCell(Routine, true);
}
void fillLine(FillRoutine fill, int32_t end);
template <FillRoutine Fill, int32_t End>
void fillLine(const CommandItem&) {
    fillLine(Fill, End);
}
void lineStyle(int32_t bit, bool dashed);
template <int32_t Bit, bool Dashed>
void lineStyle(const CommandItem&) {
    lineStyle(Bit, Dashed);
}
void areaLineStyle(int32_t dashed);
template <int32_t Dashed>
void areaLineStyle(const CommandItem&) {
    areaLineStyle(Dashed);
}
void clearCell(const CommandItem&);
void toggleWireLabelLock(const CommandItem&);
void editDescription(const CommandItem&);
void wireColours(const CommandItem&);
void unselect(const CommandItem&);
void printArea(const CommandItem&);

// The documents' context menus act on the document the menu was opened over.
void onMenuDocument(document_actions::Action act);
template <document_actions::Action Act>
void onMenuDocument(const CommandItem&) {
    onMenuDocument(Act);
}

} // namespace shell::handlers
