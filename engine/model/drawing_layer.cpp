// Drawing-layer upkeep: invalid objects, blank texts, placing objects from
// their grid references, anchoring them to the grid and bitmap slots.

#include "engine/model/drawing_layer.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/drawing_objects.h"
#include "engine/model/queries.h"
#include "engine/model/text_tables.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "tr10/constants.h"

#include <algorithm>
#include <functional>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace tr10::model {

using state::recordAt;

namespace {

using state::DrawingObjects;
using state::Texts;

// Keeps record 0 and every record whose object passes; a table shorter than
// the objects keeps what it has.
template <class Record, class Keep>
void keepRecords(std::vector<Record>& table, const DrawingObjects& objects, Keep keep) {
    // Survivors are collected in a separate vector because the table being filtered may be the
    // objects table itself; filtering in place would change the records that the test still has to
    // read.
    std::vector<Record> kept;
    for (size_t i = 0; i < table.size(); ++i) {
        // The size check comes before objects[i] is read, so a table longer than the objects keeps
        // its surplus records untested.
        if (i == 0 || i >= objects.size() || keep(objects[i])) kept.push_back(table[i]);
    }
    table = std::move(kept);
}

bool isInvalidText(const std::string& text) {
    // The NUL entry needs its explicit length, since a view made from the plain literal would stop
    // at the NUL and be empty. Entries are compared with the whole text, so a line break next to
    // other characters does not match here.
    static constexpr std::array<std::string_view, 4> kLineBreaksAndNul{"\r", "\n", "\r\n", std::string_view("\0", 1)};
    return model::trimBlanks(text).empty() ||
           std::find(kLineBreaksAndNul.begin(), kLineBreaksAndNul.end(), text) != kLineBreaksAndNul.end();
}

// Saturates where a bare cast would wrap: 40000 becomes 32767 instead of -25536, so a far-off
// point stays on its own side of the drawing.
int16_t heldTo16Bits(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Holds references into the pane tables, so it is built for one placing call and must not outlive
// a resize of those tables.
struct PanePlacement {
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    float zoom;
};

struct Point16 {
    int16_t x;
    int16_t y;
};

// Point k (0 or 1) of the reference, in pane pixels.
Point16 anchoredPoint(const PanePlacement& pane, const GridReference& reference, size_t k) {
    const long double left = geometry::symbolLeft(pane.display, pane.sizes, reference.columns[k], reference.sides[k]);
    const long double top = geometry::symbolTop(pane.display, pane.sizes, reference.rungs[k], reference.sides[k]);
    const long double zoom = pane.zoom;
    // Only the offset is zoomed, as the symbol box already comes from the pane's own sizes.
    // Rounding happens once, after the sum: offset 5 at zoom 0.5 with a left edge of 10 gives
    // 12.5, which rounds to the even 12.
    return {heldTo16Bits(geometry::roundHalfEven(zoom * reference.xOffsets[k] + left)),
            heldTo16Bits(geometry::roundHalfEven(zoom * reference.yOffsets[k] + top))};
}

void placeObject(const PanePlacement& pane, const GridReference& reference, DrawingObjectShort& object) {
    const Point16 first = anchoredPoint(pane, reference, 0);
    Point16 second = anchoredPoint(pane, reference, 1);
    // Kinds up to the line may have equal or reversed corners, since a line can run in any
    // direction. Other shapes get a second corner beyond the first: with x 50 and 30, the second x
    // becomes 51.
    if (object.kind > kObjectLine) {
        if (first.x >= second.x) second.x = heldTo16Bits(first.x + 1);
        if (first.y >= second.y) second.y = heldTo16Bits(first.y + 1);
    }
    object.values[kValueX1] = first.x;
    object.values[kValueY1] = first.y;
    object.values[kValueX2] = second.x;
    object.values[kValueY2] = second.y;
}

// Option bit 2 of a drawing object: its second point follows its own cell.
constexpr int32_t kStretchesWithCellsBit = 2;

bool stretchesWithCells(const DrawingObjectShort& object) {
    // The shift binds tighter than the mask, so option bits 6 (binary 110) give 1 and 3 (binary
    // 011) give 0.
    return (static_cast<uint16_t>(object.optionBits) >> kStretchesWithCellsBit & 1u) != 0;
}

// Point 0 or 1 of the reference.
void anchorPoint(const geometry::GridGeometry& grid, const geometry::GridCell& cell, int32_t x, int32_t y,
                 GridReference& reference, size_t point) {
    // The offset only has meaning relative to this cell. Cell and offset are therefore stored
    // together; replacing one without the other would move the point at the next placement.
    const geometry::PointOffset offset = geometry::offsetFromCell(grid, cell, x, y);
    reference.rungs[point] = cell.rung;
    reference.sides[point] = cell.side;
    reference.columns[point] = cell.column;
    reference.xOffsets[point] = offset.x;
    reference.yOffsets[point] = offset.y;
}

// Reads back the cell that anchorPoint stored, so that a second point can be tied to the cell of
// the first.
geometry::GridCell anchorCell(const GridReference& reference, size_t point) {
    return {reference.rungs[point], reference.sides[point], reference.columns[point]};
}

// Measuring both corners from one cell makes them move together when that cell moves, which keeps
// the object's size.
void anchorBothPoints(const geometry::GridGeometry& grid, const geometry::GridCell& cell,
                      const DrawingObjectShort& object, GridReference& reference) {
    anchorPoint(grid, cell, object.values[kValueX1], object.values[kValueY1], reference, 0);
    anchorPoint(grid, cell, object.values[kValueX2], object.values[kValueY2], reference, 1);
}

// The bounding box of each group's members, from their corner points.
std::map<int32_t, model::Bounds> groupBounds(const DrawingObjects& objects, size_t count) {
    std::map<int32_t, model::Bounds> bounds;
    for (size_t i = 1; i < count; ++i) {
        // Leaves out ungrouped objects (0) and the group container (-1), which would otherwise be
        // gathered into boxes of their own.
        if (objects[i].group <= 0) continue;
        // The first member of a group starts from the unwidened bounds; later members get the box
        // already in the map and widen it further.
        auto [entry, added] = bounds.try_emplace(objects[i].group, model::kUnwidenedBounds);
        model::widenByObject(objects[i], entry->second);
    }
    return bounds;
}

// Removes, with its grid reference, every drawing-layer object that the test
// picks; the later objects and references move down together.
template <class Remove>
void removeDrawingLayerObjects(Remove remove) {
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    const auto keep = [&remove](const DrawingObjectShort& object) { return !remove(object); };
    // References go first because their fate is decided by the object at the same index. Once the
    // objects had been compacted, index i would name a different object and the wrong references
    // would be dropped. The test runs in both passes and has to answer alike each time.
    keepRecords(layer.gridReferences, layer.objects, keep);
    keepRecords(layer.objects, layer.objects, keep);
}

} // namespace

void removeInvalidDrawingObjects() {
    removeDrawingLayerObjects([](const DrawingObjectShort& object) { return object.kind == 0; });
}

void deleteHighlightedDrawingObjects() {
    DrawingObjects& objects = state::textObjects().drawingLayer.objects;
    for (size_t i = 1; i < objects.size(); ++i) {
        if (model::isSelected(objects[i])) {
            // Texts are deleted while their boxes are still in the table, because the text index
            // is found through the box. The call returns false for other kinds, and the object is
            // removed below in either case.
            deleteObjectText(objects, state::textObjects().texts.drawingLayerTexts, static_cast<int32_t>(i));
        }
    }
    removeDrawingLayerObjects(model::isSelected);
}

bool deleteObjectText(std::span<DrawingObjectShort> objects, Texts& texts, int32_t n) {
    if (n < 1 || static_cast<size_t>(n) >= objects.size() || objects[static_cast<size_t>(n)].kind != kObjectTextBox) {
        return false;
    }
    DrawingObjectShort& owner = objects[static_cast<size_t>(n)];
    const int32_t removed = owner.values[kValueText];
    // The text is deleted before any index changes, so a failed deletion leaves all the boxes as
    // they were.
    if (model::deleteTextElement(texts, removed) == 0) return false;
    owner.values[kValueText] = 0;
    for (DrawingObjectShort& object : objects.subspan(1)) {
        int16_t& text = object.values[kValueText];
        // Closes the gap left in the numbering. With boxes holding texts 2, 3 and 5, removing 3
        // leaves 2, 0 and 4.
        if (object.kind == kObjectTextBox && text > removed) --text;
    }
    return true;
}

int32_t removeInvalidTexts(std::span<DrawingObjectShort> objects, Texts& texts) {
    int32_t removed = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        // Read afresh for each box, since an earlier deletion in this loop may have lowered it. If
        // boxes hold blank texts 1 and 2, the second box holds 1 by the time it is reached.
        const int32_t text = objects[i].values[kValueText];
        // An index of 0 or less means the box has no text, so the lookup is made only for positive
        // ones.
        if (objects[i].kind != kObjectTextBox || text <= 0 || !isInvalidText(model::textEntry(texts, text))) continue;
        if (deleteObjectText(objects, texts, static_cast<int32_t>(i))) ++removed;
    }
    return removed;
}

