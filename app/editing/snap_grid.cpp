// Snapping on and off, and the snap grid's bitmaps.

#include "app/editing/snap_grid.h"

#include "app/base/command_bar.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/base/standard_colors.h"
#include "tr10.h"

#include <optional>

namespace editing {

namespace snap_grid {

using shell::Program;

// Keeps the engine's snap flags, the menu's check mark and the grid bitmaps of both panes in step.
// SetSnapToGrid changes the flags, then reads the engine back for the check mark.
// RebuildSnapGridBitmaps sizes both panes first and then replaces their bitmaps.
constexpr int32_t kSnapCommand = 161;
constexpr int32_t kFirstFrame = 3;

bool objectsWithHandles() {
    return Program().CurrentHighlightArea.set == 0 && GETTOTALDORESIZEFLAGSSET() > 0;
}

// One bitmap of the pane registered with the engine and painted: the dots, or the mask.
void makeGridBitmap(int32_t pane, bool mask) {
    BitmapObject bitmap{};
    if (!shell::CreateSnapGridBitmap(pane, bitmap)) return;
    // The mask is drawn in white on 0, the dots in the grid colour on 0; each is registered before
    // it is painted.
    if (mask) {
        SETSNAPGRIDBITMAPMASKSTRUCTURE(pane, &bitmap);
        DRAWSNAPGRIDONBITMAP(bitmap.memoryDc, pane, 0, shell::kWhiteRgb);
    } else {
        SETSNAPGRIDBITMAPSTRUCTURE(pane, &bitmap);
        DRAWSNAPGRIDONBITMAP(bitmap.memoryDc, pane, GETSNAPGRIDCOLOR(), 0);
    }
}

} // namespace snap_grid

void SetSnapToGrid(bool on) {
    using namespace snap_grid;
    // Compared as truth values, since the engine's flag is set to -1 rather than 1 when on.
    if ((GETSNAPGRIDENABLED() != 0) == on) return;
    if (on) {
        SETSNAPGRIDENABLED(-1);
        if (shell::Program().designInput.DrawingToolKind > 0 || objectsWithHandles()) SETSNAPGRIDVISIBLE(1);
    } else {
        SETSNAPGRIDENABLED(0);
        SETSNAPGRIDVISIBLE(0);
    }
    if (const CommandBar* menu = shell::Program().windows.MainMenu) {
        menu->check(kSnapCommand, GETSNAPGRIDENABLED() != 0);
    }
    shell::RedrawDiagram();
}

void RebuildSnapGridBitmaps() {
    const shell::DiagramPaneWindows* windows = shell::Program().windows.PaneWindows;
    if (windows == nullptr) return;
    for (const int32_t pane : {0, 1}) {
        // Pane 0 uses picture window 3 and pane 1 uses 4. A missing frame returns before any
        // bitmap is deleted.
        const std::optional<shell::PictureWindow> frame = windows->pictureWindow(snap_grid::kFirstFrame + pane);
        if (!frame) return;
        SETSNAPGRIDBITMAPSIZESTRUCTURE(pane, frame->scaleWidth, frame->scaleHeight);
    }
    for (const int32_t pane : {0, 1}) {
        DELETESNAPGRIDBITMAP(pane);
        snap_grid::makeGridBitmap(pane, false);
        snap_grid::makeGridBitmap(pane, true);
    }
}

} // namespace editing
