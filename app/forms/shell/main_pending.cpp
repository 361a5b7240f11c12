// The main window's pending members: each notes its call.

#include "app/forms/shell/frmMain.h"

#include "app/base/pending_calls.h"

void frmMain::SetMainCaptions() { shell::NotePendingCall("frmMain.SetMainCaptions"); }
void frmMain::SetToolBarLayerButtonsTagText() { shell::NotePendingCall("frmMain.SetToolBarLayerButtonsTagText"); }
void frmMain::SetToolBarReferenceBoxesTagText() { shell::NotePendingCall("frmMain.SetToolBarReferenceBoxesTagText"); }
