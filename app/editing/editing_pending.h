// Pending: the services of the diagram-editing subsystem that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

#include "app/base/cell_records.h"
#include "app/editing/text_edits.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Renews both panes' snap-grid bitmaps after the pane buffers change.
void RebuildSnapGridBitmaps();
// The drawing tool's settings a new session starts with.
void SetInitialDrawingToolSettings();
// Loads the drawing-tool options window, hidden.
void LoadDrawingOptionsWindow();
// Places the drawing-tool options window at its saved place.
void PlaceDrawingOptionsWindow();
// Sets up the controls of the drawing-tool options window.
void InitializeDrawingOptionsWindow();
// Recomputes the block-selection geometry of both panes.
void SyncHighlightWithSelectedObject();
// Empties the table of highlighted areas.
void SizeHighlightAreaTable();
// Presses the drawing-tool button of the tool (0..7: line, circle, ellipse,
// box, rectangle, rounded box, rounded rectangle, text box) and starts it.
void SelectDrawingToolButton(int tool);
// Mode 0 hides the tool windows, toolbars and drawing-tool buttons for a
// diagram clip; -1 brings them back.
void SuspendToolWindows(int mode);
// Shows the drawing-tool options window for the selection; (0, -1, -1) hides it.
void ShowDrawingToolOptions(int show, int objectKind, int objectIndex);


// The cell commands of the context menus, each on one cell (rung, side,
// column); each redraws what it changed.
// Stores a cell's description (kind 2) or terminal id (3 left or top, 4
// right or bottom) in the engine's text tables.
void EditCellText(int32_t rung, int32_t side, int32_t column, int32_t kind, const QString& text);
// Opens the pane's in-place text box over the cell's description box (a wire cell's wire-number box).
void BeginDescriptionEdit(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t horizontalScroll,
                          int32_t verticalScroll);
void RotateTransformer(int32_t rung, int32_t side, int32_t column);
void DeleteTransformer(int32_t rung, int32_t side, int32_t column);
void ConvertPowerPointToThreePhase(int32_t rung, int32_t side, int32_t column);
void ConvertPowerPointToSinglePhase2Wire(int32_t rung, int32_t side, int32_t column);
void ConvertPowerPointToSinglePhase3Wire(int32_t rung, int32_t side, int32_t column);
// Asks, then deletes the power point set at the cell.
void RemovePowerPointSet(int32_t rung, int32_t side, int32_t column);
void ShowSetRungNumber(int32_t rung, int32_t side, int32_t column);
void FillWithRungNumbers(int32_t rung, int32_t side, int32_t column);
// Removes the cell highlight and the drawing objects' handles, and redraws.
void UnselectAndRedraw();
// Fills the context-menu list of the popup window for the menu kind and shows
// it at the mouse; returns once it has closed. The parameter of the chosen
// item is then the menus' ContextCommandParameter (0: none was chosen).
void ShowDiagramContextMenu(int32_t kind, const shell::CellInfo& info, int32_t windowOrDocument, int32_t rung,
                            int32_t side, int32_t column);
// Carries out a symbol command on the cell and redraws; command 0 only redraws.
void ExecuteSymbolCommand(int32_t command, int32_t pane, int32_t rung, int32_t side, int32_t column,
                          const LadIndexCellShort& cell, const QString& symbolName, int32_t classType,
                          int32_t symbolClass);

// The drawing tools and the selections as the toolbars reach them.
// The drawing-object kind a drawing-tool button 1..8 places; 0 for any other.
// Pending: 0.
int32_t ToolFromToolButton(int32_t button);
// Starts the drawing tool that places objects of the kind.
void SelectDrawingTool(int32_t objectKind);
// Ends the current drawing tool; with redraw 1 it redraws.
void CancelDrawingTool(int32_t redraw);
// Clear the cell highlight, the drawing objects' selection, or both; none redraws.
void UnhighlightCells();
void UnhighlightDrawingObjects();
void UnhighlightAll();

} // namespace editing
