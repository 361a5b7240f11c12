// The panes' scroll bars: their ranges from the diagram's pixel size, the
// scrolls passed to the engine, and the accelerating arrow step.

#include "app/forms/shell/pane_scrolling.h"

#include "app/base/event_handler.h"
#include "app/base/key_state.h"
#include "app/base/pane_drawing.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/editing/hover_info.h"
#include "app/editing/text_edits.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace {

// Scroll bar values are 16-bit.
constexpr int32_t kLargestScroll = 32767;
// The arrow step grows by one pixel per step up to 8, then jumps to this.
constexpr int32_t kFastStep = 31;
// The last step that still grows by one: 7 becomes 8, 8 becomes kFastStep, and kFastStep stays as
// it is.
constexpr int32_t kLastGrowingStep = 7;

} // namespace

PaneScrolling::PaneScrolling(frmMain& window) : m_window(window) {
    for (const int32_t pane : {0, 1}) {
        // valueChanged also fires when the program sets a value or a shorter range cuts it, so
        // those changes run through scrollBarMoved just like the user's own.
        connect(window.VScrollWindow[pane], &QScrollBar::valueChanged, this,
                [this, pane] { scrollBarMoved(pane, true); });
        connect(window.HScrollWindow[pane], &QScrollBar::valueChanged, this,
                [this, pane] { scrollBarMoved(pane, false); });
    }
}

std::array<QScrollBar*, 4> PaneScrolling::bars() const {
    return {m_window.VScrollWindow[0], m_window.VScrollWindow[1], m_window.HScrollWindow[0],
            m_window.HScrollWindow[1]};
}

void PaneScrolling::updateScrollRange(QScrollBar* bar, int32_t total, int32_t shown, int32_t cell) {
    // The largest value puts the diagram's end at the pane's edge: 2400 pixels of diagram in a
    // pane of 600 give 1800. A diagram that fits gives 0, which disables the bar below.
    const int32_t maximum = std::clamp(total - shown, 0, kLargestScroll);
    // While the window is not yet shown the bar counts as visible.
    const bool wasVisible = m_window.isVisible() ? bar->isVisible() : true;
    bar->hide();
    // A value above the new maximum is cut to it at once, which emits valueChanged and scrolls the
    // pane from inside this call.
    bar->setMaximum(maximum);
    bar->setEnabled(maximum != 0);
    bar->setPageStep(cell - 1);
    bar->setVisible(wasVisible);
}

void PaneScrolling::UpdateVScrollRange(int32_t pane) {
    updateScrollRange(m_window.VScrollWindow[pane], GETDISPLAYTOTALSIZEY(pane),
                      m_window.picwindow[pane]->ScaleHeight(), GETDISPLAYCELLSIZEY(pane));
}

void PaneScrolling::UpdateHScrollRange(int32_t pane) {
    updateScrollRange(m_window.HScrollWindow[pane], GETDISPLAYTOTALSIZEX(pane),
                      m_window.picwindow[pane]->ScaleWidth(), GETDISPLAYCELLSIZEX(pane));
}

void PaneScrolling::UpdateScrollRanges(int32_t pane) {
    UpdateVScrollRange(pane);
    UpdateHScrollRange(pane);
}

void PaneScrolling::UpdateAllScrollBars() {
    UpdateScrollRanges(0);
    UpdateScrollRanges(1);
}

void PaneScrolling::RestoreScrollBarFocus() {
    // A disabled picture cannot take the focus, so the detour below would not work.
    if (!m_window.picwindow[0]->isEnabled()) return;
    for (QScrollBar* bar : bars()) {
        if (!bar->hasFocus()) continue;
        // The bar already has the focus, and setting it again would change nothing; passing it
        // through the picture makes the bar really receive it anew.
        m_window.picwindow[0]->setFocus();
        bar->setFocus();
        return;
    }
}

void PaneScrolling::WatchBarPresses() {
    for (QScrollBar* pressed : bars()) {
        HandleEvents(pressed, this, [this](QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // A press on one bar resets the step of all four, so no bar keeps a fast step from
                // earlier use.
                for (QScrollBar* bar : bars()) bar->setSingleStep(1);
            }
            // The press is only observed; the bar still has to handle it to scroll.
            return false;
        });
    }
}

