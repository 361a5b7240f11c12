// The drawing layer drawn for a pane or page, the legend objects, the
// preview of an object being created and the resize handles.

#include "engine/render/layer_drawing.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/geometry/resize_handles.h"
#include "engine/model/drawing_layer.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/drawing_selection.h"
#include "engine/model/grid_anchoring.h"
#include "engine/model/record_forms.h"
#include "engine/model/text_tables.h"
#include "engine/render/cell_texts.h"
#include "engine/render/object_drawing.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/picture_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::render {

using platform::gdi::PS_SOLID;
using state::recordAt;

namespace {

// Draws stored object records in table order, so a later object covers an earlier one. For the
// drawing layer each record is first placed for the pane, then tested against the clip, copied to
// the long form and drawn as a text box or a shape; the selection's handles follow last and lie on
// top. Legend objects take the same steps from their stored points, without the placing. The
// preview and the handles work only from what their callers pass. Colours are replaced in copies,
// so the tables keep their own.
constexpr int32_t kMinimumHalfHandle = 8;
constexpr int32_t kPageWithEdges = 2;
constexpr int32_t kPreviewSquareReach = 4;

using platform::gdi::saturated;

int32_t rowOf(int32_t outputMode) { return outputMode == 0 ? kScreenScheme : kPageScheme; }

// The points (x1, y1) and (x2, y2) of the values less the offsets.
template <class Value>
PaneRect shiftedBox(const Value* v, int32_t xOffset, int32_t yOffset) {
    // The subtraction is done in 64 bits, so a far point less a large negative offset cannot
    // overflow before it is narrowed again.
    return {saturated(int64_t{v[kX1]} - xOffset), saturated(int64_t{v[kY1]} - yOffset),
            saturated(int64_t{v[kX2]} - xOffset), saturated(int64_t{v[kY2]} - yOffset)};
}

// The object's box less the offsets; a line's put in order and grown by 1.
PaneRect clipTestBox(const DrawingObjectShort& object, int32_t xOffset, int32_t yOffset) {
    const PaneRect box = shiftedBox(object.values, xOffset, yOffset);
    // A line may run in either direction and may be flat: with y1 = y2 = 50 the box becomes 49 to
    // 51, which gives the clip test an extent to meet. Other kinds are tested with their corners
    // as they stand.
    return object.kind == kObjectLine ? geometry::grown(geometry::inOrder(box), 1) : box;
}

// Works on a copy, so callers may recolour the result without touching the table.
DrawingObject longForm(const DrawingObjectShort& object) {
    DrawingObject copy{};
    model::shortToLong(object, copy);
    return copy;
}

// A plain rectangle on a page drawn edge by edge within the clip.
void drawRectangleEdges(Handle deviceContext, const DrawingObject& object, int32_t xOffset, int32_t yOffset,
                        int32_t row, const PaneRect& clip) {
    const int32_t* v = object.values;
    const PaneRect box = shiftedBox(v, xOffset, yOffset);
    drawRectangleWithLines(deviceContext, box.left, box.top, box.right, box.bottom, kMaxSegmentLength,
                           {v[kLineStyle], v[kLineWidth], objectColour(object.color1, row)}, clip);
}

// A shape of a normal object, with a page's plain rectangles drawn edge by edge.
void drawShape(Handle deviceContext, DrawingObject object, const ObjectLook& look, int32_t outputMode,
               const PaneRect& clip) {
    // All three conditions must hold; a filled or selected rectangle goes through drawObject in
    // this mode too. Both ways take their offsets and scheme row from the same look, so they land
    // on the same place.
    if (outputMode == kPageWithEdges && object.kind == kObjectRectangle && object.status == kObjectNormal) {
        drawRectangleEdges(deviceContext, object, look.xOffset, look.yOffset, look.schemeRow, clip);
    } else {
        drawObject(deviceContext, object, look);
    }
}

// The colours are final ones, ready to draw with. frameColour has a meaning only while framed is
// true.
struct TextBoxLook {
    bool framed = false;
    int32_t frameColour = 0;
    int32_t textColour = 0;
};

// The output mode is decided before the status, so a page never shows a frame. On the screen
// several selected boxes share the scheme's outline colour, a single selected one is framed in its
// own colour, and a normal one is framed only when the pass asks for outlines. A box in any other
// status gets no frame and the edited-text colour.
TextBoxLook textBoxLook(const DrawingObject& object, const LayerPass& pass) {
    const int32_t row = rowOf(pass.outputMode);
    const int32_t mapped = objectColour(object.color1, row);
    const int32_t outline = schemeColour(row, kTextBoxOutlineEntry);
    if (pass.outputMode != 0) return {false, 0, object.color1};
    switch (object.status) {
    case kObjectOneOfSeveralSelected: return {true, outline, mapped};
    case kObjectSelectedWithHandles: return {true, mapped, mapped};
    case kObjectNormal: return {pass.outlines, outline, mapped};
    default: return {false, 0, schemeColour(row, kEditedTextBoxTextEntry)};
    }
}

// A text box of the layer: its frame by status, then its text. Returns
// whether it has a text to lay out.
bool drawLayerTextBox(Handle deviceContext, const DrawingObject& object, const LayerPass& pass) {
    // A text box uses the slots of a shape's further points for other things: kX3 is the font's
    // index, kY3 the size in points, kX4 the layout format and kY4 the text's index. kLineStyle
    // holds the line height.
    const int32_t* v = object.values;
    const std::string& text = model::textEntry(model::textTable(model::TextTable::DrawingLayer), v[kY4]);
    const TextBoxLook look = textBoxLook(object, pass);
    if (look.framed) {
        DrawingObject frame = object;
        frame.color1 = look.frameColour;
        // The frame colour is already resolved, so both raw flags are set to keep drawObject from
        // mapping it a second time.
        const ObjectLook raw{pass.scrollX, pass.scrollY, pass.zoom, true, true, rowOf(pass.outputMode), 1};
        drawObject(deviceContext, frame, raw);
    }
    // This comes after the frame, so an empty box can still be seen and picked out on the screen,
    // though it is not counted as laid out.
    if (text.empty()) return false;
    const PaneRect box = shiftedBox(v, pass.scrollX, pass.scrollY);
    const std::string& face = model::textEntry(model::textTable(model::TextTable::Font), v[kX3]);
    // The size is zoomed in points and then turned into pixels at 96 to the inch: 12 points at
    // zoom 2 become 24, then 24 * 96 / 72 = 32 pixels.
    drawBoxText(deviceContext, box,
                {text, face, platform::gdi::mulDiv(geometry::zoomed(pass.zoom, v[kY3]), 96, 72), v[kX4],
                 geometry::zoomed(pass.zoom, v[kLineStyle]), look.textColour});
    return true;
}

void drawSelectionHandles(Handle deviceContext, const DrawingObjectShort& object, const LayerPass& pass) {
    const bool container = object.status == kObjectGroupContainer;
    // A group container takes its lock from the highlighted objects, not from its own record; only
    // the answer 1 counts as locked.
    const bool locked = container ? model::highlightedObjectsLocked() == 1 : model::isLocked(object);
    const int16_t* v = object.values;
    // The handles are worked out from the unscrolled points; drawResizeHandles takes the scroll
    // off later, so it must not be subtracted here.
    const ResizeHandles handles = geometry::resizeHandles({object.kind, v[kValueX1], v[kValueY1], v[kValueX2],
                                                           v[kValueY2], kMinimumHalfHandle, kMinimumHalfHandle,
                                                           container, locked});
    drawResizeHandles(deviceContext, object, handles, pass.scrollX, pass.scrollY, locked);
}

// A box given as the platform gives rectangles: right and bottom outside.
void platformBox(Handle deviceContext, BoxShape shape, const PaneRect& box, const PenRequest& pen,
                 const FillRequest& fill) {
    // drawBox counts the right and bottom edges as part of the box. A rectangle from 10 to 17 is
    // therefore passed as 10 to 16, which is 7 pixels wide.
    drawBox(deviceContext, shape, box.left, box.top, box.right - 1, box.bottom - 1, 0, 0, pen, fill);
}

} // namespace

