// Keeps a watched window on the screen and its stored placement up to date
// as the window moves, sizes or changes state.

#include "app/forms/output/placement_keeper.h"

#include <QEvent>
#include <QWidget>

PlacementKeeper::PlacementKeeper(QWidget& window, StoredFormPlacement& placement, int32_t leastWidth,
                                 int32_t leastHeight)
    : m_window(window), m_placement(placement), m_leastWidth(leastWidth),
      m_leastHeight(leastHeight) {
    window.installEventFilter(this);
}

bool PlacementKeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &m_window &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange)) {
        m_placement.keepOnScreen(m_window, m_leastWidth, m_leastHeight);
        m_placement.remember(m_window);
    }
    return QObject::eventFilter(watched, event);
}
