// Watches a window's moves, sizes and state: keeps the shown window within its
// least size and on the screen, and has its stored placement remember it.
#pragma once

#include "app/forms/output/stored_placement.h"

#include <QObject>

#include <cstdint>

class PlacementKeeper final : public QObject {
public:
    // Installs itself on the window; the window and placement outlive it,
    // and its destruction takes it off the window again.
    PlacementKeeper(QWidget& window, StoredFormPlacement& placement, int32_t leastWidth, int32_t leastHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    StoredFormPlacement& m_placement;
    int32_t m_leastWidth;
    int32_t m_leastHeight;
};
