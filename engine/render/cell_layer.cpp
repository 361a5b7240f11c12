// The cell layer in four passes over the range, each rung by rung, column by
// column, side 0 before side 1: the cells' contents, the outlines of empty
// cells, the placeholders of absent lines, then the connecting lines, so
// that lines lie over the outlines and placeholders.

#include "engine/render/cell_layer.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/render/cell_highlight.h"
#include "engine/render/cell_labels.h"
#include "engine/render/cell_lines.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/render/symbol_pictures.h"
#include "engine/state/contact_locations.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/render_state.h"
#include "engine/state/rung_usage.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "engine/state/wire_tables.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace tr10::render {

using state::recordAt;

namespace {

using namespace platform::gdi;

int32_t screenColour(int32_t entry) { return schemeColour(kScreenScheme, entry); }

// Built once in drawCellLayer and read by the passes. The display and sizes members refer into the
// pane tables, and the range is already cut to the used part of the grid when run is set, so the
// passes need not cut it again.
struct Layer {
    Handle dc;
    int32_t pane;
    const DisplayStructure& display;
    const SymbolSizeStructure& sizes;
    PaneRect clip;
    CellRange range;
    int32_t horizontalScroll;
    int32_t verticalScroll;
    float zoom;
    int32_t powerState;
    bool run;
    bool wireColours;
};

// The cell is held by reference, so a PlacedCell is meant for the duration of one visit and not
// for keeping. The box already includes the scrolls.
struct PlacedCell {
    int32_t rung;
    int32_t side;
    int32_t column;
    const LadIndexCellShort& cell;
    PaneRect box;
};

// Both ends of the range are inclusive, so a default CellRange, whose last values are -1, visits
// nothing. Places for which the index has no cell are skipped. Nothing is clipped here, because
// the passes test different rectangles: the box for contents and outlines, the line's own box for
// lines.
template <class Visit>
void forEachCell(const Layer& layer, Visit visit) {
    const state::LadderIndex& index = state::ladderIndex();
    for (int32_t rung = layer.range.firstRung; rung <= layer.range.lastRung; ++rung) {
        for (int32_t column = layer.range.firstColumn; column <= layer.range.lastColumn; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* cell = index.cell(rung, side, column);
                if (!cell) continue;
                visit(PlacedCell{rung, side, column, *cell,
                                 geometry::symbolBox(layer.display, layer.sizes, rung, side, column,
                                                     layer.horizontalScroll, layer.verticalScroll)});
            }
        }
    }
}

bool boxVisible(const Layer& layer, const PlacedCell& at) { return geometry::rectanglesMeet(at.box, layer.clip); }

// A connecting line lies outside the symbol box, so it can meet the clip while the box does not.
// Testing the box instead would lose lines at the edge of a redrawn area.
bool lineVisible(const Layer& layer, const PlacedCell& at, geometry::CellEnd end) {
    return geometry::intersectRectShort(geometry::lineBox(layer.sizes, at.side, end, at.box, 0), layer.clip);
}

int32_t lineCode(const PlacedCell& at, geometry::CellEnd end) {
    return end == geometry::kLeftTopEnd ? at.cell.leftTopLine : at.cell.rightBottomLine;
}

// Null for a pointer of 0 or less, which is never looked up, so callers have to test the result
// before using it.
const LadSymbolShort* symbolOf(const LadIndexCellShort& cell) {
    return cell.symbolPointer > 0 ? recordAt(state::symbols(), cell.symbolPointer) : nullptr;
}

// The colour of a wire while running: the flow at its left/top end, else at
// its right/bottom end, else the colour of a wire without power.
int32_t runningWireColour(const PlacedCell& at) {
    const CellFlowWords flow = powerView().cellFlowWords(at.rung, at.side, at.column);
    // The order decides: when both ends have a colour the left/top one wins. A colour of 0 counts
    // as none, so with 0 at the left/top and 255 at the right/bottom the wire is drawn in 255.
    for (size_t end : {kLeftTopFlow, kRightBottomFlow}) {
        const int32_t colour = flowColour(flow[end], kScreenScheme);
        if (colour != 0) return colour;
    }
    return screenColour(kWireEntry);
}

// A line of the edit look: in its wire style while wire colours are shown.
int32_t editingLineColour(const Layer& layer, int32_t styleIndex) {
    return layer.wireColours ? wireStyleColour(styleIndex, kScreenScheme) : screenColour(kWireEntry);
}

