// The panes' scroll bars: their ranges from the diagram's pixel size.

#include "app/forms/shell/frmMain.h"

#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QScrollBar>
#include <cmath>

namespace {

// Scroll bar values are 16-bit.
constexpr int32_t kLargestScroll = 32767;

} // namespace

void frmMain::updateScrollRange(QScrollBar* bar, int32_t total, int32_t shown, int32_t cell) {
    const int32_t maximum = std::clamp(total - shown, 0, kLargestScroll);
    // While the window is not yet shown the bar counts as visible.
    const bool wasVisible = isVisible() ? bar->isVisible() : true;
    bar->hide();
    bar->setMaximum(maximum);
    bar->setEnabled(maximum != 0);
    bar->setPageStep(cell - 1);
    bar->setVisible(wasVisible);
}

void frmMain::UpdateVScrollRange(int32_t pane) {
    updateScrollRange(VScrollWindow[pane], GETDISPLAYTOTALSIZEY(pane), picwindow[pane]->ScaleHeight(),
                      GETDISPLAYCELLSIZEY(pane));
}

void frmMain::UpdateHScrollRange(int32_t pane) {
    updateScrollRange(HScrollWindow[pane], GETDISPLAYTOTALSIZEX(pane), picwindow[pane]->ScaleWidth(),
                      GETDISPLAYCELLSIZEX(pane));
}

void frmMain::UpdateScrollRanges(int32_t pane) {
    UpdateVScrollRange(pane);
    UpdateHScrollRange(pane);
}

void frmMain::updateScrollRanges(int32_t pane) { UpdateScrollRanges(pane); }

void frmMain::UpdateAllScrollBars() {
    UpdateScrollRanges(0);
    UpdateScrollRanges(1);
}

void frmMain::restoreScrollBarFocus() { RestoreScrollBarFocus(); }

void frmMain::RestoreScrollBarFocus() {
    if (!picwindow[0]->isEnabled()) return;
    for (QScrollBar* bar : {VScrollWindow[0], VScrollWindow[1], HScrollWindow[0], HScrollWindow[1]}) {
        if (!bar->hasFocus()) continue;
        picwindow[0]->setFocus();
        bar->setFocus();
        return;
    }
}
