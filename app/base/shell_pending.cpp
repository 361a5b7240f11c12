// The pending shell routines that the windows and subsystems call: each
// notes its call with its arguments and does nothing else.

#include "app/base/command_states.h"
#include "app/base/diagram_spacing.h"
#include "app/base/menus.h"
#include "app/base/pending_calls.h"
#include "app/base/skins.h"
#include "app/base/status_texts.h"
#include "app/base/tool_windows.h"

namespace shell {

void UpdateCommandStates(int32_t mode, int32_t resetLayers) {
    NotePendingCall("UpdateCommandStates", mode, resetLayers);
}
void UpdateSplitCommands() { NotePendingCall("UpdateSplitCommands"); }
void UpdateDocumentCommandButtons(int32_t documentKind) {
    NotePendingCall("UpdateDocumentCommandButtons", documentKind);
}

void ShowMenuSetForView(int32_t view) { NotePendingCall("ShowMenuSetForView", view); }

void SetStatusText(int32_t code) { NotePendingCall("SetStatusText", code); }

int32_t LoadSkinFile(const QString& path) {
    NotePendingCall("LoadSkinFile", path);
    return -1;
}

void ApplyHue(int32_t hueLevel) { NotePendingCall("ApplyHue", hueLevel); }

void ShowSymbolLibrary(bool show) { NotePendingCall("ShowSymbolLibrary", show); }
void ShowPanelButtons(bool show) { NotePendingCall("ShowPanelButtons", show); }
void ShowVolumeControls(bool show) { NotePendingCall("ShowVolumeControls", show); }
void SetupVistrelControl() { NotePendingCall("SetupVistrelControl"); }

void ShowDiagramSpacingX() { NotePendingCall("ShowDiagramSpacingX"); }
void ShowDiagramSpacingY() { NotePendingCall("ShowDiagramSpacingY"); }
void ShowSpacingTextLayout() { NotePendingCall("ShowSpacingTextLayout"); }

} // namespace shell
