// The pending shell routines that the windows and subsystems call: each
// notes its call with its arguments and does nothing else.

#include "app/base/edit_commands.h"
#include "app/base/file_commands.h"
#include "app/base/options_commands.h"
#include "app/base/pending_calls.h"
#include "app/base/tool_windows.h"

namespace shell {

void FileMenuCommand(int32_t code) { NotePendingCall("FileMenuCommand", code); }
void DocumentFileCommand(int32_t code) { NotePendingCall("DocumentFileCommand", code); }
void NewProjectCommand(int32_t useWizard) { NotePendingCall("NewProjectCommand", useWizard); }
void PrintReportCommand(int32_t code) { NotePendingCall("PrintReportCommand", code); }
int32_t PromptSaveChanges() {
    NotePendingCall("PromptSaveChanges");
    return PendingAnswer("PromptSaveChanges", 0);
}

void EditMenuCommand(int32_t code, bool fromMenu) { NotePendingCall("EditMenuCommand", code, fromMenu); }
void InsertPowerSourceCommand(int32_t code) { NotePendingCall("InsertPowerSourceCommand", code); }
void InsertModuleCommand(int32_t code) { NotePendingCall("InsertModuleCommand", code); }

void OptionsMenuCommand(int32_t code) { NotePendingCall("OptionsMenuCommand", code); }
void HelpMenuCommand(int32_t code) { NotePendingCall("HelpMenuCommand", code); }
void ShowDiagramOptions(int32_t page) { NotePendingCall("ShowDiagramOptions", page); }

void ShowSymbolLibrary(bool show) { NotePendingCall("ShowSymbolLibrary", show); }
void ShowPanelButtons(bool show) { NotePendingCall("ShowPanelButtons", show); }
void ShowVolumeControls(bool show) { NotePendingCall("ShowVolumeControls", show); }
void SetupVistrelControl() { NotePendingCall("SetupVistrelControl"); }

} // namespace shell
