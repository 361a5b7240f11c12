// Dragging the divider between the two panes: press, move within the limits,
// release; the panes are rebuilt once, when the button is released.
#pragma once

#include "app/base/poll_pause.h"

#include <QObject>
#include <QPalette>
#include <cstdint>
#include <optional>

class frmMain;
class QMouseEvent;

// The room the divider leaves the second pane, in pixels.
constexpr int32_t kDividerRightRoom = 160;

class DividerDrag : public QObject {
public:
    // Watches the window's divider.
    explicit DividerDrag(frmMain& window);

private:
    bool dividerEvent(QEvent* event);
    void press(int32_t along);
    void move(int32_t along);
    void release();
    void colourDivider(int32_t colour);
    // Back to the skin's second background, or to the colours before the drag while no skin is loaded.
    void restoreDividerColour();

    frmMain& m_window;
    // Whether a drag runs, the poll kept away while it does, the grab offset
    // and the last position (pixels).
    bool m_dragging = false;
    std::optional<shell::PollPause> m_pollPause;
    int32_t m_dragOffset = 0;
    int32_t m_dragPosition = 0;
    QPalette m_paletteBeforeDrag;
};
