// What the drawing-object drags and the tool's band share: the outline drawn
// inverted into the pane's back buffer, the snapping of a dragged corner, the
// rule that keeps a shape square, and the pane's scroll at its edges.
#pragma once

#include "tr10.h"

#include <QPoint>
#include <cstdint>
#include <functional>

namespace editing {

// An outline drawn inverted into the pane's back buffer, so drawing it again
// erases it; each drawing is copied to the screen.
class InvertedOutline {
public:
    // paint draws the outline into the device context it is given.
    InvertedOutline(int32_t pane, std::function<void(int32_t)> paint);
    // Draws the outline, or erases it when it is shown.
    void Toggle();
    // Erases the outline when it is shown.
    void Erase();
    bool Shown() const { return m_shown; }

private:
    int32_t m_pane;
    std::function<void(int32_t)> m_paint;
    bool m_shown = false;
};

// How a dragged corner snaps: when snap is on or Ctrl is held, to whole steps
// counted from the pane's origin (the cell pitch, offset by the vertical
// cells' left width, with Ctrl or without snap; else the snap grid's steps),
// in client pixels of the scrolled pane. Not active: points stay as they are.
class CornerSnap {
public:
    CornerSnap(int32_t pane, bool snap, bool active);
    // The point snapped at the pane's scroll values.
    PanePoint snapped(PanePoint point) const;

private:
    int32_t snapAxis(int32_t value, int32_t scroll, int32_t step, int32_t limit, int32_t offset) const;

    int32_t m_pane;
    bool m_active = false;
    QPoint m_step{1, 1};
    int32_t m_xOffset = 0;
    QPoint m_limit;
};

// A shape of the kind keeps width and height equal: a proportional kind
// always, any other kind but the line while Shift is held without Ctrl.
bool KeepsProportions(int32_t kind);

// Scrolls the pane by an auto-scroll step, the vertical part first.
void ScrollPaneForDrag(int32_t pane, QPoint step);

} // namespace editing
