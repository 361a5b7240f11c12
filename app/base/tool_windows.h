// The floating tool windows beside the main window: the symbol library, the
// panel buttons, the sound volumes and the drawing layer's zoom window.
#pragma once

namespace shell {

// Pending: shows or hides the tool window; each placeholder changes nothing.
void ShowSymbolLibrary(bool show);
void ShowPanelButtons(bool show);
void ShowVolumeControls(bool show);

// Pending: sets up the drawing layer's zoom window from the settings. The
// placeholder sets up nothing.
void SetupVistrelControl();

} // namespace shell
