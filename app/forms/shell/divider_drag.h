// Dragging the divider between the two panes: press, move within the limits,
// release; the panes are rebuilt once, when the button is released.
#pragma once

#include <QObject>
#include <cstdint>

class frmMain;
class QMouseEvent;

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

    frmMain& m_window;
    // Whether a drag runs, the poll timer's state before it, the grab offset
    // and the last position (pixels).
    bool m_dragging = false;
    bool m_pollWasRunning = false;
    int32_t m_dragOffset = 0;
    int32_t m_dragPosition = 0;
};