int32_t removeInvalidDrawingTexts(int32_t set) {
    Texts* texts = model::drawingTextTable(set);
    return texts ? removeInvalidTexts(model::objectsOfSet(set), *texts) : 0;
}

namespace {

// The placement of pane 0, 1 or 2; none for another pane or a missing record.
std::optional<PanePlacement> panePlacement(int32_t pane) {
    const state::PaneTables& panes = state::panes();
    const DisplayStructure* display = recordAt(panes.displays, pane);
    const SymbolSizeStructure* sizes = recordAt(panes.symbolSizes, pane);
    const float* zoom = recordAt(panes.zooms, pane);
    // The lookups above yield only pointers; nothing is read through them until the pane and all
    // three records have been checked.
    if (!geometry::isPaneOrReference(pane) || !display || !sizes || !zoom) return std::nullopt;
    return PanePlacement{*display, *sizes, *zoom};
}

// Places objects first..last (all within both tables) in the pane.
template <class Select>
void placeObjects(int32_t pane, Select select) {
    const std::optional<PanePlacement> placement = panePlacement(pane);
    if (!placement) return;
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    // The shorter table sets the limit, so an object without a grid reference keeps the corners it
    // has.
    const size_t count = std::min(layer.objects.size(), layer.gridReferences.size());
    for (size_t i = 1; i < count; ++i) {
        if (select(layer.objects[i], i)) placeObject(*placement, layer.gridReferences[i], layer.objects[i]);
    }
}

} // namespace

