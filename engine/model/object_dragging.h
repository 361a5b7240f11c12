// Moving and shaping drawing objects with the mouse: where a dragged object
// goes inside the allowed area, carrying a selection along, the box over a
// set of objects, and squaring the proportional kinds.
#pragma once

#include "tr10/pane_records.h"
#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tr10::model {

// Where the mouse holds an object when a drag starts: its distance from the
// object's left and top and the object's size. A line's left and top are
// its smaller x and y; any other kind's are x1 and y1 as they stand, its
// size x2 - x1 by y2 - y1.
struct DragGrip {
    int32_t xOffset;
    int32_t width;
    int32_t yOffset;
    int32_t height;
};
DragGrip dragGrip(const DrawingObject& object, PanePoint mouse);

// The area a dragged object must stay in.
struct DragArea {
    int32_t minX;
    int32_t minY;
    int32_t maxX;
    int32_t maxY;
};

// The object's points (in: current, out: new) for the mouse, keeping its
// size: its left goes to mouse x - x offset, pushed back inside the area, and
// its top likewise. A line whose second point lies left of (above) its first
// keeps that direction. Results are held to the 16-bit range.
void dragTo(PanePoint mouse, int32_t kind, const DragGrip& grip, const DragArea& area, PanePoint& first,
            PanePoint& second);

// Object n of the objects (element 0 unused) moves to the points and takes
// the status; when some object has status 2 or 4, every other object of
// status 2 moves by the same shift as n's first point (16-bit), an arc with
// its start and end points. False, changing nothing, for n outside the
// objects.
bool assignNewPosition(std::span<DrawingObjectShort> objects, int32_t n, int32_t status, PanePoint first,
                       PanePoint second);

// The box over both points of every object after element 0; none when there
// is no object.
std::optional<PaneRect> objectsBoundingRect(std::span<const DrawingObjectShort> objects);

// Moves the second point so that width equals height: the longer side is
// shortened to the shorter, the point keeping its direction from the first.
void makeProportional(PanePoint first, PanePoint& second);

// Selected drawing-layer objects (status 1 or 2) of the proportional kinds.
int32_t countSelectedProportional();

// Places every drawing-layer object for pane 0 at 100 % from its grid
// reference and squares the points of the proportional kinds; the pane keeps
// its zoom and the grid references are not changed.
void squareProportionalObjects();

} // namespace tr10::model
