// A pane's zoom: the zoom buttons and combo below the pane, and the zoom that
// keeps the middle of the visible area in the middle.

#include "app/forms/shell/pane_zoom.h"

#include "app/base/event_handler.h"
#include "app/base/pane_drawing.h"
#include "app/editing/object_selection.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

namespace {

constexpr float kZoomStep = 0.1f;
constexpr float kLeastZoom = 0.1f;
constexpr float kLeastTypedZoom = 0.05f;
constexpr int32_t kLeastZoomOutTenths = 2;
constexpr int32_t kFullTenths = 10;

// The leading whole number of a text, as "25%" gives 25; 0 when there is none.
int32_t leadingDigits(const QString& text) {
    int32_t value = 0;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit()) break;
        value = std::min(value * 10 + c.digitValue(), 1000000);
    }
    return value;
}

} // namespace

PaneZoom::PaneZoom(frmMain& window) : m_window(window) {
    for (const int32_t pane : {0, 1}) {
        connect(window.cmdZoomOut[pane], &QToolButton::pressed, this,
                [this, pane] { ZoomDiagram(pane, -kZoomStep, false, 1, false, false, false); });
        connect(window.cmdZoomIn[pane], &QToolButton::pressed, this,
                [this, pane] { ZoomDiagram(pane, kZoomStep, false, 1, false, false, false); });
        connect(window.ZoomPercentComboBox[pane], &QComboBox::activated, this,
                [this, pane](int index) { zoomComboClick(pane, index); });
        // The combo has the focus and hands keys to its text box directly, so they are taken at the combo.
        HandleEvents(window.ZoomPercentComboBox[pane], this,
                     [this, pane](QEvent* event) { return zoomComboEvent(pane, event); });
    }
}

float PaneZoom::ZoomDiagram(int32_t pane, float zoom, bool absolute, int32_t comboTag, bool noRedraw, bool keepView,
                           bool keepRanges) {
    const float step = zoom;
    float z = absolute ? zoom : GETSCREENZOOMVALUE(pane) + zoom;
    if (z > 1.0f) z = 1.0f;
    if (z < kLeastZoom) z = kLeastZoom;
    UpdateZoomControls(pane, 0, z);
    if (z == GETSCREENZOOMVALUE(pane)) return 0.0f;
    m_window.VScrollWindowTag[pane] = m_window.HScrollWindowTag[pane] = "1";
    // The cells in view before the zoom: a bar that the new ranges shorten
    // scrolls the pane at the new zoom and records another range.
    DisplayStartStop shown{};
    GETDISPLAYSTARTSTOPSTRUCTURE(pane, &shown);
    const float previous = SETSCREENZOOMVALUE(pane, z);
    if (comboTag >= 0) ShowZoomValue(pane, comboTag);
    editing::SyncHighlightWithSelectedObject(pane);
    if (!keepRanges) m_window.UpdateScrollRanges(pane);
    // Multi-cell symbols pick their picture items from the new geometry.
    SETALLMULTICELLSYMBOLPICTUREITEMPTRS();
    shell::ClearDiagramWindows();
    if (!noRedraw) shell::CopyBackBufferToWindow(pane);
    shell::ResizeDiagramWindows(false, keepRanges, false);
    if (!keepView) recentrePane(pane, shown, step, absolute);
    m_window.VScrollWindowTag[pane] = m_window.HScrollWindowTag[pane] = "";
    if (!noRedraw) shell::RedrawDiagram();
    return previous;
}

// Centres the middle cell of the range that was visible before the zoom.
// Zooming out of a pane at 0 leaves it at 0.
void PaneZoom::recentrePane(int32_t pane, const DisplayStartStop& shown, float step, bool absolute) {
    DisplayStructure display{};
    SymbolSizeStructure sizes{};
    GETDLLDISPLAYSTRUCTURE(&display, pane);
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, pane);
    const int32_t column = shown.firstColumn + (shown.lastColumn - shown.firstColumn) / 2;
    const int32_t rung = shown.firstRung + (shown.lastRung - shown.firstRung) / 2;
    const PictureBox* picture = m_window.picwindow[pane];
    QScrollBar* horizontal = m_window.HScrollWindow[pane];
    QScrollBar* vertical = m_window.VScrollWindow[pane];
    const int32_t left = std::min(GETSYMBOLLC(&display, &sizes, column, 0) + GETDISPLAYCELLSIZEX(pane) / 2 -
                                      picture->ScaleWidth() / 2,
                                  horizontal->maximum());
    const int32_t top = std::min(GETSYMBOLUR(&display, &sizes, rung, 0) + GETDISPLAYCELLSIZEY(pane) / 2 -
                                     picture->ScaleHeight() / 2,
                                 vertical->maximum());
    const bool zoomingIn = absolute || step > 0.0f;
    for (const auto& [bar, value] : {std::pair{horizontal, left}, std::pair{vertical, top}}) {
        if (zoomingIn || (step < 0.0f && bar->value() > 0)) bar->setValue(std::max(value, 0));
    }
}

void PaneZoom::UpdateZoomControls(int32_t pane, int32_t, float zoom) {
    const auto tenths = static_cast<int32_t>(std::lround(zoom * 10.0f));
    m_window.ZoomPercentComboBox[pane]->setEnabled(true);
    m_window.cmdZoomIn[pane]->setEnabled(tenths < kFullTenths);
    m_window.cmdZoomOut[pane]->setEnabled(tenths >= kLeastZoomOutTenths);
}

void PaneZoom::ShowZoomValue(int32_t pane, int32_t tag) {
    int32_t& comboTag = m_window.ZoomPercentComboBoxTag[pane];
    const int32_t saved = comboTag;
    comboTag = tag;
    const auto percent = static_cast<int32_t>(std::lround(GETSCREENZOOMVALUE(pane) * 100.0f));
    m_window.ZoomPercentComboBox[pane]->setEditText(QString("%1%").arg(percent));
    comboTag = saved;
}

void PaneZoom::zoomComboClick(int32_t pane, int32_t index) {
    if (m_window.ZoomPercentComboBoxTag[pane] != 0 || index < 0) return;
    const QString item = m_window.ZoomPercentComboBox[pane]->itemText(index);
    ZoomDiagram(pane, static_cast<float>(leadingDigits(item)) / 100.0f, true, 1, false, false, false);
}

// Enter zooms to the typed percentage; the combo's text box takes the other keys.
bool PaneZoom::zoomComboKeyPress(int32_t pane, QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    const QString text = m_window.ZoomPercentComboBox[pane]->currentText();
    const float typed = static_cast<float>(leadingDigits(text)) / 100.0f;
    ZoomDiagram(pane, std::clamp(typed, kLeastTypedZoom, 1.0f), true, 1, false, false, false);
    ShowZoomValue(pane, 1);
    return true;
}

// Typing in a pane's combo: Enter zooms, and the zoom is shown again when the combo loses the focus.
bool PaneZoom::zoomComboEvent(int32_t pane, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return zoomComboKeyPress(pane, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) ShowZoomValue(pane, 1);
    return false;
}