void drawWireCell(const Layer& layer, const PlacedCell& at) {
    int32_t colour = 0;
    int32_t style = PS_SOLID;
    if (layer.run) {
        colour = runningWireColour(at);
    } else {
        const int32_t dashes = at.cell.lineStyleBits;
        // The wire is drawn as one line across the box, so a dotted bit at either end makes all of
        // it dotted.
        const bool dotted = hasBit(dashes, kLeftTopLineDottedBit) || hasBit(dashes, kRightBottomLineDottedBit);
        style = dotted ? PS_DOT : PS_SOLID;
        // Being disabled outranks the wire style, so a disabled wire keeps its own colour even
        // while wire colours are shown. The running look takes neither this colour nor the dots.
        if (at.cell.enabled == 0) {
            colour = screenColour(kDisabledWireEntry);
        } else {
            // Entry 4 is also the one connectingLineColour uses for the left/top line, so the wire
            // matches the line that joins it there. Entries 0 to 3 belong to the corner stubs.
            colour = editingLineColour(layer, at.cell.wireStyles[4]);
        }
    }
    drawCellWire(layer.dc, layer.sizes, at.side, at.box, colour, style);
}

// A power point becomes a one-pixel rectangle in its flow colour in place of its picture. This
// test comes first because it needs no symbol record; other cells without a record draw nothing.
void drawRunningCell(const Layer& layer, const PlacedCell& at, const LadSymbolShort* symbol) {
    if (at.cell.symbolPointer == kCellPowerPoint) {
        drawBox(layer.dc, BoxShape::Rectangle, at.box.left, at.box.top, at.box.right, at.box.bottom, 0, 0,
                {PS_SOLID, 1, runningWireColour(at)}, {});
        return;
    }
    if (symbol) drawCellSymbol(layer.dc, at.rung, at.side, at.column, at.box, kDisplayRun, false, layer.zoom);
}

// Covers the whole box, edge and inside in the same colour, so it has to run before the picture
// and the labels.
void fillHighlight(const Layer& layer, const PlacedCell& at, int32_t group, int32_t cellValue, int32_t classType,
                   int32_t entry) {
    const HighlightGroup* record = highlightGroup(group);
    // A group whose pointer is 0 highlights nothing, even in a cell whose own assignment is 0.
    if (!record || record->groupPointer == 0) return;
    if (!isCellHighlighted(record->groupPointer, record->groupType, cellValue, classType)) return;
    const int32_t colour = screenColour(entry);
    drawBox(layer.dc, BoxShape::Rectangle, at.box.left, at.box.top, at.box.right, at.box.bottom, 0, 0,
            {PS_SOLID, 1, colour}, {FillRequest::Kind::Solid, colour});
}

// Group-number labels take one of three colour pairs by the symbol's class
// type: 2, 3, 4 and 18; 5; any other.
LabelColours groupLabelColours(int32_t classType) {
    // The three pairs lie in consecutive scheme entries, with text and background moving by the
    // same offset of 0, 1 or 2. Reordering those entries would mix up the pairs.
    switch (classType) {
    case 2:
    case 3:
    case 4:
    case 18: return {screenColour(kGroupLabelTextEntry), screenColour(kGroupLabelBackgroundEntry)};
    case 5: return {screenColour(kGroupLabelTextEntry + 1), screenColour(kGroupLabelBackgroundEntry + 1)};
    default: return {screenColour(kGroupLabelTextEntry + 2), screenColour(kGroupLabelBackgroundEntry + 2)};
    }
}

// The group-number labels' font, made once for the whole layer.
class LabelFont {
public:
    // The font is owned by this object and deleted with it, while the device context is only
    // borrowed and must stay valid as long as labels are drawn.
    LabelFont(Handle dc, float zoom) : m_dc(dc), m_font(createGroupLabelFont(zoom)) {}
    ~LabelFont() { deleteObject(m_font); }
    // A copy would delete the same font a second time.
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    void draw(const PaneRect& box, int32_t number, LabelCorner corner, const LabelColours& colours,
              float zoom) const {
        // The earlier font is put back after each label, so this one is no longer selected when
        // the destructor deletes it; GDI objects must not be deleted while selected. A result of 0
        // means nothing was replaced, so there is nothing to put back.
        const Handle previous = selectObject(m_dc, m_font);
        drawGroupLabel(m_dc, box, std::to_string(number), corner, colours, zoom);
        if (previous != 0) selectObject(m_dc, previous);
    }

private:
    Handle m_dc;
    Handle m_font;
};