int32_t drawDrawingLayer(Handle deviceContext, const LayerPass& pass) {
    state::DrawingObjects& objects = state::textObjects().drawingLayer.objects;
    // Record 0 is not an object, so a table with fewer than two records has nothing to draw.
    if (objects.size() < 2) return 0;
    const bool lastUsed = state::settings().lastPaneUsed == pass.pane;
    // Looks for a single selected object or a group container. 0 can stand for no selection
    // because record 0 is never one.
    const int32_t selected = lastUsed ? model::findObjectWithStatus(objects, 0, kObjectSelectedWithHandles |
                                                                                    kObjectGroupContainer, false)
                                      : 0;
    const int32_t row = rowOf(pass.outputMode);
    int32_t laidOut = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        // Filtered objects are left out before the placing, so their stored points stay untouched
        // by this pass.
        if (pass.kindFilter != 0 && objects[i].kind != pass.kindFilter) continue;
        // Writes the points for this pane into the table record itself. It must run before the
        // clip test and the long copy, which both read those points; a record last placed for
        // another pane would otherwise be drawn with that pane's geometry.
        model::setDrawingObjectValuesFromGridReference(pass.pane, static_cast<int32_t>(i));
        if (!geometry::rectanglesMeet(clipTestBox(objects[i], pass.scrollX, pass.scrollY), pass.clip)) continue;
        const DrawingObject object = longForm(objects[i]);
        // Text boxes are drawn in every status, with textBoxLook choosing their appearance; other
        // kinds are drawn only when normal or highlighted.
        if (object.kind == kObjectTextBox) {
            if (drawLayerTextBox(deviceContext, object, pass)) ++laidOut;
        } else if (object.status == kObjectNormal || model::isHighlighted(object.status)) {
            drawShape(deviceContext, object, {pass.scrollX, pass.scrollY, pass.zoom, false, false, row, 1},
                      pass.outputMode, pass.clip);
        }
    }
    // Drawn after the loop so that no object covers the handles, and even when the selected object
    // itself failed the clip test.
    if (selected > 0 && pass.outputMode == 0) {
        drawSelectionHandles(deviceContext, objects[static_cast<size_t>(selected)], pass);
    }
    return laidOut;
}

