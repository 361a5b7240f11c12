// Dragging drawing objects, their bounding box and squaring proportional
// kinds.

#include "engine/model/object_dragging.h"

#include "engine/geometry/display_geometry.h"
#include "engine/geometry/drag_steps.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tr10::model {
namespace {

using geometry::heldToInt16;

// An arc keeps its start point in values 4 and 5 and its end point in 6 and 7.
constexpr size_t kArcStartX = 4;
// The loop in shiftPoints includes its last index, so passing this one moves values 6 and 7 as
// well.
constexpr size_t kArcEndX = 6;

// The new low and high ends of a span of the size that wants to start at
// wanted, pushed back inside minimum..maximum.
std::pair<int64_t, int64_t> dragAxis(int64_t wanted, int32_t size, int32_t minimum, int32_t maximum) {
    // The size survives the push: in an area of 0 to 100, a span of 30 wanted at 85 becomes 70 to
    // 100, and one wanted at -5 becomes 0 to 30.
    if (wanted < minimum) return {minimum, int64_t{minimum} + size};
    if (wanted + size > maximum) return {int64_t{maximum} - size, maximum};
    return {wanted, wanted + size};
}

// Sets the ends of one axis; a line running backwards keeps its direction.
void setAxis(std::pair<int64_t, int64_t> span, bool backwards, int32_t& first, int32_t& second) {
    first = heldToInt16(backwards ? span.second : span.first);
    second = heldToInt16(backwards ? span.first : span.second);
}

// Moves the values from..to (x, y pairs) of the object by the shift.
void shiftPoints(DrawingObjectShort& object, size_t from, size_t to, int32_t dx, int32_t dy) {
    for (size_t i = from; i <= to; i += 2) {
        // The sum is formed in 64 bits, so it cannot wrap before heldToInt16 narrows it.
        object.values[i] = heldToInt16(int64_t{object.values[i]} + dx);
        object.values[i + 1] = heldToInt16(int64_t{object.values[i + 1]} + dy);
    }
}

void shiftArcPoints(DrawingObjectShort& object, int32_t dx, int32_t dy) {
    if (object.kind == kObjectArc) shiftPoints(object, kArcStartX, kArcEndX, dx, dy);
}

bool isProportional(const DrawingObjectShort& object) { return ISDRAWINGOBJECTAPROPORTIONALTYPE(object.kind) != 0; }

// The drawing layer's objects after element 0, which holds none.
std::span<DrawingObjectShort> placedLayerObjects() {
    const std::span<DrawingObjectShort> objects = objectsOfSet(0);
    // An empty layer yields an empty span; taking subspan(1) of it would be undefined.
    return objects.subspan(std::min<size_t>(1, objects.size()));
}

} // namespace

// Records where the mouse holds the object, measured from its low corner, and its size. A line's
// ends may come in either order, hence the minimum and absolute value; other kinds are taken to
// have their first corner top-left. A line from (90, 40) to (50, 60) gripped at (60, 45) gives
// offsets 10 and 5, width 40 and height 20.
DragGrip dragGrip(const DrawingObject& object, PanePoint mouse) {
    const int32_t x1 = object.values[kValueX1], y1 = object.values[kValueY1];
    const int32_t x2 = object.values[kValueX2], y2 = object.values[kValueY2];
    const bool line = object.kind == kObjectLine;
    const int64_t left = line ? std::min(x1, x2) : x1, top = line ? std::min(y1, y2) : y1;
    const int64_t width = line ? std::abs(int64_t{x2} - x1) : int64_t{x2} - x1;
    const int64_t height = line ? std::abs(int64_t{y2} - y1) : int64_t{y2} - y1;
    return {heldToInt16(mouse.x - left), heldToInt16(width), heldToInt16(mouse.y - top), heldToInt16(height)};
}

void dragTo(PanePoint mouse, int32_t kind, const DragGrip& grip, const DragArea& area, PanePoint& first,
            PanePoint& second) {
    const bool line = kind == kObjectLine;
    // The directions must be read before setAxis overwrites the points. With that line's grip and
    // the mouse at x 200, maxX 180 turns the wanted span 190 to 230 into 140 to 180, stored as
    // first.x 180 and second.x 140 because the line runs leftwards.
    const bool leftwards = line && second.x < first.x, upwards = line && second.y < first.y;
    setAxis(dragAxis(int64_t{mouse.x} - grip.xOffset, grip.width, area.minX, area.maxX), leftwards, first.x,
            second.x);
    setAxis(dragAxis(int64_t{mouse.y} - grip.yOffset, grip.height, area.minY, area.maxY), upwards, first.y,
            second.y);
}

