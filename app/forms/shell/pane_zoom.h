// A pane's zoom: the zoom buttons and combo below each pane, and the zoom
// that keeps the middle of the visible area in the middle.
#pragma once

#include "tr10.h"

#include <QObject>
#include <cstdint>

class frmMain;
class QEvent;
class QKeyEvent;

class PaneZoom : public QObject {
public:
    // Connects both panes' zoom buttons and combos and watches the combos' typing.
    explicit PaneZoom(frmMain& window);

    // Sets the pane's zoom (0.1..1.0), absolute or by a step; returns the
    // previous zoom, or 0 when nothing changed.
    float ZoomDiagram(int32_t pane, float zoom, bool absolute, int32_t comboTag, bool noRedraw, bool keepView,
                      bool keepRanges);
    void UpdateZoomControls(int32_t pane, int32_t mode, float zoom);
    void ShowZoomValue(int32_t pane, int32_t tag);

private:
    void recentrePane(int32_t pane, const DisplayStartStop& shown, float step, bool absolute);
    void zoomComboClick(int32_t pane, int32_t index);
    bool zoomComboEvent(int32_t pane, QEvent* event);
    bool zoomComboKeyPress(int32_t pane, QKeyEvent* event);

    frmMain& m_window;
};