// Works from back to front: fills, picture, labels. Each fill covers the whole box, so when
// several groups match, the last of 0, 1 and 2 is the one seen. Groups 0 and 1 are compared with
// the first assignment, group 2 with the second.
void drawEditedCell(const Layer& layer, const PlacedCell& at, const LadSymbolShort& symbol, const LabelFont& font) {
    const LadIndexCellShort& cell = at.cell;
    fillHighlight(layer, at, 0, cell.assignmentPointer, symbol.classType, kHighlightGroup0Entry);
    fillHighlight(layer, at, 1, cell.assignmentPointer, symbol.classType, kHighlightGroups12Entry);
    fillHighlight(layer, at, 2, cell.secondAssignmentPointer, symbol.classType, kHighlightGroups12Entry);
    drawCellSymbol(layer.dc, at.rung, at.side, at.column, at.box, kDisplayEdit, false, layer.zoom);
    if (cell.assignmentPointer != 0) {
        // The first assignment can be negative, and its label shows only the size of the number:
        // -12 is drawn as "12". The highlight test above still receives the signed value.
        font.draw(at.box, std::abs(cell.assignmentPointer), LabelCorner::TopRight,
                  groupLabelColours(symbol.classType), layer.zoom);
    }
    if (cell.secondAssignmentPointer != 0) {
        font.draw(at.box, cell.secondAssignmentPointer, LabelCorner::TopLeft,
                  {screenColour(kSwitchGroupLabelTextEntry), screenColour(kSwitchGroupLabelBackgroundEntry)},
                  layer.zoom);
    }
    if (cell.symbolPointer == kCellPowerPoint) {
        drawPowerPointId(layer.dc, at.box, at.rung, at.side, at.column, layer.zoom);
    }
}

// Pass 1: stubs, then by kind of cell its wire, picture and labels.
void drawCellContents(const Layer& layer, const PlacedCell& at, const LabelFont& font) {
    const LadIndexCellShort& cell = at.cell;
    // Stubs come before the test for an empty cell because an empty cell can have them too. The
    // look asks for standard colour 0, an extension of one pixel and screen colours.
    drawCornerStubs(layer.dc, layer.sizes, cell, at.rung, at.side, at.column, at.box,
                    StubLook{layer.powerState, 0, 1, false});
    if (cell.symbolPointer == kCellEmpty) return;
    const LadSymbolShort* symbol = symbolOf(cell);
    // While running, a cell of this class or of the contact-location class shows its text in place
    // of a picture. While editing, both fall through to drawEditedCell and are drawn as ordinary
    // symbols.
    if (layer.run && symbol && symbol->symbolClass == kRungNumberClass) {
        drawRungNumber(layer.dc, layer.pane, at.box, geometry::roundHalfEven(cell.property2), false);
        return;
    }
    if (layer.run && symbol && symbol->symbolClass == kContactLocationClass) {
        // A property1 of 0 or less names no list. The cell is then left without list or picture,
        // since the return below applies either way.
        if (cell.property1 > 0) drawContactLocationList(layer.dc, layer.pane, at.box, cell.property1, false);
        return;
    }
    // Wires are sorted out first, so the later branches see only symbol cells. The running branch
    // accepts a null symbol because a power point needs none; the editing branch requires the
    // record.
    if (cell.symbolPointer == kCellWire) {
        drawWireCell(layer, at);
    } else if (cell.symbolPointer > 0 && layer.run) {
        drawRunningCell(layer, at, symbol);
    } else if (symbol) {
        drawEditedCell(layer, at, *symbol, font);
    }
}

// The pen and brush are selected once for the whole pass, since drawEmptySymbolBox uses whatever
// is selected. The null brush leaves the inside of the box unpainted, so what is already drawn
// there stays visible.
void outlineEmptyCells(const Layer& layer) {
    ScopedSelection pen(layer.dc, createPen(PS_SOLID, 1, static_cast<ColorRef>(screenColour(kEmptyCellOutlineEntry))));
    // A stock object is not deleted after use; the earlier brush just has to be selected again at
    // the end.
    const Handle previousBrush = selectObject(layer.dc, getStockObject(StockObject::NullBrush));
    forEachCell(layer, [&](const PlacedCell& at) {
        if (at.cell.symbolPointer == kCellEmpty && boxVisible(layer, at)) drawEmptySymbolBox(layer.dc, at.box);
    });
    if (previousBrush != 0) selectObject(layer.dc, previousBrush);
}

void drawAbsentLinePlaceholders(const Layer& layer) {
    ScopedSelection pen(layer.dc,
                        createPen(PS_DOT, 0, static_cast<ColorRef>(screenColour(kAbsentLinePlaceholderEntry))));
    forEachCell(layer, [&](const PlacedCell& at) {
        for (geometry::CellEnd end : {geometry::kLeftTopEnd, geometry::kRightBottomEnd}) {
            const int32_t code = lineCode(at, end);
            // A line that is present is left to drawConnectingLines, and an end marked as stub
            // only gets no placeholder at all.
            if (hasBit(code, kLinePresentBit) || hasBit(code, kStubOnlyBit) || !lineVisible(layer, at, end)) continue;
            // The colour kSelectedPen makes the routine use the dotted pen selected above, in
            // which case the pen style argument is not read. The shortened bit still counts, so
            // the placeholder has the length the line would have.
            drawConnectingLine(layer.dc, layer.sizes, at.side, end, at.box, kSelectedPen,
                               hasBit(code, kLineShortenedBit), kSelectedPen);
        }
    });
}