bool assignNewPosition(std::span<DrawingObjectShort> objects, int32_t n, int32_t status, PanePoint first,
                       PanePoint second) {
    // Element 0 is not a placed object, so it is refused like an index past the end. Passing this
    // test also means there are at least two elements, which subspan(1) below relies on.
    if (n < 1 || static_cast<size_t>(n) >= objects.size()) return false;
    DrawingObjectShort& moved = objects[static_cast<size_t>(n)];
    // The shift comes from the first point alone and must be taken before that point is
    // overwritten below.
    const int32_t dx = heldToInt16(int64_t{first.x} - moved.values[kValueX1]);
    const int32_t dy = heldToInt16(int64_t{first.y} - moved.values[kValueY1]);
    const auto others = objects.subspan(1);
    // The moved object's old status counts here too, so this has to run before its new status is
    // stored.
    const bool carriesSelection = std::any_of(others.begin(), others.end(), [](const DrawingObjectShort& object) {
        return object.status == kObjectOneOfSeveralSelected || object.status == kObjectGroupContainer;
    });
    for (DrawingObjectShort& object : others) {
        // The moved object itself takes its points below; shifting it here too
        // would move its arc points twice.
        if (!carriesSelection || &object == &moved || object.status != kObjectOneOfSeveralSelected) continue;
        shiftPoints(object, kValueX1, kValueX2, dx, dy);
        shiftArcPoints(object, dx, dy);
    }
    moved.status = heldToInt16(status);
    // Both corners are stored as given, so a drag may change the size, but arc points only follow
    // the first corner's shift.
    shiftArcPoints(moved, dx, dy);
    moved.values[kValueX1] = heldToInt16(first.x);
    moved.values[kValueY1] = heldToInt16(first.y);
    moved.values[kValueX2] = heldToInt16(second.x);
    moved.values[kValueY2] = heldToInt16(second.y);
    return true;
}

std::optional<PaneRect> objectsBoundingRect(std::span<const DrawingObjectShort> objects) {
    if (objects.size() < 2) return std::nullopt;
    const DrawingObjectShort& head = objects[1];
    // Starting from a real point rather than zeros keeps the origin from stretching the box.
    PaneRect box{head.values[kValueX1], head.values[kValueY1], head.values[kValueX1], head.values[kValueY1]};
    for (const DrawingObjectShort& object : objects.subspan(1)) {
        // Both points are tested against all four edges, so backwards lines count correctly; arc
        // points are not included.
        for (size_t i = kValueX1; i <= kValueX2; i += 2) {
            box.left = std::min<int32_t>(box.left, object.values[i]);
            box.right = std::max<int32_t>(box.right, object.values[i]);
            box.top = std::min<int32_t>(box.top, object.values[i + 1]);
            box.bottom = std::max<int32_t>(box.bottom, object.values[i + 1]);
        }
    }
    return box;
}

// The shorter extent becomes the side, while the first point and both directions stay. From (10,
// 10), a second point of (50, -20) has extents 40 and -30 and becomes (40, -20). If either extent
// is 0, both points coincide.
void makeProportional(PanePoint first, PanePoint& second) {
    const int64_t width = int64_t{second.x} - first.x, height = int64_t{second.y} - first.y;
    const int64_t side = std::min(std::abs(width), std::abs(height));
    second.x = static_cast<int32_t>(first.x + (width < 0 ? -side : side));
    second.y = static_cast<int32_t>(first.y + (height < 0 ? -side : side));
}

int32_t countSelectedProportional() {
    const std::span<const DrawingObjectShort> objects = placedLayerObjects();
    return static_cast<int32_t>(std::count_if(objects.begin(), objects.end(), [](const DrawingObjectShort& object) {
        return isSelected(object) && isProportional(object);
    }));
}

void squareProportionalObjects() {
    if (!geometry::hasPaneGeometry(kPaneFirst)) return;
    const float zoom = geometry::setScreenZoom(kPaneFirst, 1.0f);
    // This follows the zoom change so that the corners squared below are worked out at zoom 1.
    setAllDrawingObjectValuesFromGridReference(kPaneFirst);
    for (DrawingObjectShort& object : placedLayerObjects()) {
        if (!isProportional(object)) continue;
        const PanePoint first{object.values[kValueX1], object.values[kValueY1]};
        PanePoint second{object.values[kValueX2], object.values[kValueY2]};
        makeProportional(first, second);
        object.values[kValueX2] = heldToInt16(second.x);
        object.values[kValueY2] = heldToInt16(second.y);
    }
    // An early return added after the first zoom call would skip this and leave the pane at zoom
    // 1.
    geometry::setScreenZoom(kPaneFirst, zoom);
}

} // namespace tr10::model
