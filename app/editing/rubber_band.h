// The rubber band that a press outside every cell part stretches to select
// cells and drawing objects: an editing mode that follows the pointer,
// scrolling the pane at its edges.
#pragma once

#include "tr10.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// Stretches the band from start (client pixels) until the buttons are
// released; the moving corner stays within minX..maxX and minY..maxY (client
// pixels). Gives both corners in pane diagram pixels. The band drawn is the
// dotted selection band; snap is not applied to it.
void TrackRubberBand(int32_t pane, int32_t snap, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second);

} // namespace editing
