// The shell's whole-pane drawing through the engine's layer exports.

#include "app/shell/pane_drawing.h"

#include "app/shell/color_schemes.h"
#include "app/shell/pane_buffers.h"
#include "platform/gdi/blit.h"

namespace shell {
namespace {

constexpr int32_t kBackgroundEntry = 29;
constexpr int32_t kSolidPen = 0;

PictureWindow paneWindow(int32_t pane) {
    const DiagramPaneWindows* windows = CurrentDiagramPaneWindows();
    return windows != nullptr ? windows->pictureWindow(pane).value_or(PictureWindow{}) : PictureWindow{};
}

} // namespace

void EraseBackBuffer(int32_t pane) {
    const PictureWindow box = paneWindow(pane);
    const int32_t background = ColorSchemes[kScreenScheme].colors[kBackgroundEntry];
    RECTANGLEFILLABS(PaneBuffers[pane].memoryDc, 0, 0, box.scaleWidth + 1, box.scaleHeight + 1, background, background,
                     kSolidPen, 1);
}

void DrawWholePane(int32_t pane, bool copyToWindow, const HighlightArea&) {
    EraseBackBuffer(pane);
    const PictureWindow box = paneWindow(pane);
    const PaneRect clip{0, 0, box.scaleWidth, box.scaleHeight};
    const int32_t horizontalScroll = GETDLLHSCROLL(pane);
    const int32_t verticalScroll = GETDLLVSCROLL(pane);
    const float zoom = GETSCREENZOOMVALUE(pane);
    DisplayStartStop range{};
    GETDISPLAYSTARTEND(pane, 0, horizontalScroll, verticalScroll, &clip, &range, zoom);
    SETDISPLAYSTARTSTOPSTRUCTURE(pane, &range);
    if (GETGLBDISPLAYGRIDLAYER() != 0) {
        DISPLAYDRAWSYMBOLS(PaneBuffers[pane].memoryDc, pane, &clip, range.firstRung, range.lastRung,
                           range.firstColumn, range.lastColumn, horizontalScroll, verticalScroll, zoom);
    }
    if (copyToWindow) CopyBackBufferToWindow(pane);
}

void ScrollBackBuffer(int32_t pane, int32_t, bool, const HighlightArea& area) { DrawWholePane(pane, false, area); }

void CopyBackBufferToWindow(int32_t pane) {
    const PictureWindow box = paneWindow(pane);
    platform::gdi::bitBlt(box.deviceContext, 0, 0, box.scaleWidth, box.scaleHeight, PaneBuffers[pane].memoryDc, 0,
                          0, platform::gdi::SRCCOPY);
}

} // namespace shell
