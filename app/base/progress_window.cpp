// What every progress window does the same way: skin colours and the progress callback.

#include "app/base/progress_window.h"

#include "app/base/program_state.h"

namespace shell {

void ProgressWindow::UseSkinColors() {
    const SkinState& skin = Program().skin;
    if (!skin.SkinLoaded) return;
    SetTextColor(skin.SkinColors[6]);
    SetFillColor(skin.SkinColors[5]);
    SetBackColor(skin.SkinColors[4]);
}

ProgressCallback ProgressWindow::Progress() {
    return [this](float value) { SetCurrentValue(value, 0); };
}

} // namespace shell
