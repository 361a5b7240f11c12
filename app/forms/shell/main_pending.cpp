// The main window's pending members: each notes its call.

#include "app/forms/shell/frmMain.h"

#include "app/base/pending_calls.h"

void frmMain::BuildMenu() { shell::NotePendingCall("frmMain.BuildMenu"); }
void frmMain::SetMainCaptions() { shell::NotePendingCall("frmMain.SetMainCaptions"); }
void frmMain::PlaceCurrentSymbolPicture() { shell::NotePendingCall("frmMain.PlaceCurrentSymbolPicture"); }
void frmMain::SetToolBarLayerButtonsTagText() { shell::NotePendingCall("frmMain.SetToolBarLayerButtonsTagText"); }
void frmMain::SetToolBarReferenceBoxesTagText() { shell::NotePendingCall("frmMain.SetToolBarReferenceBoxesTagText"); }
