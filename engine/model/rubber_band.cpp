// Rubber-band codes of drawing objects and the selection a band makes.

#include "engine/model/rubber_band.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/drawing_groups.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "engine/state/diagram_settings.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::model {
namespace {

// Classifies how each object lies against a band, then selects or counts the objects taken. A code
// comes from the object's kind and points, the mode turns it into yes or no, and selecting and
// counting share that test so they agree on what a band takes. Objects of set 0 get their points
// recomputed for the pane before the test, since the band is compared with those points directly.
constexpr int32_t kPointInBand = -1;
constexpr int32_t kLineInBand = 10;
constexpr int32_t kLineMeetsBand = 2;
// The band is spanned on both axes: 8 across plus 16 times 8 down.
constexpr int32_t kBandInsideObject = 136;
// Horizontal codes go no higher than 8, so the factor keeps the two from overlapping: 2 across and
// 4 down give 66.
constexpr int32_t kVerticalFactor = 16;

// The code of one axis of a box (low..high) against the band's (grown) span.
int32_t axisCode(int32_t low, int32_t high, int32_t bandLow, int32_t bandHigh) {
    // The order decides, as a box inside the span would also pass the next two tests. With a span
    // of 9..21, a box 10..20 gives 1, 15..30 gives 2, 9..15 gives 4, 9..21 gives 8 and 21..30
    // gives 0.
    if (low > bandLow && high < bandHigh) return 1;
    if (bandLow < low && low < bandHigh) return 2;
    if (bandLow < high && high < bandHigh) return 4;
    if (low <= bandLow && high >= bandHigh) return 8;
    return 0;
}

bool holds(const PaneRect& outer, const PaneRect& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// The two points are taken as stored, so left may exceed right until the code calculation puts
// them in order.
PaneRect pointsOf(const DrawingObjectShort& object) {
    return {object.values[kValueX1], object.values[kValueY1], object.values[kValueX2], object.values[kValueY2]};
}

bool takenByBand(const DrawingObjectShort& object, const PaneRect& band, int32_t mode) {
    if (object.status == kObjectGroupContainer) return false;
    const int32_t code = rubberBandCode(object.kind, pointsOf(object), band);
    if (mode == kBandTouches) return code != 0;
    // Code 10 can only come from a line, because codes of other boxes start at 17. An unknown mode
    // takes nothing.
    return mode == kBandHoldsLine && code == kLineInBand;
}

} // namespace

int32_t rubberBandCode(int32_t kind, const PaneRect& points, const PaneRect& band) {
    if (kind == kObjectPoint) {
        const bool inside = points.left >= band.left && points.left <= band.right && points.top >= band.top &&
                            points.top <= band.bottom;
        return inside ? kPointInBand : 0;
    }
    const PaneRect box = geometry::inOrder(points);
    if (kind == kObjectLine) {
        // Growing gives a horizontal or vertical line a box with some thickness. It also asks for
        // a margin: in a band 0..100 a line from 1 to 99 is held, one from 0 is not.
        const PaneRect grownBox = geometry::grown(box, 1);
        if (holds(band, grownBox)) return kLineInBand;
        return geometry::intersectRectShort(grownBox, band) ? kLineMeetsBand : 0;
    }
    const PaneRect grownBand = geometry::grown(band, 1);
    const int32_t across = axisCode(box.left, box.right, grownBand.left, grownBand.right);
    const int32_t down = axisCode(box.top, box.bottom, grownBand.top, grownBand.bottom);
    const int32_t code = across + kVerticalFactor * down;
    return across == 0 || down == 0 || code == kBandInsideObject ? 0 : code;
}

int32_t selectObjectsInBand(std::span<DrawingObjectShort> objects, const PaneRect& band, int32_t mode,
                            bool skipLocked) {
    int32_t counted = 0;
    DrawingObjectShort* firstDirect = nullptr;
    for (size_t i = 1; i < objects.size(); ++i) {
        DrawingObjectShort& object = objects[i];
        if ((skipLocked && isLocked(object)) || !takenByBand(object, band, mode)) continue;
        // Skips members already marked through their group, which would otherwise be counted again
        // for each member the band takes.
        if (object.status == kObjectOneOfSeveralSelected) continue;
        if (object.group > 0) {
            counted += setGroupStatus(objects, object.group, kObjectOneOfSeveralSelected);
            continue;
        }
        object.status = kObjectOneOfSeveralSelected;
        if (counted == 0) firstDirect = &object;
        ++counted;
    }
    // The pointer is set only while nothing has been counted, so a total of 1 with it set means
    // that object is the whole selection; a group counted as 1 keeps its status.
    if (counted == 1 && firstDirect) firstDirect->status = kObjectSelectedWithHandles;
    return counted;
}

int32_t selectObjectsInBandOfSet(int32_t set, const PaneRect& band, int32_t mode, bool skipLocked) {
    if (set == 0) {
        setAllDrawingObjectValuesFromGridReference(state::settings().lastPaneUsed);
        return selectObjectsInBand(objectsOfSet(0), band, mode, skipLocked);
    }
    return set == 1 ? selectObjectsInBand(objectsOfSet(1), band, mode, false) : 0;
}

// Counting leaves object status alone but does rewrite the points of set 0 for this pane.
BandCounts countObjectsInBand(int32_t pane, const PaneRect& band, int32_t mode) {
    if (!geometry::isPaneOrReference(pane)) return {};
    setAllDrawingObjectValuesFromGridReference(pane);
    const std::span<const DrawingObjectShort> objects = objectsOfSet(0);
    BandCounts counts;
    for (size_t i = 1; i < objects.size(); ++i) {
        if (!takenByBand(objects[i], band, mode)) continue;
        ++(isLocked(objects[i]) ? counts.locked : counts.unlocked);
    }
    return counts;
}

std::optional<PaneRect> cellsBoundingRect(std::span<const GridCell, 4> cells) {
    if (!geometry::hasPaneGeometry(kPaneFirst)) return std::nullopt;
    const geometry::PaneGeometry pane = geometry::paneGeometry(kPaneFirst);
    std::optional<PaneRect> box;
    for (const GridCell& cell : cells) {
        const PaneRect symbol = geometry::symbolBox(pane.display, pane.sizes, cell.rung, cell.side, cell.column, 0, 0);
        // The first cell seeds the box; starting from a zero rectangle would stretch the result to
        // the origin.
        if (!box) {
            box = symbol;
            continue;
        }
        box = PaneRect{std::min(box->left, symbol.left), std::min(box->top, symbol.top),
                       std::max(box->right, symbol.right), std::max(box->bottom, symbol.bottom)};
    }
    return box;
}

} // namespace tr10::model