void drawLegendObjects(Handle deviceContext, const LegendPass& pass) {
    const state::DrawingObjects& objects = state::textObjects().legend.objects;
    const int32_t row = rowOf(pass.outputMode);
    for (size_t i = 1; i < objects.size(); ++i) {
        // This box also places the texts and bitmaps below. Only a line's box is grown, so those
        // kinds get their exact corners.
        const PaneRect box = clipTestBox(objects[i], pass.xOffset, pass.yOffset);
        if (!geometry::rectanglesMeet(box, pass.clip)) continue;
        const DrawingObject object = longForm(objects[i]);
        const int32_t* v = object.values;
        const bool legendText = object.kind == kObjectLegendText;
        if (object.kind == kObjectTextBox || legendText) {
            // A legend-text object shows the caller's text, and its kY4 is then not used as a text
            // index.
            const std::string_view text =
                legendText ? pass.callerText : model::textEntry(model::textTable(model::TextTable::Legend), v[kY4]);
            const std::string& face = model::textEntry(model::textTable(model::TextTable::LegendFont), v[kX3]);
            // For the caller's text the low four bits of the format are cleared, so 0x25 would
            // become 0x20; other texts keep their whole format.
            drawBoxText(deviceContext, box,
                        {text, face, platform::gdi::mulDiv(v[kY3], 96, 72), legendText ? v[kX4] & ~0xF : v[kX4],
                         v[kLineStyle], objectColour(object.color1, row)});
        } else if (object.kind == kObjectBitmap) {
            // An index of 0 or less, or one outside the bitmap table, gives no slot, and the
            // object is passed over without drawing.
            const BitmapObject* slot = v[kY4] > 0 ? recordAt(state::legendBitmaps(), v[kY4]) : nullptr;
            if (slot) {
                // Both corners belong to the picture, hence the added 1: x1 = 10 and x2 = 19 copy
                // 10 columns. The copy is one to one from the picture's origin, without scaling.
                platform::gdi::bitBlt(deviceContext, box.left, box.top, saturated(int64_t{v[kX2]} - v[kX1] + 1),
                                      saturated(int64_t{v[kY2]} - v[kY1] + 1), slot->memoryDc, 0, 0,
                                      platform::gdi::SRCCOPY);
            }
        } else if (object.status == kObjectNormal) {
            drawShape(deviceContext, object, {pass.xOffset, pass.yOffset, pass.zoom, false, false, row, 1},
                      pass.outputMode, pass.clip);
        }
    }
}

