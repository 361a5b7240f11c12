// The pending diagram-editing services: each notes its call.

#include "app/editing/editing_pending.h"

#include "app/base/pending_calls.h"

namespace editing {

using shell::NotePendingCall;

void LoadDrawingOptionsWindow() { NotePendingCall("LoadDrawingOptionsWindow"); }
void PlaceDrawingOptionsWindow() { NotePendingCall("PlaceDrawingOptionsWindow"); }
void InitializeDrawingOptionsWindow() { NotePendingCall("InitializeDrawingOptionsWindow"); }
void DrawingToolOptionsWindow(DrawingOptionsAction action, int32_t lockToGrid, int32_t autoAdjustSize) {
    switch (action) {
    case DrawingOptionsAction::Hide: NotePendingCall("frmDrawingToolOptions.Hide"); break;
    case DrawingOptionsAction::Show: NotePendingCall("frmDrawingToolOptions.Show", lockToGrid, autoAdjustSize); break;
    case DrawingOptionsAction::SetUp: NotePendingCall("frmDrawingToolOptions.Setup", lockToGrid, autoAdjustSize); break;
    }
}

} // namespace editing
