// Turning the symbol editor's objects a quarter turn inside a square, and the
// box helpers the turns use to bring what they turned back inside the grid.

#include "app/symbols/symbol_editor_turns.h"

#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_editor_objects.h"
#include "app/symbols/symbol_editor_pictures.h"
#include "app/symbols/symbol_editor_selection.h"
#include "outside/convert/tr10convert.h"

#include <algorithm>
#include <array>

namespace symbols {
namespace symbol_editor_turns {

// Kinds above the line are boxes, whose corners are kept in order.
// The picture list the editor makes and works on.
constexpr int16_t kEditedPictureList = 0;
// An arc's start and end points follow its corners in the values.
constexpr size_t kArcPointsAt = 4;

bool isGrouped(const DrawingObjectShort& object) {
    return object.status == tr10::kObjectOneOfSeveralSelected || object.status == tr10::kObjectGroupContainer;
}
bool isOneOfSeveral(const DrawingObjectShort& object) { return object.status == tr10::kObjectOneOfSeveralSelected; }
bool isContainer(const DrawingObjectShort& object) { return object.status == tr10::kObjectGroupContainer; }

bool inCurrentFrame(const SymbolEditorState& state, const DrawingObjectShort& object) {
    return object.group == state.currentFrame && object.optionBits == kEditedPictureList;
}

UnitBox gridBounds(const SymbolEditorState& state) { return {0, 0, state.gridSize - 1, state.gridSize - 1}; }

// The object's first point and, for every kind but a dot, its second, in order.
UnitBox objectBox(const DrawingObjectShort& object) {
    const size_t second = object.kind == kDotObject ? 0 : 2;
    const int32_t x1 = object.values[0];
    const int32_t y1 = object.values[1];
    const int32_t x2 = object.values[second];
    const int32_t y2 = object.values[second + 1];
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The square of side max(width, height) centred on the ordered box. The whole
// square is used in either direction: the point turn measures a clockwise
// turn's x along the square's height and a counter-clockwise turn's y along
// its width, so a square one unit short would cut a unit off the result.
UnitBox squareRound(const UnitBox& box) {
    const int32_t width = box.x2 - box.x1 + 1;
    const int32_t height = box.y2 - box.y1 + 1;
    const int32_t side = std::max(width, height);
    const int32_t left = box.x1 - (side - width) / 2;
    const int32_t top = box.y1 - (side - height) / 2;
    return {left, top, left + side - 1, top + side - 1};
}

// The editor's clockwise direction is the point turn's 0.
int32_t pointTurnOf(int32_t direction) {
    return direction == kTurnClockwise ? tr10convert::kClockwise : tr10convert::kCounterClockwise;
}

void turnPoint(int16_t& x, int16_t& y, const UnitBox& square, int32_t direction) {
    ROTATEPOINT(pointTurnOf(direction), &x, &y, square.x1, square.y1, square.x2, square.y2);
}

void turnObject(DrawingObjectShort& object, const UnitBox& square, int32_t direction) {
    int16_t* values = object.values;
    turnPoint(values[0], values[1], square, direction);
    if (object.kind != kDotObject) turnPoint(values[2], values[3], square, direction);
    if (object.kind > tr10::kObjectLine) SETSHORTBOXXYORDER(&values[0], &values[1], &values[2], &values[3]);
    if (object.kind != kArcObject) return;
    turnPoint(values[kArcPointsAt], values[kArcPointsAt + 1], square, direction);
    turnPoint(values[kArcPointsAt + 2], values[kArcPointsAt + 3], square, direction);
}

void movePoint(int16_t& x, int16_t& y, PanePoint shift) {
    x = static_cast<int16_t>(x + shift.x);
    y = static_cast<int16_t>(y + shift.y);
}

void moveObject(DrawingObjectShort& object, PanePoint shift) {
    int16_t* values = object.values;
    movePoint(values[0], values[1], shift);
    if (object.kind != kDotObject) movePoint(values[2], values[3], shift);
    if (object.kind != kArcObject) return;
    movePoint(values[kArcPointsAt], values[kArcPointsAt + 1], shift);
    movePoint(values[kArcPointsAt + 2], values[kArcPointsAt + 3], shift);
}

// The move that brings `least`..`most` (in either order) inside `low`..`high`.
int32_t shiftIntoRange(int32_t least, int32_t most, int32_t low, int32_t high) {
    const auto [smaller, larger] = std::minmax(least, most);
    const int32_t right = smaller < low ? low - smaller : 0;
    return larger + right > high ? high - larger : right;
}

const DrawingObjectShort* findContainer(const SymbolEditorState& state) {
    const auto found = std::find_if(state.working.begin() + 1, state.working.end(), isContainer);
    return found == state.working.end() ? nullptr : &*found;
}

void turnFrame(SymbolEditorState& state, int32_t direction) {
    const UnitBox grid = gridBounds(state);
    for (size_t n = 1; n < state.working.size(); ++n) {
        DrawingObjectShort& object = state.working[n];
        if (inCurrentFrame(state, object) || isContainer(object)) turnObject(object, grid, direction);
    }
}

void turnSelection(SymbolEditorState& state, int32_t direction) {
    if (std::any_of(state.working.begin() + 1, state.working.end(), isGrouped)) EditRotateGroup(state, direction);
    else EditRotateObject(state, direction);
}

} // namespace symbol_editor_turns

void EditRotateObjectsCW(SymbolEditorState& state) { symbol_editor_turns::turnSelection(state, kTurnClockwise); }
void EditRotateObjectsCCW(SymbolEditorState& state) {
    symbol_editor_turns::turnSelection(state, kTurnCounterClockwise);
}

void EditRotateObject(SymbolEditorState& state, int32_t direction) {
    namespace here = symbol_editor_turns;
    const int32_t current = CurrentEditorObject(state);
    if (current < 1 || current >= static_cast<int32_t>(state.working.size())) return;
    DrawingObjectShort& object = state.working[static_cast<size_t>(current)];
    here::turnObject(object, here::squareRound(here::objectBox(object)), direction);
    here::moveObject(object, ShiftBoxIntoBounds(here::objectBox(object), here::gridBounds(state)).shift);
}

void EditRotateGroup(SymbolEditorState& state, int32_t direction) {
    namespace here = symbol_editor_turns;
    const DrawingObjectShort* container = here::findContainer(state);
    if (container == nullptr) return;
    const UnitBox square = here::squareRound(here::objectBox(*container));
    RemoveGroupContainer(state);
    // The square holds the turned group, so moving the square inside the grid
    // moves every member inside with their places to each other kept.
    const PanePoint shift = ShiftBoxIntoBounds(square, here::gridBounds(state)).shift;
    for (size_t n = 1; n < state.working.size(); ++n) {
        DrawingObjectShort& object = state.working[n];
        if (!here::isOneOfSeveral(object)) continue;
        here::turnObject(object, square, direction);
        here::moveObject(object, shift);
    }
    BuildGroupContainer(state);
}

void RotateFrameClockwise(SymbolEditorState& state) { symbol_editor_turns::turnFrame(state, kTurnClockwise); }
void RotateFrameCounterclockwise(SymbolEditorState& state) {
    symbol_editor_turns::turnFrame(state, kTurnCounterClockwise);
}

ShiftedBox ShiftBoxIntoBounds(const UnitBox& box, const UnitBox& bounds) {
    const PanePoint shift{symbol_editor_turns::shiftIntoRange(box.x1, box.x2, bounds.x1, bounds.x2),
                          symbol_editor_turns::shiftIntoRange(box.y1, box.y2, bounds.y1, bounds.y2)};
    return {{box.x1 + shift.x, box.y1 + shift.y, box.x2 + shift.x, box.y2 + shift.y}, shift};
}

void NormalizeObjectBoxes(EditorObjectList& objects) {
    for (size_t n = 1; n < objects.size(); ++n) {
        DrawingObjectShort& object = objects[n];
        if (object.kind <= tr10::kObjectLine) continue;
        const std::array<int16_t, 4> box = OrderBoxCorners(object);
        std::copy(box.begin(), box.end(), object.values);
    }
}

} // namespace symbols
