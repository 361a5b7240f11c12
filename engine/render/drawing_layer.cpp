// Drawing-layer upkeep: invalid objects, blank texts and placing objects from
// their grid references.

#include "engine/render/drawing_layer.h"

#include "engine/model/drawing_objects.h"
#include "engine/model/state.h"
#include "engine/model/text_tables.h"
#include "engine/render/cell_boxes.h"
#include "engine/render/geometry.h"
#include "tr10/constants.h"
#include "tr10/drawing_objects.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace tr10::render {
namespace {

using model::DrawingObjects;
using model::Texts;

// Keeps record 0 and every record whose object passes; a table shorter than
// the objects keeps what it has.
template <class Record, class Keep>
void keepRecords(std::vector<Record>& table, const DrawingObjects& objects, Keep keep) {
    // The survivors go into a separate vector because the table may be the very vector that
    // objects refers to; the test then still reads unshifted records until the loop is done.
    std::vector<Record> kept;
    for (size_t i = 0; i < table.size(); ++i) {
        // Survivors close up and so get new indexes: with kinds 5, 0, 3 at 1 to 3, the records
        // from 1 and 3 end up at 1 and 2.
        if (i == 0 || i >= objects.size() || keep(objects[i])) kept.push_back(table[i]);
    }
    table = std::move(kept);
}

bool isInvalidText(const std::string& text) {
    // The whole text has to equal one of these, so a line break within other text does not count.
    // The NUL needs its explicit length, since a view made from the bare literal would be empty.
    static constexpr std::array<std::string_view, 4> kLineBreaksAndNul{"\r", "\n", "\r\n", std::string_view("\0", 1)};
    return model::trimBlanks(text).empty() ||
           std::find(kLineBreaksAndNul.begin(), kLineBreaksAndNul.end(), text) != kLineBreaksAndNul.end();
}

int16_t heldTo16Bits(int32_t value) {
    // Holds the value at the limit instead of letting the cast wrap: 40000 becomes 32767, not
    // -25536.
    return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Borrows the pane's records by reference, so it must not outlive them.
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
    const long double left = symbolLeft(pane.display, pane.sizes, reference.columns[k], reference.sides[k]);
    const long double top = symbolTop(pane.display, pane.sizes, reference.rungs[k], reference.sides[k]);
    const long double zoom = pane.zoom;
    // The offset is stored unzoomed while the cell's edge is in pane pixels, so only the offset is
    // multiplied. Rounding happens once, on the sum: zoom 1.5, offset 3 and edge 100 give 104.5,
    // which goes to the even 104.
    return {heldTo16Bits(roundHalfEven(zoom * reference.xOffsets[k] + left)),
            heldTo16Bits(roundHalfEven(zoom * reference.yOffsets[k] + top))};
}

void placeObject(const PanePlacement& pane, const GridReference& reference, DrawingObjectShort& object) {
    const Point16 first = anchoredPoint(pane, reference, 0);
    Point16 second = anchoredPoint(pane, reference, 1);
    // Kinds above the line need their second point to the right of and below the first, so a
    // collapsed or reversed extent becomes one pixel: x 50 and 20 turn into 50 and 51. A line may
    // run in any direction and keeps its points.
    if (object.kind > kObjectLine) {
        if (first.x >= second.x) second.x = heldTo16Bits(first.x + 1);
        if (first.y >= second.y) second.y = heldTo16Bits(first.y + 1);
    }
    object.values[kValueX1] = first.x;
    object.values[kValueY1] = first.y;
    object.values[kValueX2] = second.x;
    object.values[kValueY2] = second.y;
}

} // namespace

void removeInvalidDrawingObjects() {
    model::DrawingLayer& layer = model::engineState().textObjects.drawingLayer;
    const auto hasKind = [](const DrawingObjectShort& object) { return object.kind != 0; };
    // The references are filtered first, while the objects still have their old indexes. Once the
    // objects have closed up, the kinds would no longer match the references, and the wrong ones
    // would be dropped.
    keepRecords(layer.gridReferences, layer.objects, hasKind);
    keepRecords(layer.objects, layer.objects, hasKind);
}

bool deleteObjectText(DrawingObjects& objects, Texts& texts, int32_t n) {
    DrawingObjectShort* owner = model::recordAt(objects, n);
    if (owner == nullptr) return false;
    const int32_t removed = owner->values[kValueText];
    // When the table refuses the deletion, no object has been changed yet.
    if (model::deleteTextElement(texts, removed) == 0) return false;
    owner->values[kValueText] = 0;
    for (size_t i = 1; i < objects.size(); ++i) {
        int16_t& text = objects[i].values[kValueText];
        // Deleting an entry moves the later ones down by one, so text boxes pointing past it must
        // follow: after text 2 goes, 3 becomes 2 and 4 becomes 3. In other kinds this value is
        // left alone.
        if (objects[i].kind == kObjectTextBox && text > removed) --text;
    }
    return true;
}

int32_t removeInvalidDrawingTexts(int32_t set) {
    DrawingObjects* objects = model::drawingObjectSet(set).objects;
    Texts* texts = model::drawingTextTable(set);
    if (objects == nullptr || texts == nullptr) return 0;
    int32_t removed = 0;
    for (size_t i = 1; i < objects->size(); ++i) {
        const DrawingObjectShort& object = (*objects)[i];
        // Read afresh for each object, because an earlier deletion in this loop may have
        // renumbered it. The objects themselves stay in place, so walking forward skips none.
        const int32_t text = object.values[kValueText];
        // An index of 0 or less means no text, and is ruled out before the entry is looked up.
        if (object.kind != kObjectTextBox || text <= 0 || !isInvalidText(model::textEntry(*texts, text))) continue;
        if (deleteObjectText(*objects, *texts, static_cast<int32_t>(i))) ++removed;
    }
    return removed;
}

void setAllDrawingObjectValuesFromGridReference(int32_t pane) {
    model::EngineState& state = model::engineState();
    const model::PaneTables& panes = state.panes;
    const DisplayStructure* display = model::recordAt(panes.displays, pane);
    const SymbolSizeStructure* sizes = model::recordAt(panes.symbolSizes, pane);
    const float* zoom = model::recordAt(panes.zooms, pane);
    // Checked before the pointers are followed; if a record is missing, the objects keep the
    // values they had.
    if (!isPaneOrReference(pane) || !display || !sizes || !zoom) return;
    const PanePlacement placement{*display, *sizes, *zoom};
    model::DrawingLayer& layer = state.textObjects.drawingLayer;
    // Objects beyond the last grid reference are not moved. The layer holds one set of positions,
    // so these are valid for the pane placed last.
    const size_t count = std::min(layer.objects.size(), layer.gridReferences.size());
    for (size_t i = 1; i < count; ++i) placeObject(placement, layer.gridReferences[i], layer.objects[i]);
}

} // namespace tr10::render
