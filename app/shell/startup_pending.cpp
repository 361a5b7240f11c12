// The pending start-up steps: each notes its call.

#include "app/shell/startup_pending.h"

#include "app/base/pending_calls.h"

namespace shell {

void LoadSplash() { NotePendingCall("LoadSplash"); }
void UnloadSplash() { NotePendingCall("UnloadSplash"); }
void ShowSplash() { NotePendingCall("ShowSplash"); }
void HideSplash() { NotePendingCall("HideSplash"); }
void LoadToolTipWindow() { NotePendingCall("LoadToolTipWindow"); }
void SetToolWindowOwners() { NotePendingCall("SetToolWindowOwners"); }
void SizeWireStyleDropDown() { NotePendingCall("SizeWireStyleDropDown"); }
void PlaceFormatTextBox() { NotePendingCall("PlaceFormatTextBox"); }
void GiveFormatTextBoxesToEngine() { NotePendingCall("GiveFormatTextBoxesToEngine"); }
void SetUpMagnifierPointer() { NotePendingCall("SetUpMagnifierPointer"); }
void StartMagnifierPointer() { NotePendingCall("StartMagnifierPointer"); }
void SetUpActionLinkBorder() { NotePendingCall("SetUpActionLinkBorder"); }
void SyncLayerButtons() { NotePendingCall("SyncLayerButtons"); }

} // namespace shell
