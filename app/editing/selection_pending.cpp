// The pending editing services of the Edit, Insert and Options commands.

#include "app/editing/selection_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

using shell::NotePendingCall;


void BringDrawingObjectsToFront() { NotePendingCall("BringDrawingObjectsToFront"); }
void SendDrawingObjectsToBack() { NotePendingCall("SendDrawingObjectsToBack"); }



void SetSnapToGrid(bool on) { NotePendingCall("SetSnapToGrid", on); }
void ShowDiagramSizeWindow() { NotePendingCall("frmPreviewSize.Show"); }

} // namespace editing
