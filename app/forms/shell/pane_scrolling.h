// The panes' scroll bars: their ranges from the diagram's pixel size, the
// scrolls passed to the engine, and the accelerating arrow step.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

class frmMain;
class QScrollBar;

class PaneScrolling : public QObject {
public:
    // Follows both panes' bars.
    explicit PaneScrolling(frmMain& window);

    // Scroll ranges of a pane from the diagram's size.
    void UpdateVScrollRange(int32_t pane);
    void UpdateHScrollRange(int32_t pane);
    void UpdateScrollRanges(int32_t pane);
    void UpdateAllScrollBars();
    // Apply a bar's new value: the engine shifts the pane's buffer, which goes to the window.
    void ScrollPaneVertically(int32_t pane);
    void ScrollPaneHorizontally(int32_t pane);
    // All four bars to 0 without scrolling.
    void ResetScrollBars();
    void RestoreScrollBarFocus();
    // From now on a left press on any pane bar starts its arrow step again at one pixel.
    void WatchBarPresses();

private:
    std::array<QScrollBar*, 4> bars() const;
    void updateScrollRange(QScrollBar* bar, int32_t total, int32_t shown, int32_t cell);
    void scrollBarMoved(int32_t pane, bool vertical);
    void scrollPane(int32_t pane, bool vertical);

    frmMain& m_window;
    // The last horizontal and vertical value the engine was told, per pane.
    std::array<int32_t, 2> m_lastHScroll{};
    std::array<int32_t, 2> m_lastVScroll{};
};