// While running, each end goes by its own flow and does not fall back on the other end as
// runningWireColour does, so the two lines of one cell can differ in colour.
int32_t connectingLineColour(const Layer& layer, const PlacedCell& at, geometry::CellEnd end) {
    if (layer.run) {
        const CellFlowWords flow = powerView().cellFlowWords(at.rung, at.side, at.column);
        const int32_t colour =
            flowColour(flow[end == geometry::kLeftTopEnd ? kLeftTopFlow : kRightBottomFlow], kScreenScheme);
        return colour != 0 ? colour : screenColour(kWireEntry);
    }
    return editingLineColour(layer, at.cell.wireStyles[end == geometry::kLeftTopEnd ? 4 : 5]);
}

// Visits cells of every kind, including the kCellMultiCellSymbol ones that the first pass leaves
// out, so their lines are still drawn.
void drawConnectingLines(const Layer& layer) {
    forEachCell(layer, [&](const PlacedCell& at) {
        for (geometry::CellEnd end : {geometry::kLeftTopEnd, geometry::kRightBottomEnd}) {
            const int32_t code = lineCode(at, end);
            if (!hasBit(code, kLinePresentBit) || !lineVisible(layer, at, end)) continue;
            const int32_t dashBit = end == geometry::kLeftTopEnd ? kLeftTopLineDottedBit : kRightBottomLineDottedBit;
            const bool dotted = !layer.run && hasBit(at.cell.lineStyleBits, dashBit);
            drawConnectingLine(layer.dc, layer.sizes, at.side, end, at.box, connectingLineColour(layer, at, end),
                               hasBit(code, kLineShortenedBit), dotted ? PS_DOT : PS_SOLID);
        }
    });
}

} // namespace

// Only the last rung and column are cut. Rungs 5 to 20 with a last used rung of 12 become 5 to 12;
// with a last used rung of 3 they become 5 to 3, which forEachCell treats as empty. Without a
// usage record the range is returned unchanged.
CellRange usedPartOf(CellRange range) {
    const state::RungUsage* used = recordAt(state::rungUsage(), 0);
    if (!used) return range;
    range.lastRung = std::min<int32_t>(range.lastRung, used->last[0]);
    range.lastColumn = std::min<int32_t>(range.lastColumn, used->last[1]);
    return range;
}

void drawContactLocationList(Handle deviceContext, int32_t pane, const PaneRect& box, float listNumber, bool print) {
    const int32_t index = geometry::roundHalfEven(listNumber);
    const ContactLocationRect* area = recordAt(state::contactLocationRects(), index);
    const std::string* text = recordAt(state::contactLocationTexts(), index);
    if (!area || !text) return;
    // The right and bottom of the area are offsets from the box's top-left corner, each with one
    // pixel added: a box at left 100 and an area right of 59 give a list ending at 160. The cell's
    // own width and height play no part.
    const PaneRect list{box.left, box.top, box.left + area->right + 1, box.top + area->bottom + 1};
    drawCellReferenceList(deviceContext, pane, list, *text, print);
}

void drawCellLayer(Handle deviceContext, int32_t pane, const PaneRect& clip, CellRange range,
                   int32_t horizontalScroll, int32_t verticalScroll, float zoom) {
    // The pane number is used below as an index into the pane tables, so it has to be checked
    // first.
    if (!geometry::isPaneOrReference(pane)) return;
    auto& panes = state::panes();
    // Read once, so that the passes agree on running or editing even if the switch changes during
    // the drawing.
    const int32_t powerState = powerView().powerSwitchState();
    const bool run = isRunLook(powerState);
    const Layer layer{deviceContext,
                      pane,
                      panes.displays[static_cast<size_t>(pane)],
                      panes.symbolSizes[static_cast<size_t>(pane)],
                      clip,
                      run ? usedPartOf(range) : range,
                      horizontalScroll,
                      verticalScroll,
                      zoom,
                      powerState,
                      run,
                      state::wireColoursShown() != 0};
    const LabelFont font(deviceContext, zoom);
    forEachCell(layer, [&](const PlacedCell& at) {
        // Cells marked kCellMultiCellSymbol are passed over completely here, stubs included.
        if (at.cell.symbolPointer != kCellMultiCellSymbol && boxVisible(layer, at)) drawCellContents(layer, at, font);
    });
    if (!run && state::rendering().outlines != 0) {
        outlineEmptyCells(layer);
        drawAbsentLinePlaceholders(layer);
    }
    drawConnectingLines(layer);
}

} // namespace tr10::render
