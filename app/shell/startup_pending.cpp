// The pending start-up steps: each notes its call.

#include "app/shell/startup_pending.h"

#include "app/base/pending_calls.h"

namespace shell {

void PlaceFormatTextBox() { NotePendingCall("PlaceFormatTextBox"); }
void GiveFormatTextBoxesToEngine() { NotePendingCall("GiveFormatTextBoxesToEngine"); }
void SetUpMagnifierPointer() { NotePendingCall("SetUpMagnifierPointer"); }
void StartMagnifierPointer() { NotePendingCall("StartMagnifierPointer"); }

} // namespace shell
