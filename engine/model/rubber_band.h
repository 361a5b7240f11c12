// How drawing objects lie relative to a rubber band, selecting and counting
// the objects a band takes, and the box over cells a band is made from.
#pragma once

#include "engine/model/grid_services.h"
#include "tr10/pane_records.h"
#include "tr10/stored_records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tr10::model {

// How an object with points (x1, y1) and (x2, y2) lies relative to the band
// (in order, edges inside):
// - a point (kind 1): -1 inside the band, else 0;
// - a line: 10 when its box grown by 1 lies wholly in the band, 2 when that
//   box meets it, else 0;
// - any other kind: the sum of a horizontal and a vertical code of its box
//   (in order) against the band grown by 1 on every side. Horizontally 1
//   when the box lies strictly inside, else 2 when its left lies strictly
//   inside, else 4 when its right does, else 8 when it spans the band, else
//   0; vertically 16, 32, 64, 128 alike. 0 when either code is 0, and for
//   136 (the band lies inside the object); 17 for a box inside the band.
int32_t rubberBandCode(int32_t kind, const PaneRect& points, const PaneRect& band);

// Band selection modes: any non-zero code, or only a line wholly inside.
constexpr int32_t kBandTouches = 1;
constexpr int32_t kBandHoldsLine = 2;

// Selects the objects (element 0 unused, points current) that the band takes
// in the mode, in table order, leaving locked ones (option bit 0) out when
// skipLocked: one not yet of status 2 gets status 2, a grouped one brings
// every member of its group. A lone object selected directly gets status 1.
// The group container is never taken. Returns how many objects it counted
// (a group with all its members).
int32_t selectObjectsInBand(std::span<DrawingObjectShort> objects, const PaneRect& band, int32_t mode,
                            bool skipLocked);

// The same on set 0, placed first for the last used pane from the grid
// references, or on set 1 with skipLocked clear; 0 for any other set.
int32_t selectObjectsInBandOfSet(int32_t set, const PaneRect& band, int32_t mode, bool skipLocked);

// The drawing-layer objects, placed for pane 0, 1 or 2 from their grid
// references, that the band takes in the mode, counted by their locked bit.
// The group container is never counted; another pane counts nothing.
struct BandCounts {
    int32_t unlocked = 0;
    int32_t locked = 0;
};
BandCounts countObjectsInBand(int32_t pane, const PaneRect& band, int32_t mode);

// The box over the symbol boxes of the cells in pane 0 without scroll; none
// before the engine has its pane geometry.
std::optional<PaneRect> cellsBoundingRect(std::span<const GridCell, 4> cells);

} // namespace tr10::model