// The Scroll event while the thumb is dragged, the Change event otherwise;
// only a Change accelerates the arrow step.
void PaneScrolling::scrollBarMoved(int32_t pane, bool vertical) {
    QScrollBar* bar = vertical ? m_window.VScrollWindow[pane] : m_window.HScrollWindow[pane];
    if (vertical) {
        // The engine gets the new value before the pane is scrolled, and it gets it whatever the
        // bar's tag says.
        SETDLLVSCROLLGLOBALS(bar->value(), pane);
        ScrollPaneVertically(pane);
    } else {
        SETDLLHSCROLLGLOBALS(bar->value(), pane);
        ScrollPaneHorizontally(pane);
    }
    // Dragging the thumb leaves the arrow step alone. Every other change of value raises it, a
    // change made by the program included.
    if (bar->isSliderDown()) return;
    const int32_t step = bar->singleStep();
    bar->setSingleStep(step > kLastGrowingStep ? kFastStep : step + 1);
}

void PaneScrolling::ScrollPaneVertically(int32_t pane) { scrollPane(pane, true); }

void PaneScrolling::ScrollPaneHorizontally(int32_t pane) { scrollPane(pane, false); }

// The bar's tag selects how much is done: empty scrolls and shows the result, "1", set by
// ZoomDiagram while it runs, shifts the buffer without copying it to the window, and "2" only
// takes note of the reset.
void PaneScrolling::scrollPane(int32_t pane, bool vertical) {
    const QScrollBar* bar = vertical ? m_window.VScrollWindow[pane] : m_window.HScrollWindow[pane];
    const QString& tag = vertical ? m_window.VScrollWindowTag[pane] : m_window.HScrollWindowTag[pane];
    int32_t& last = vertical ? m_lastVScroll[pane] : m_lastHScroll[pane];
    if (tag == "2") {
        // ResetScrollBars moves the bar to 0, so the next real scroll has to be measured from
        // there.
        last = 0;
        if (editing::TextEditHasFocus()) editing::CommitTextEdits();
        return;
    }
    // Signed: negative when scrolling back towards the start.
    const int32_t delta = bar->value() - last;
    // The action-link borders lie in pane 0, so only pane 0's scrolling moves them.
    if (pane == 0) {
        const auto& borders = m_window.Documents->ucAnimatedBorderSimulationActionLink;
        // Element 0 is passed over; the borders that move start at 1.
        for (size_t n = 1; n < borders.size(); ++n) {
            borders[n]->hide();
            // The borders move against the scroll: from 40 to 65 the delta is 25, and each border
            // goes 25 pixels up or left.
            borders[n]->move(borders[n]->pos() - (vertical ? QPoint(0, delta) : QPoint(delta, 0)));
            borders[n]->show();
        }
    }
    shell::ScrollBackBuffer(pane, delta, vertical, shell::Program().CurrentHighlightArea);
    if (editing::TextEditHasFocus()) editing::CommitTextEdits();
    if (tag.isEmpty()) shell::CopyBackBufferToWindow(pane);
    // Stored only after the shift, so that the next delta starts from the position the buffer now
    // shows.
    last = bar->value();
    // The diagram has moved under a pointer that may have stayed still, so the hover info is
    // worked out again for the cell now below it.
    const QPoint cursor = m_window.picwindow[pane]->mapFromGlobal(shell::CursorAndWindowUnderIt().screen);
    editing::ShowHoverInfo(pane, cursor, 1);
}

void PaneScrolling::ResetScrollBars() {
    const std::array<QString*, 4> tags = {&m_window.VScrollWindowTag[0], &m_window.VScrollWindowTag[1],
                                          &m_window.HScrollWindowTag[0], &m_window.HScrollWindowTag[1]};
    // setValue calls scrollBarMoved before it returns, so all tags must be set before the first
    // bar moves and cleared only after the last one has. A bar already at 0 emits nothing.
    for (QString* tag : tags) *tag = "2";
    for (QScrollBar* bar : bars()) bar->setValue(0);
    for (QString* tag : tags) tag->clear();
}