void setAllDrawingObjectValuesFromGridReference(int32_t pane) {
    placeObjects(pane, [](const DrawingObjectShort&, size_t) { return true; });
}

void setDrawingObjectValuesFromGridReference(int32_t pane, int32_t n) {
    const std::optional<PanePlacement> placement = panePlacement(pane);
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    const size_t count = std::min(layer.objects.size(), layer.gridReferences.size());
    // Testing n below 1 first matters, as a negative number cast to size_t would turn into a huge
    // one. It also keeps record 0 from being placed.
    if (!placement || n < 1 || static_cast<size_t>(n) >= count) return;
    placeObject(*placement, layer.gridReferences[static_cast<size_t>(n)], layer.objects[static_cast<size_t>(n)]);
}

void setDrawingObjectValuesFromGridReferenceWhere(int32_t pane,
                                                  const std::function<bool(const DrawingObjectShort&)>& select) {
    // Adapts the one-argument test to placeObjects, which also passes the index.
    placeObjects(pane, [&select](const DrawingObjectShort& object, size_t) { return select(object); });
}

void anchorObject(const geometry::GridGeometry& grid, const DrawingObjectShort& object, GridReference& reference) {
    const int32_t x1 = object.values[kValueX1], y1 = object.values[kValueY1];
    const int32_t x2 = object.values[kValueX2], y2 = object.values[kValueY2];
    // When no cell part is near, point 1 keeps its earlier anchor, and that older cell is then the
    // one a non-stretching second point is tied to.
    if (const std::optional<geometry::GridCell> first = geometry::nearestCellPart(grid, x1, y1)) {
        anchorPoint(grid, *first, x1, y1, reference, 0);
    }
    // Has to follow the anchoring of point 1, because a non-stretching object reads that cell back
    // from the reference. The result is empty only for a stretching object whose second corner has
    // no cell part near it.
    const std::optional<geometry::GridCell> second =
        stretchesWithCells(object) ? geometry::nearestCellPart(grid, x2, y2) : anchorCell(reference, 0);
    if (second) anchorPoint(grid, *second, x2, y2, reference, 1);
}

