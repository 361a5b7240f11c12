// Pending: the diagram-editing services behind the Edit, Insert and Options
// commands: undo, pasting and inserting templates, selecting and
// fitting the highlight, scrolling to a cell and the snap grid. Until that
// subsystem is built each routine notes its call (shell::NotePendingCall)
// and does nothing else; one that answers gives the value a test set, else
// the one that says nothing was done.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

// Undo and redo of the last edit from their snapshots.
void UndoLastEdit();
void RedoLastEdit();
void BringDrawingObjectsToFront();
void SendDrawingObjectsToBack();
// Inserts a template file at the cell (0, 0: where there is room); status
// -1 when nothing was inserted.
void InsertTemplate(int32_t& status, const QString& folder, const QString& name, int32_t rung, int32_t column,
                    int32_t mode);
// Pastes a copy-data file of the kind; non-zero when something was pasted. Pending: 0.
int32_t PasteFromFile(const QString& path, int32_t kind, int32_t rung, int32_t column, int32_t mode, int32_t force);
// The pixel rectangles of the highlight area in a pane.
void CalcHighlightAreaGeometry(int32_t pane, HighlightArea& area, int32_t a, int32_t b);
// Scrolls the pane until the cell's symbol box is in view.
void ScrollCellIntoView(int32_t pane, int32_t rung, int32_t side, int32_t column);
// Switches snapping of drawing objects to the grid on or off.
void SetSnapToGrid(bool on);
// The diagram size window frmPreviewSize, modal; it applies its own changes.
void ShowDiagramSizeWindow();

} // namespace editing
