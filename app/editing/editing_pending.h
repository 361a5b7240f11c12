// Pending: the services of the diagram-editing subsystem that the shell calls.
// Until that subsystem is built each routine notes its call
// (shell::NotePendingCall) and does nothing else.
#pragma once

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
// Hides the symbol-menu icon of the main window.
void HideSymbolMenuIcon();
// Commits both in-place text boxes.
void CommitTextEdits();
// Whether one of the in-place text boxes has the focus.
bool TextEditHasFocus();
// Refreshes the hover information of a pane for the cursor position.
void ShowHoverInfo(int pane);
// Recomputes the block-selection geometry of both panes.
void SyncHighlightWithSelectedObject();
// The design-mode input poll, run on every tick of the main window's timer.
void TrackDiagramMouse();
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

} // namespace editing
