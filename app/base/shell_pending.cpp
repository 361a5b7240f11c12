// The pending shell routines that the windows and subsystems call: each
// notes its call with its arguments and does nothing else.

#include "app/base/edit_commands.h"
#include "app/base/options_commands.h"
#include "app/base/pending_calls.h"

namespace shell {

void EditMenuCommand(int32_t code, bool fromMenu) { NotePendingCall("EditMenuCommand", code, fromMenu); }
void InsertPowerSourceCommand(int32_t code) { NotePendingCall("InsertPowerSourceCommand", code); }
void InsertModuleCommand(int32_t code) { NotePendingCall("InsertModuleCommand", code); }

void OptionsMenuCommand(int32_t code) { NotePendingCall("OptionsMenuCommand", code); }
void HelpMenuCommand(int32_t code) { NotePendingCall("HelpMenuCommand", code); }
void ShowDiagramOptions(int32_t page) { NotePendingCall("ShowDiagramOptions", page); }

} // namespace shell