void anchorAllObjects(const geometry::GridGeometry& grid, const DrawingObjects& objects,
                      std::vector<GridReference>& references) {
    const size_t count = std::min(objects.size(), references.size());
    std::map<int32_t, std::optional<geometry::GridCell>> groupCells;
    // Cells for all groups are settled before any object is anchored, so every member shares one.
    // Members with corners (40,30)-(60,50) and (10,45)-(20,70) are tied to the cell part nearest
    // (10,30), a point that lies in neither.
    for (const auto& [group, box] : groupBounds(objects, count)) {
        groupCells[group] = geometry::nearestCellPart(grid, box.minX, box.minY);
    }
    for (size_t i = 1; i < count; ++i) {
        const DrawingObjectShort& object = objects[i];
        // The group container also takes this branch, because its group is -1, and is anchored as
        // a single object. Members of a group for which no cell was found keep their old anchors.
        if (object.group <= 0) {
            anchorObject(grid, object, references[i]);
        } else if (const std::optional<geometry::GridCell>& cell = groupCells[object.group]) {
            anchorBothPoints(grid, *cell, object, references[i]);
        }
    }
}

void anchorObjectsWhere(int32_t pane, const std::function<bool(const DrawingObjectShort&)>& select) {
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    const std::optional<geometry::GridGeometry> grid = geometry::paneGridGeometry(pane);
    if (!grid) return;
    const size_t count = std::min(layer.objects.size(), layer.gridReferences.size());
    for (size_t i = 1; i < count; ++i) {
        // Group members picked by the test are anchored one by one here, without the common cell
        // that anchorAllObjects gives them.
        if (select(layer.objects[i])) anchorObject(*grid, layer.objects[i], layer.gridReferences[i]);
    }
}

void setDrawingObjectGridReferenceValuesByObjectNum(int32_t pane, int32_t n) {
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    const DrawingObjectShort* object = recordAt(layer.objects, n);
    GridReference* reference = recordAt(layer.gridReferences, n);
    const std::optional<geometry::GridGeometry> grid = geometry::paneGridGeometry(pane);
    // Record 0 passes the table lookups, so the check on n is what keeps it from being anchored.
    if (object && reference && grid && n > 0) anchorObject(*grid, *object, *reference);
}

// Runs opposite to setAllDrawingObjectValuesFromGridReference: corners are the input and
// references the output. The corners must already belong to this pane's geometry, or the anchors
// would record positions measured against another one.
void setAllDrawingObjectGridReferenceValues(int32_t pane) {
    state::DrawingLayer& layer = state::textObjects().drawingLayer;
    if (const std::optional<geometry::GridGeometry> grid = geometry::paneGridGeometry(pane)) {
        anchorAllObjects(*grid, layer.objects, layer.gridReferences);
    }
}

int32_t changeBitmapObjectSlots(DrawingObjects& objects, int32_t slot, int32_t newSlot) {
    int32_t changed = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        int16_t& shown = objects[i].values[kValueBitmapSlot];
        // The slot value counts only for bitmaps, so an equal number in another kind is left
        // alone. Exchanging two slots takes a spare number: changing 1 to 2 and then 2 to 1 would
        // leave every such object on slot 1.
        if (objects[i].kind != kObjectBitmap || shown != slot) continue;
        shown = static_cast<int16_t>(newSlot);
        ++changed;
    }
    return changed;
}

} // namespace tr10::model
