// The panes' scroll bars: their ranges from the diagram's pixel size, the
// scrolls passed to the engine, and the accelerating arrow step.

#include "app/forms/shell/frmMain.h"

#include "app/base/pane_drawing.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/editing/editing_pending.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QScrollBar>
#include <algorithm>

namespace {

// Scroll bar values are 16-bit.
constexpr int32_t kLargestScroll = 32767;
// The arrow step grows by one pixel per step up to 8, then jumps to this.
constexpr int32_t kFastStep = 31;
constexpr int32_t kLastGrowingStep = 7;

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

void frmMain::connectPaneControls() {
    for (const int32_t pane : {0, 1}) {
        connect(VScrollWindow[pane], &QScrollBar::valueChanged, this, [this, pane] { scrollBarMoved(pane, true); });
        connect(HScrollWindow[pane], &QScrollBar::valueChanged, this, [this, pane] { scrollBarMoved(pane, false); });
    }
}

// The Scroll event while the thumb is dragged, the Change event otherwise;
// only a Change accelerates the arrow step.
void frmMain::scrollBarMoved(int32_t pane, bool vertical) {
    QScrollBar* bar = vertical ? VScrollWindow[pane] : HScrollWindow[pane];
    if (vertical) {
        SETDLLVSCROLLGLOBALS(bar->value(), pane);
        ScrollPaneVertically(pane);
    } else {
        SETDLLHSCROLLGLOBALS(bar->value(), pane);
        ScrollPaneHorizontally(pane);
    }
    if (bar->isSliderDown()) return;
    const int32_t step = bar->singleStep();
    bar->setSingleStep(step > kLastGrowingStep ? kFastStep : step + 1);
}

void frmMain::ScrollPaneVertically(int32_t pane) { scrollPane(pane, true); }

void frmMain::ScrollPaneHorizontally(int32_t pane) { scrollPane(pane, false); }

void frmMain::scrollPane(int32_t pane, bool vertical) {
    const QScrollBar* bar = vertical ? VScrollWindow[pane] : HScrollWindow[pane];
    const QString& tag = vertical ? VScrollWindowTag[pane] : HScrollWindowTag[pane];
    int32_t& last = vertical ? m_lastVScroll[pane] : m_lastHScroll[pane];
    if (tag == "2") {
        last = 0;
        if (editing::TextEditHasFocus()) editing::CommitTextEdits();
        return;
    }
    const int32_t delta = bar->value() - last;
    // The action-link borders lie in pane 0, so only pane 0's scrolling moves them.
    if (pane == 0) {
        const auto& borders = Documents->ucAnimatedBorderSimulationActionLink;
        for (size_t n = 1; n < borders.size(); ++n) {
            borders[n]->hide();
            borders[n]->move(borders[n]->pos() - (vertical ? QPoint(0, delta) : QPoint(delta, 0)));
            borders[n]->show();
        }
    }
    shell::ScrollBackBuffer(pane, delta, vertical, shell::Program().CurrentHighlightArea);
    if (editing::TextEditHasFocus()) editing::CommitTextEdits();
    if (tag.isEmpty()) shell::CopyBackBufferToWindow(pane);
    last = bar->value();
    editing::ShowHoverInfo(pane);
}

void frmMain::ResetScrollBars() {
    const std::array<QScrollBar*, 4> bars = {VScrollWindow[0], VScrollWindow[1], HScrollWindow[0], HScrollWindow[1]};
    const std::array<QString*, 4> tags = {&VScrollWindowTag[0], &VScrollWindowTag[1], &HScrollWindowTag[0],
                                          &HScrollWindowTag[1]};
    for (QString* tag : tags) *tag = "2";
    for (QScrollBar* bar : bars) bar->setValue(0);
    for (QString* tag : tags) tag->clear();
}
