// The symbol editor's pictures drawn through the engine's primitives, and the
// choices behind its markers and status line.

#include "app/symbols/symbol_editor_pictures.h"

#include "app/base/record_packers.h"
#include "app/base/standard_colors.h"
#include "app/symbols/draw_object_record.h"
#include "app/symbols/symbol_grid.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/device_context.h"

#include <algorithm>

namespace symbols {
namespace symbol_editor_pictures {

// Paints a frame's objects at true size, enlarges that picture tenfold onto the grid, and lays
// grid lines, ruler ticks and resize handles over or around it. Objects are stored in units, one
// unit being one pixel of the true-size picture and a 10 x 10 block of the grid, so whatever is
// drawn on the grid is scaled by kGridPixelsPerUnit. List walks start at element 1, as element 0
// is a placeholder. The connection markers and the status line are worked out here as plain
// values, without drawing.
constexpr int32_t kCentreFrameColour = 4;
constexpr int32_t kTextFrameColour = 6;
constexpr int32_t kSelectedColour = 8;
constexpr int32_t kSolidPen = 0;
constexpr int32_t kTickReach = 5;
constexpr int32_t kLongTickExtra = 3;
// The handle boxes of GETRESIZEHANDLEXYS reach 3 pixels before their point.
constexpr int32_t kHandleReach = 3;
constexpr int32_t kMinimumHalfSize = 8;
// Tested as a bit, not as a value: a point code of 2 or 3 counts as used, a code of 1 does not.
constexpr int32_t kUsedPointBit = 2;
constexpr int32_t kMarkerMiddleTop = 164;
constexpr int32_t kMarkerBottomRise = 12;

bool isSelected(const DrawingObjectShort& object) { return object.status != 0; }

// DRAWOBJECT takes the long form and may change it (a styled line loses its
// width), so it draws a copy.
void drawObjectCopy(platform::Handle deviceContext, DrawingObject object) {
    DRAWOBJECT(static_cast<int32_t>(deviceContext), &object, 0, 0, 1.0f, 1, 1, 0, 1);
}

// The text is drawn first and its frame after it. Because color2 of a text box holds the text, it
// goes to DRAWSYMBOLTEXT as it is and is replaced by the frame colour before the frame is drawn.
void drawEditorTextBox(platform::Handle deviceContext, const DrawingObjectShort& object) {
    const int16_t* v = object.values;
    DRAWSYMBOLTEXT(static_cast<int32_t>(deviceContext), v[0], v[1], v[2], v[3], 0, v[5], object.color1, object.color2,
                   1.0f);
    DrawingObject frame = shell::UnpackDrawingObject(object);
    frame.color1 = shell::QBColor(isSelected(object) ? kSelectedColour : kTextFrameColour);
    frame.color2 = frame.color1;
    drawObjectCopy(deviceContext, frame);
}

void drawEditorObject(platform::Handle deviceContext, const DrawingObjectShort& object) {
    if (object.kind == tr10::kObjectTextBox) {
        drawEditorTextBox(deviceContext, object);
        return;
    }
    DrawingObject drawn = shell::UnpackDrawingObject(object);
    // Only the unpacked copy is recoloured, so the object has its own colours again once it is no
    // longer selected.
    if (isSelected(object)) drawn.color1 = drawn.color2 = shell::QBColor(kSelectedColour);
    drawObjectCopy(deviceContext, drawn);
}

// An object being dragged is left out so that its inverted preview is the only trace of it on the
// grid.
bool drawnInFrame(const DrawingObjectShort& object, int32_t frame, int32_t pictureList) {
    return object.optionBits == pictureList && object.group == frame && object.status != kObjectBeingDragged &&
           object.status != tr10::kObjectGroupContainer;
}

void solidPixelLine(platform::Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour) {
    LINEABS(static_cast<int32_t>(deviceContext), x1, y1, x2, y2, colour, kSolidPen, 1);
}

// A vertical and a horizontal line through the whole square picture.
void gridCrossLines(platform::Handle deviceContext, int32_t at, int32_t side, int32_t colour) {
    // Pixels count from 0, so a picture of side 320 is crossed from 0 to 319.
    solidPixelLine(deviceContext, at, 0, at, side - 1, colour);
    solidPixelLine(deviceContext, 0, at, side - 1, at, colour);
}

QString withUpperFirst(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString drawingToolText(const StatusSituation& situation, const QString& name) {
    // Arcs and dots have fixed wording; the other tools put the kind's name into the sentence.
    if (situation.tool == kArcObject) return situation.buttonDown ? "Sizing Arc Boundry ..." : "Create An Arc";
    if (situation.tool == kDotObject) return situation.buttonDown ? "Setting Point ..." : "Create A Point";
    return situation.buttonDown ? "Sizing " + name + " ..." : "Create A " + name;
}

QString currentObjectText(const StatusSituation& situation, const QString& name) {
    const bool group = situation.groupContainer;
    switch (situation.cursor) {
    case GridCursor::Move:
        if (situation.buttonDown) return group ? "Moving group ..." : "Moving " + name + " ...";
        return group ? "Move group." : "Move " + name + ".";
    case GridCursor::Resize: return situation.buttonDown ? "Resizing " + name + " ..." : "Resize " + name + ".";
    // Leaves the switch for the plain "selected" text below, which is the answer when the cursor
    // offers neither a move nor a resize.
    case GridCursor::Default: break;
    }
    return group ? "Group selected." : withUpperFirst(name) + " selected.";
}

QString objectKindName(const std::array<QString, 21>& names, int32_t kind) {
    // Kinds outside 0 to 20 give an empty name instead of reading past the table.
    return kind >= 0 && kind < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(kind)] : QString();
}

} // namespace symbol_editor_pictures

using namespace symbol_editor_pictures;

void DrawFrameObjects(platform::Handle deviceContext, int32_t frame, int32_t pictureList,
                      const EditorObjectList& objects) {
    // The caller's context may be set to draw inverted, so the objects are drawn in copy mode and
    // the mode found here is put back at the end.
    const int32_t drawMode = platform::gdi::setROP2(deviceContext, platform::gdi::R2_COPYPEN);
    // List order is also stacking order: a later object paints over an earlier one.
    for (size_t n = 1; n < objects.size(); ++n) {
        if (drawnInFrame(objects[n], frame, pictureList)) drawEditorObject(deviceContext, objects[n]);
    }
    platform::gdi::setROP2(deviceContext, drawMode);
}

void StretchPictureOntoGrid(platform::Handle grid, platform::Handle picture, int32_t width, int32_t height) {
    platform::gdi::stretchBlt(grid, 0, 0, width * kGridPixelsPerUnit, height * kGridPixelsPerUnit, picture, 0, 0,
                              width, height, platform::gdi::SRCCOPY);
}

void DrawGridLines(platform::Handle grid, int32_t gridSize, int32_t side, int32_t lineColour) {
    const int32_t colour = shell::QBColor(lineColour);
    // Each round draws the closing lines of two units: i = 1 gives pixels 19 and 9, i = 3 gives 39
    // and 29. That is why i advances by 2.
    for (int32_t i = 1; i <= gridSize; i += 2) {
        gridCrossLines(grid, kGridPixelsPerUnit * i + 9, side, colour);
        gridCrossLines(grid, kGridPixelsPerUnit * i - 1, side, colour);
    }
    // For a grid of 32 units the red lines lie at 159 and 169, around unit 16 with its pixels 160
    // to 169. They are drawn last so that they cover the ordinary grid lines there.
    const int32_t centre = (gridSize / 2) * kGridPixelsPerUnit - 1;
    gridCrossLines(grid, centre, side, shell::QBColor(kCentreFrameColour));
    gridCrossLines(grid, centre + kGridPixelsPerUnit, side, shell::QBColor(kCentreFrameColour));
}

void DrawRulerTicks(platform::Handle ruler, int32_t gridSize, int32_t gridWidth, QPoint frameTopLeft) {
    // One line serves two opposite sides: it runs across the whole frame and sticks out 5 pixels
    // at either end.
    const int32_t length = gridWidth + 2 * kTickReach;
    const int32_t top = frameTopLeft.y() - kTickReach;
    const int32_t left = frameTopLeft.x() - kTickReach;
    // Starts half a unit in, so each tick points at the middle of its ten-pixel unit.
    int32_t x = frameTopLeft.x() + kTickReach;
    int32_t y = frameTopLeft.y() + kTickReach;
    const int32_t black = shell::QBColor(0);
    for (int32_t i = 1; i <= gridSize; ++i) {
        // Units are counted from 1 here, so the 5th, 10th and so on get 3 more pixels at both
        // ends.
        const int32_t extra = i % 5 == 0 ? kLongTickExtra : 0;
        // Both ends drawn, so the last pixel of each tick is the one before the end.
        solidPixelLine(ruler, x, top - extra, x, top + length - 1 + extra, black);
        solidPixelLine(ruler, left - extra, y, left + length - 1 + extra, y, black);
        x += kGridPixelsPerUnit;
        y += kGridPixelsPerUnit;
    }
}

int32_t ObjectsInFrame(const EditorObjectList& objects, int32_t frame, int32_t pictureList) {
    // The status plays no part, unlike in drawnInFrame, so an object hidden during a drag still
    // counts towards the frame's limit.
    const auto inFrame = [frame, pictureList](const DrawingObjectShort& object) {
        return object.group == frame && object.optionBits == pictureList;
    };
    // Without this, begin() + 1 would step past the end of an empty list.
    if (objects.empty()) return 0;
    return static_cast<int32_t>(std::count_if(objects.begin() + 1, objects.end(), inFrame));
}

int32_t CurrentEditorObject(const SymbolEditorState& state) {
    const auto count = static_cast<int32_t>(state.working.size()) - 1;
    if (count < 1) return 0;
    // The two statuses are joined into one mask, 1 | 4 = 5, so a single search finds either. The
    // search reads the list through workingTableId, which must therefore stand for the list as it
    // is now.
    return FINDOBJECTWITHSTATUS(state.workingTableId, count, 0, tr10::kObjectSelectedWithHandles | tr10::kObjectGroupContainer, 0);
}

ResizeHandles HandleBoxesToGridPixels(const ResizeHandles& unitHandles) {
    ResizeHandles grid = unitHandles;
    for (PaneRect& box : grid.rects) {
        // Adding the reach back recovers the handle's own point: a box with its left side at 13
        // belongs to unit 16 and becomes grid pixels 161 to 168.
        const int32_t x = (box.left + kHandleReach) * kGridPixelsPerUnit;
        const int32_t y = (box.top + kHandleReach) * kGridPixelsPerUnit;
        box = PaneRect{x + 1, y + 1, x + 8, y + 8};
    }
    return grid;
}

void DrawCurrentObjectHandles(platform::Handle grid, const SymbolEditorState& state) {
    const int32_t current = CurrentEditorObject(state);
    if (current < 1 || current >= static_cast<int32_t>(state.working.size())) return;
    const DrawingObjectShort& object = state.working[static_cast<size_t>(current)];
    ResizeHandles units{};
    // Handles are worked out from the unit values and only then scaled, since the record holds no
    // grid pixels.
    GETRESIZEHANDLEXYS(&units, object.kind, object.values[0], object.values[1], object.values[2], object.values[3],
                       kMinimumHalfSize, kMinimumHalfSize, 0, 0);
    const ResizeHandles pixels = HandleBoxesToGridPixels(units);
    DRAWRESIZEHANDLES(static_cast<int32_t>(grid), &object, &pixels, 0, 0, 0);
}

std::array<bool, 7> UsedConnectionPoints(int32_t symbolClass) {
    ClassStructure structure{};
    GETCLASSSTRUCTURE(symbolClass, &structure);
    SymbolLineCode code{};
    GETSYMBOLLINECODESTRUCTURE(&code, structure.lineStyle);
    std::array<bool, 7> used{};
    // Points are numbered from 1 but stored from 0, so point 1 is read from points[0].
    for (size_t point = 1; point < used.size(); ++point) used[point] = (code.points[point - 1] & kUsedPointBit) != 0;
    return used;
}

QPoint ConnectionMarkerPlace(int32_t point, const QRect& gridFrame, int32_t markerWidth) {
    // Points 1, 2 and 5 stand on the left and 3, 4 and 6 on the right. With the frame's left at 50
    // and a marker 12 wide, a left marker starts at 37 and leaves column 49 free.
    const bool left = point == 1 || point == 2 || point == 5;
    // Uses left plus width because QRect::right() is one less than that; the extra 1 leaves a free
    // column on the right side too.
    const int32_t x = left ? gridFrame.left() - markerWidth - 1 : gridFrame.left() + gridFrame.width() + 1;
    if (point == 5 || point == 6) return {x, kMarkerMiddleTop};
    if (point == 2 || point == 4) return {x, gridFrame.top()};
    return {x, gridFrame.top() + gridFrame.height() - kMarkerBottomRise};
}

bool SwitchesPointTips(int32_t symbolClass) { return symbolClass == 27 || symbolClass == 60; }

int32_t MarkerTipPoint(int32_t symbolClass, int32_t point, const SymbolProperties& properties) {
    // The swap goes both ways, 3 to 6 and 6 to 3, so each tip is still shown by exactly one
    // marker.
    if (!SwitchesPointTips(symbolClass) || properties.propertyWords[1] == 0) return point;
    if (point == 3) return 6;
    if (point == 6) return 3;
    return point;
}

QString SymbolEditorStatusText(const StatusSituation& situation, const std::array<QString, 21>& kindNames) {
    // The order sets the priority: an arc waiting for its points outranks the tool, and a chosen
    // tool outranks the current object.
    if (situation.arcStep > 0) return ArcPrompt(situation.arcStep);
    if (situation.tool != 0) return drawingToolText(situation, objectKindName(kindNames, situation.tool));
    // A group container counts as something selected even when the kind is 0, so both are tested
    // before falling back to "Pointer".
    if (situation.objectKind == 0 && !situation.groupContainer) return "Pointer";
    return currentObjectText(situation, objectKindName(kindNames, situation.objectKind));
}

QString ArcPrompt(int32_t step) {
    if (step == 1) return "Select Starting Point Of Arc.  [Press ESC To Cancel]";
    if (step == 2) return "Select Ending Point Of Arc, Counter-Clockwise From Starting Point.  [Press ESC To Cancel]";
    return {};
}

} // namespace symbols
