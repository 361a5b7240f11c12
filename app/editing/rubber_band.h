// The rubber band that a press stretches: the dotted band that selects cells
// and drawing objects, or, while a drawing tool is active, the outline of the
// object being drawn, snapped to the snap grid or the cell pitch. An editing
// mode that follows the pointer, scrolling the pane at its edges.
#pragma once

#include "tr10.h"

#include <QPoint>
#include <cstdint>

namespace editing {

// Stretches the band from start (client pixels) until the buttons are
// released; the moving corner stays within minX..maxX and minY..maxY (client
// pixels). Gives both corners in pane diagram pixels (the start point as both
// when the band scrolled before it was drawn). With a drawing tool active the
// corners snap when snap is non-zero or Ctrl is held (Ctrl: to the cell
// pitch), a proportional tool or Shift (not Ctrl, not the line) keeps width
// and height equal, and every tool but the rectangle keeps the moving corner
// within 2000 pixels of the start.
void TrackRubberBand(int32_t pane, int32_t snap, QPoint start, int32_t autoScroll, int32_t minX, int32_t minY,
                     int32_t maxX, int32_t maxY, PanePoint& first, PanePoint& second);

} // namespace editing
