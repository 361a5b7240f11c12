// Pending: the diagram-editing services behind the Edit, Insert and Options
// commands: the drawing-object order, the snap grid and the diagram size window. Until that
// subsystem is built each routine notes its call (shell::NotePendingCall)
// and does nothing else; one that answers gives the value a test set, else
// the one that says nothing was done.
#pragma once

#include "tr10.h"

#include <QString>
#include <cstdint>

namespace editing {

void BringDrawingObjectsToFront();
void SendDrawingObjectsToBack();
// Switches snapping of drawing objects to the grid on or off.
void SetSnapToGrid(bool on);
// The diagram size window frmPreviewSize, modal; it applies its own changes.
void ShowDiagramSizeWindow();

} // namespace editing