void drawCurrentObject(Handle deviceContext, const CurrentObject& object) {
    // Only the zoom is applied here; no scroll is subtracted from the points.
    const auto z = [&object](int32_t value) { return geometry::zoomed(object.zoom, value); };
    const int32_t x1 = z(object.x1), y1 = z(object.y1), x2 = z(object.x2), y2 = z(object.y2);
    const int32_t corner = z(object.cornerSize);
    const PenRequest pen{object.penStyle, object.penWidth, object.colour};
    // The fill request is left empty, so the filled kinds are previewed as outlines too.
    const auto box = [&](BoxShape shape) { drawBox(deviceContext, shape, x1, y1, x2, y2, corner, corner, pen, {}); };
    switch (object.kind) {
    case kObjectPoint:
        // A point has no extent, so it is shown as a filled square. The reach is added after
        // zooming and keeps the square's size the same at every zoom: a zoomed point at 50 gives
        // edges at 46 and 54.
        drawBox(deviceContext, BoxShape::Rectangle, x1 - kPreviewSquareReach, y1 - kPreviewSquareReach,
                x1 + kPreviewSquareReach, y1 + kPreviewSquareReach, 0, 0, {PS_SOLID, 1, object.colour},
                {FillRequest::Kind::Solid, object.colour});
        break;
    case kObjectLine: drawLineAbs(deviceContext, x1, y1, x2, y2, pen); break;
    // Square kinds use the given corners as they are; nothing here makes the sides equal.
    case kObjectRectangle:
    case kObjectFilledRectangle:
    case kObjectTextBox:
    case kObjectSquareBox:
    case kObjectFilledSquareBox: box(BoxShape::Rectangle); break;
    // An arc is previewed as the whole ellipse of its box.
    case kObjectEllipse:
    case kObjectFilledEllipse:
    case kObjectArc:
    case kObjectCircle:
    case kObjectFilledCircle: box(BoxShape::Ellipse); break;
    case kObjectRoundedRectangle:
    case kObjectFilledRoundedRectangle:
    case kObjectRoundedSquareBox:
    case kObjectFilledRoundedSquareBox: box(BoxShape::RoundRect); break;
    default: break;
    }
}

void drawResizeHandles(Handle deviceContext, const DrawingObjectShort& object, const ResizeHandles& handles,
                       int32_t scrollX, int32_t scrollY, bool locked) {
    // The handles need plain overwriting whatever mode the caller had set. The old mode is put
    // back at the end, so an early return added in between would leave the context changed.
    const int32_t previousRop = platform::gdi::setROP2(deviceContext, platform::gdi::R2_COPYPEN);
    // Both colours stay 0 for a status that is neither of the two below.
    int32_t fill = 0, pen = 0;
    if (object.status == kObjectSelectedWithHandles) {
        fill = schemeColour(kScreenScheme, kSelectedHandleFillEntry);
        pen = schemeColour(kScreenScheme, kSelectedHandlePenEntry);
    } else if (object.status == kObjectGroupContainer) {
        fill = schemeColour(kScreenScheme, kGroupHandleFillEntry);
        pen = schemeColour(kScreenScheme, kGroupHandlePenEntry);
    }
    // Moves each edge by its own amount and then takes off the scroll, so the padlock parts can be
    // described relative to their handle.
    const auto shifted = [&](const PaneRect& r, int32_t l, int32_t t, int32_t rr, int32_t b) {
        return PaneRect{r.left + l - scrollX, r.top + t - scrollY, r.right + rr - scrollX, r.bottom + b - scrollY};
    };
    if (object.kind > kObjectLine) {
        // Handles 1 and 3 are the 7 x 7 boxes around (x1, y1) and (x2, y2).
        const PaneRect frame{handles.rects[1].left + 3, handles.rects[1].top + 3, handles.rects[3].left + 4,
                             handles.rects[3].top + 4};
        // The frame runs through the object's own corners: with x1 = 100 handle 1 starts at 97,
        // and 97 + 3 gives 100 back. With x2 = 200 handle 3 starts at 197, and 197 + 4 = 201 is
        // the outside edge platformBox expects.
        platformBox(deviceContext, BoxShape::Rectangle, shifted(frame, 0, 0, 0, 0), {PS_SOLID, 1, fill}, {});
    }
    const PenRequest outline{PS_SOLID, 1, pen};
    const FillRequest inside{FillRequest::Kind::Solid, fill};
    // The handles are numbered from 1 to 8; entry 0 of the arrays is not used.
    for (size_t n = 1; n <= 8; ++n) {
        if (handles.enabled[n] == 0) continue;
        const PaneRect& r = handles.rects[n];
        if (!locked) {
            platformBox(deviceContext, BoxShape::Rectangle, shifted(r, 0, 0, 0, 0), outline, inside);
            continue;
        }
        // The shackle and the keyhole are placed from the handle's top.
        const int32_t toTop = r.top - r.bottom;
        // For a handle from top 97 to bottom 104 toTop is -7, so the shackle spans 95 to 100, the
        // body 98 to 104 and the keyhole 101 to 103. The order matters: the body covers the lower
        // part of the ellipse and leaves only its arch, and the keyhole lies on the body.
        platformBox(deviceContext, BoxShape::Ellipse, shifted(r, 1, -2, 0, toTop + 3), outline, inside);
        platformBox(deviceContext, BoxShape::Rectangle, shifted(r, 0, 1, 1, 0), outline, inside);
        platformBox(deviceContext, BoxShape::Rectangle, shifted(r, 3, 4, -2, toTop + 6), outline, inside);
    }
    platform::gdi::setROP2(deviceContext, previousRop);
}

} // namespace tr10::render
