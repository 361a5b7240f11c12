// Multi-cell symbols drawn object by object with the drawing-object layer's
// DRAWOBJECT and the cell texts' layout of text boxes.

#include "engine/render/multi_cell_drawing.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/model/record_forms.h"
#include "engine/model/text_tables.h"
#include "engine/render/cell_texts.h"
#include "engine/render/object_drawing.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/state/colour_tables.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/pane_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "platform/gdi/text.h"
#include "tr10/constants.h"

#include <algorithm>

namespace tr10::render {

using state::recordAt;
using state::upperBoundOf;

namespace {

// Draws each symbol's body objects first and then the picture items held by the cells of its
// block. Both go through drawMultiCellSymbolObject, which checks the numbers, places the stored
// record for the pane, copies it to the long form, tests look and clip, and draws a text box or a
// shape. An item differs from the body in its view offsets, moved to its cell, and in a flow
// colour found once for that cell. Recolouring touches only the long copy.
constexpr int32_t kBackgroundStandardColour = 7;  // drawn as the scheme's background
constexpr int32_t kRightBottomEndSelector = 1;

using platform::gdi::saturated;

// A negative offset moves the value up, which is how the clip boxes gain a pixel: shifted(19, -1)
// is 20.
int32_t shifted(int32_t value, int64_t offset) { return saturated(value - offset); }

int32_t schemeRowOf(const MultiCellView& view) { return view.print ? kPageScheme : kScreenScheme; }

int32_t lookBit(const MultiCellView& view, int32_t powerState) {
    // Printing takes precedence over the power state. The result is a single bit to be tested
    // against the object's lookFlags.
    const int32_t look = view.print ? kDisplayPrint : isEditLook(powerState) ? kDisplayEdit : kDisplayRun;
    return 1 << look;
}

// The rectangle the clip test takes: right and bottom outside; a line's
// corners put in order and grown by a pixel on every side.
PaneRect clipTestBox(const DrawingObject& object, const MultiCellView& view) {
    const int32_t* v = object.values;
    const int32_t x1 = shifted(v[kX1], view.horizontalOffset), x2 = shifted(v[kX2], view.horizontalOffset);
    const int32_t y1 = shifted(v[kY1], view.verticalOffset), y2 = shifted(v[kY2], view.verticalOffset);
    if (object.kind == kObjectLine) {
        return {shifted(std::min(x1, x2), 1), shifted(std::min(y1, y2), 1), shifted(std::max(x1, x2), -1),
                shifted(std::max(y1, y2), -1)};
    }
    // The stored corners belong to the object, so one is added to reach the outside edge: x2 = 30
    // becomes 31.
    return {x1, y1, shifted(x2, -1), shifted(y2, -1)};
}

// A text box: its frame in entry 53 while editing with outlines shown when
// it can be edited, then its text laid out in the format-text window.
void drawTextBox(Handle deviceContext, const MultiCellView& view, DrawingObject& object, float zoom) {
    const int32_t row = schemeRowOf(view);
    const bool framed = isEditLook(powerView().powerSwitchState()) && view.outlines && object.values[kLineWidth] != 0;
    int32_t textColour = schemeColour(row, objectColourEntry(object.color1));
    if (framed) {
        // A framed box also gives its text the outline's colour in place of the object's own.
        textColour = schemeColour(row, kTextBoxOutlineEntry);
        DrawingObject frame = object;
        frame.color1 = textColour;
        // The foreground is already a final colour, hence the raw flag. The zoom is 1 because the
        // points have been placed for the pane before this call.
        drawObject(deviceContext, frame, {view.horizontalOffset, view.verticalOffset, 1.0f, true, false, row, 1});
    }
    const int32_t* v = object.values;
    const std::string& text = model::textEntry(model::textTable(model::TextTable::MultiCellSymbol), v[kY4]);
    const PaneRect box{shifted(v[kX1], view.horizontalOffset), shifted(v[kY1], view.verticalOffset),
                       shifted(v[kX2], view.horizontalOffset), shifted(v[kY2], view.verticalOffset)};
    const std::string& face = model::textEntry(model::textTable(model::TextTable::Font), v[kX3]);
    // Points become whole pixels first, and the zoomed size is then rounded half to even: 9 points
    // are 12 pixels, and at zoom 0.875 the 10.5 becomes 10.
    const auto pixels = static_cast<long double>(platform::gdi::mulDiv(v[kY3], 96, 72));
    // The line height scales with the zoom, as the font and the box do.
    drawBoxText(deviceContext, box,
                {text, face, geometry::roundHalfEven(pixels * zoom), v[kX4], geometry::zoomed(zoom, v[kLineStyle]),
                 textColour});
}

// Any other kind: standard colour 7 drawn as the background, a flow-flagged
// normal object in the colour of its power.
void drawShape(Handle deviceContext, const MultiCellView& view, DrawingObject& object, ObjectFlow flow) {
    // Objects in any other status are not drawn at all.
    if (object.status != kObjectNormal && object.status != kObjectSelectedWithHandles) return;
    const int32_t row = schemeRowOf(view);
    // Null when the colour table has no such entry; the background replacement is then skipped for
    // both colours.
    const int32_t* background = recordAt(state::colours().standardColours, kBackgroundStandardColour);
    ObjectLook look{view.horizontalOffset, view.verticalOffset, 1.0f, false, false, row, 1};
    // The match is by colour value, so any object colour equal to the table's entry is replaced.
    // The raw flag goes with it, because the new value is a scheme colour that must not be mapped
    // again.
    if (background && object.color1 == *background) {
        object.color1 = schemeColour(row, kBackgroundEntry);
        look.rawFore = true;
    }
    if (background && object.color2 == *background) {
        object.color2 = schemeColour(row, kBackgroundEntry);
        look.rawFill = true;
    }
    // Comes last so that power wins over the background replacement. A negative colour means no
    // flow, a selected object keeps its own colour, and the fill is never changed by flow.
    if (object.status == kObjectNormal && flow.flag && flow.colour >= 0) {
        object.color1 = flow.colour;
        look.rawFore = true;
    }
    drawObject(deviceContext, object, look);
}

// The objects of a range that exist in the object table.
struct ObjectSpan {
    // Both ends are included; the span is empty when last is below first.
    int32_t first;
    int32_t last;
};

ObjectSpan existingObjects(const MultiCellObjectRange& range) {
    // The objects and their info are read by the same number, so the end is held to the shorter
    // table: a range of 5 to 12 with tables ending at 9 and 10 gives 5 to 9.
    const int32_t last =
        std::min({range.last, upperBoundOf(state::multiCellObjects()), upperBoundOf(state::multiCellObjectInfo())});
    // Record 0 is never taken, so a range of 0 to 0 becomes 1 to 0 and the loops over it do not
    // run.
    return {std::max(range.first, 1), last};
}

// The flow reference of a picture item's cell: rung offset, side, column
// offset and end selector, kept in the cell's wire-id and terminal-id fields.
int32_t itemFlowColour(const MultiCellSymbol& symbol, const LadIndexCellShort& cell, int32_t item, bool print) {
    // -1 tells drawShape to leave the object's own colour.
    if (isEditLook(powerView().powerSwitchState())) return -1;
    const ObjectSpan span = existingObjects(symbol.objectRanges[static_cast<size_t>(item)]);
    const auto& info = state::multiCellObjectInfo();
    bool flagged = false;
    // One flagged object is enough to make the power lookup worthwhile, so the search stops at the
    // first.
    for (int32_t n = span.first; n <= span.last && !flagged; ++n) {
        flagged = info[static_cast<size_t>(n)].flowColorFlag != 0;
    }
    if (!flagged) return -1;
    const int32_t side = cell.rightBottomWireIdText;
    // Side 0 refers one rung further down: with firstRung 4 and offset 2 it gives rung 7, while
    // side 1 gives 6. The sums are made in 64 bits so that the range test below sees their true
    // values before they are narrowed.
    const int64_t rung = int64_t{symbol.firstRung} + cell.leftTopWireIdText + (side == 0 ? 1 : 0);
    const int64_t column = int64_t{symbol.firstColumn} + cell.leftTopTerminalIdText;
    const geometry::GridSize grid = geometry::diagramGridSize();
    // A reference that leaves the grid must not reach the power lookup. The 0 returned is a colour
    // and not the "no flow" value, so flagged objects are drawn in it.
    if (rung < 1 || rung > grid.rungs || column < 1 || column > grid.columns) return 0;
    const CellFlowWords words =
        powerView().cellFlowWords(static_cast<int32_t>(rung), side, static_cast<int32_t>(column));
    // Selector 1 takes the right or bottom end of the cell; any other value takes the left or top
    // end.
    const size_t end = cell.rightBottomTerminalIdText == kRightBottomEndSelector ? kRightBottomFlow : kLeftTopFlow;
    return flowColour(words[end], print ? kPageScheme : kScreenScheme);
}

void drawPictureItems(Handle deviceContext, const MultiCellView& view, int32_t symbolNumber, float zoom) {
    const MultiCellSymbol& symbol = state::multiCellSymbols()[static_cast<size_t>(symbolNumber)];
    const DisplayStructure* display = recordAt(state::panes().displays, view.pane);
    const SymbolSizeStructure* sizes = recordAt(state::panes().symbolSizes, view.pane);
    if (!display || !sizes) return;
    // A block that leaves the grid is damage: its items are not drawn.
    if (!model::isBlockInGrid(symbol, state::settings().diagramSize)) return;
    model::walkBlock(model::blockOf(symbol), [&](int32_t rung, int32_t side, int32_t column) {
        const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
        // Only cells of the block hold picture items; elsewhere the field means something else.
        if (!cell || cell->symbolPointer != kCellMultiCellSymbol) return true;
        // The item number is also the index into objectRanges, so it is checked on both sides
        // before use. Returning true for a cell without an item lets the walk go on to the next
        // cell.
        const int32_t item = cell->testPointPointers[0];
        if (item < 1 || item > kLastPictureItem) return true;
        // Item objects are placed from the origin of the cell's symbol box.
        const long double left = geometry::symbolLeft(*display, *sizes, column, side);
        const long double top = geometry::symbolTop(*display, *sizes, rung, side);
        MultiCellView atCell = view;
        // Lowering the offset moves the item right by the same amount. With offset 20, property1 5
        // and a cell at 300 it becomes 20 - 305 = -285, so an item point at 10 is drawn at 295.
        // The sum is rounded once, not term by term.
        atCell.horizontalOffset = shifted(view.horizontalOffset, geometry::roundHalfEven(cell->property1 + left));
        atCell.verticalOffset = shifted(view.verticalOffset, geometry::roundHalfEven(cell->property2 + top));
        // The flow reference belongs to the cell, so one colour serves all objects of the item;
        // the flag read in the loop decides which of them take it.
        const int32_t colour = itemFlowColour(symbol, *cell, item, view.print);
        const ObjectSpan span = existingObjects(symbol.objectRanges[static_cast<size_t>(item)]);
        for (int32_t n = span.first; n <= span.last; ++n) {
            const bool flag = state::multiCellObjectInfo()[static_cast<size_t>(n)].flowColorFlag != 0;
            drawMultiCellSymbolObject(deviceContext, atCell, symbolNumber, n, true, {colour, flag}, zoom);
        }
        return true;
    });
}

} // namespace

int32_t drawMultiCellSymbols(Handle deviceContext, const MultiCellView& view) {
    const float* zoom = recordAt(state::panes().zooms, view.pane);
    // The zoom pointer is tested here because the loop dereferences it for every object.
    if (!geometry::isPaneOrReference(view.pane) || !zoom) return 0;
    for (int32_t s = 1; s <= upperBoundOf(state::multiCellSymbols()); ++s) {
        const MultiCellSymbol& symbol = state::multiCellSymbols()[static_cast<size_t>(s)];
        const ObjectSpan body = existingObjects(symbol.objectRanges[kBodyRange]);
        for (int32_t n = body.first; n <= body.last; ++n) {
            drawMultiCellSymbolObject(deviceContext, view, s, n, false, {}, *zoom);
        }
        // Items follow the body of their own symbol, so they lie over it, and the next symbol is
        // drawn over both.
        drawPictureItems(deviceContext, view, s, *zoom);
    }
    return 0;
}

void drawMultiCellSymbolObject(Handle deviceContext, const MultiCellView& view, int32_t symbol, int32_t object,
                               bool item, ObjectFlow flow, float zoom) {
    // Both tables are checked, not just the objects, since the info record is needed under the
    // same number.
    const bool exists = geometry::isPaneOrReference(view.pane) && symbol >= 1 &&
                        symbol <= upperBoundOf(state::multiCellSymbols()) && object >= 1 &&
                        object <= upperBoundOf(state::multiCellObjects()) &&
                        object <= upperBoundOf(state::multiCellObjectInfo());
    if (!exists) return;
    // Writes the points into the shared table record, so it must come before the copy below. An
    // item used by several cells is placed afresh for each drawing.
    model::setMultiCellSymbolObjectValues(view.pane, symbol, object, item);
    DrawingObject drawn{};
    // The drawing functions take this copy by reference and may recolour it; the stored object
    // keeps its colours.
    model::shortToLong(state::multiCellObjects()[static_cast<size_t>(object)], drawn);
    // An object whose flags lack the bit of the current look is left out, though its record has
    // been placed by then.
    if ((drawn.lookFlags & lookBit(view, powerView().powerSwitchState())) == 0) return;
    if (!geometry::rectanglesMeet(clipTestBox(drawn, view), view.clip)) return;
    if (drawn.kind == kObjectTextBox) {
        drawTextBox(deviceContext, view, drawn, zoom);
    } else {
        drawShape(deviceContext, view, drawn, flow);
    }
}

} // namespace tr10::render
