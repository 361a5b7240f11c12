// The pane of a window, the cell part under the cursor and the outermost
// visible cells, over the boxes of the cells.

#include "engine/geometry/hot_areas.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/diagram_grid.h"
#include "engine/geometry/display_geometry.h"
#include "engine/geometry/grid_points.h"
#include "engine/state/crossover_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/power_point_cells.h"
#include "engine/state/render_state.h"
#include "engine/state/table_access.h"
#include "platform/user/input_state.h"
#include "platform/user/windows.h"
#include "tr10/constants.h"

#include <algorithm>
#include <optional>

namespace tr10::geometry {
namespace {

using state::recordAt;

// A wire cell is hot as a symbol only this far in from both edges across its wire.
constexpr int32_t kWireBandInset = 13;
// visibleEdgeCell passes 0 in place of this, so only the hit test gives the lines extra width.
constexpr int32_t kLineHitWidening = 2;

// Only the two edges across the wire move in: left 100 and right 140 of a vertical cell become 113
// and 127, while top and bottom stay. The inset is in pane pixels and does not follow the zoom,
// and a box of 26 pixels or less across its wire has no width left.
PaneRect wireBand(PaneRect box, int32_t side) {
    if (isVerticalSide(side)) {
        box.left += kWireBandInset;
        box.right -= kWireBandInset;
    } else {
        box.top += kWireBandInset;
        box.bottom -= kWireBandInset;
    }
    return box;
}

// The visible range of a pane, or nothing for another pane.
std::optional<DisplayStartStop> visibleRange(int32_t pane) {
    // An unknown pane stops here, so the callers can use paneGeometry and the per-pane tables once
    // they have a range.
    const bool known = isDiagramPane(pane) && hasPaneGeometry(pane);
    const DisplayStartStop* range = known ? recordAt(state::panes().visibleRanges, pane) : nullptr;
    return range ? std::optional(*range) : std::nullopt;
}

// What stays the same for all cells of one search. The geometry is held by reference, so the
// PaneGeometry must outlive this object; hotAreaAt keeps it as a local beside it.
struct CellLook {
    const PaneGeometry& pane;
    int32_t paneIndex;
    int32_t powerState;
    int32_t horizontalScroll;
    int32_t verticalScroll;
};

// A part code together with the box that was tested for it; hotAreaAt hands both on to its caller.
struct Candidate {
    int32_t code;
    PaneRect box;
};

// The text boxes of an edited cell: description (or wire number), then the
// two terminal ids, each when its text index is 0 or more.
std::optional<Candidate> textHit(const CellLook& look, const LadIndexCellShort& cell, int32_t rung, int32_t side,
                                 int32_t column, PaneRect& symbol, PaneRect& previousDescription, int32_t x,
                                 int32_t y) {
    if (cell.descriptionText >= 0) {
        int32_t code = kPartDescription;
        if (cell.symbolPointer == kCellWire) {
            // cellHit has narrowed a wire's box to its band, but the wire number is placed from
            // the full box. The parameter is a reference, so the terminal ids below and the lines
            // and crossover in cellHit then also start from the full box.
            symbol = symbolBox(look.pane.display, look.pane.sizes, rung, side, column, look.horizontalScroll,
                               look.verticalScroll);
            code = kPartWireNumber;
        }
        // The box of the last description is an input to the next one and is replaced even when
        // the point misses it, so the result depends on the order in which the cells are visited.
        previousDescription =
            cellDescriptionBox(textLayoutType(), look.pane.sizes, rung, side, column, symbol, previousDescription);
        if (holds(previousDescription, x, y)) return Candidate{code, previousDescription};
    }
    // Built only after the description step, because that step may have replaced the symbol box.
    const Candidate ids[] = {{kPartLeftTopTerminalId, identifierBox(look.pane.terminalIds, side, kLeftTopEnd, symbol)},
                             {kPartRightBottomTerminalId,
                              identifierBox(look.pane.terminalIds, side, kRightBottomEnd, symbol)}};
    const int16_t indexes[] = {cell.leftTopTerminalIdText, cell.rightBottomTerminalIdText};
    // The left/top id is tested first and wins where the two boxes overlap. A negative text index
    // means there is no id to hit, whatever its box.
    for (size_t end = 0; end < 2; ++end) {
        if (indexes[end] >= 0 && holds(ids[end].box, x, y)) return ids[end];
    }
    return std::nullopt;
}

// Tests the parts of one cell in a fixed order: symbol, texts, left/top line, right/bottom line,
// crossover. The first box holding the point decides, so changing the order changes the answer
// wherever boxes overlap.
std::optional<Candidate> cellHit(const CellLook& look, const LadIndexCellShort& cell, int32_t rung, int32_t side,
                                 int32_t column, PaneRect& previousDescription, int32_t x, int32_t y) {
    const bool wire = cell.symbolPointer == kCellWire;
    PaneRect symbol = symbolBox(look.pane.display, look.pane.sizes, rung, side, column, look.horizontalScroll,
                                look.verticalScroll);
    // A point beside the band is no symbol hit and goes on to the texts and lines below.
    if (wire) symbol = wireBand(symbol, side);
    if (holds(symbol, x, y)) {
        int32_t code = kPartSymbol;
        // A supply entry takes precedence over a secondary entry; the code changes, but the box
        // stays that of the symbol.
        if (state::supplyEntryInCell(rung, side, column) != 0) {
            code = kPartPowerPoint;
        } else if (state::secondaryEntryInCell(rung, side, column) != 0) {
            code = kPartTransformer;
        }
        return Candidate{code, symbol};
    }
    // In the other power states the symbol box is all that can be hit.
    if (look.powerState != kPowerOff && look.powerState != kPowerDisabled) return std::nullopt;
    if (isDiagramPane(look.paneIndex) && state::rendering().outlines != 0 && cell.symbolPointer != kCellEmpty) {
        // Even without a hit this call may have changed symbol and previousDescription, and the
        // line boxes below use the symbol it leaves.
        if (auto text = textHit(look, cell, rung, side, column, symbol, previousDescription, x, y)) return text;
    }
    const PaneRect leftTop = lineBox(look.pane.sizes, side, kLeftTopEnd, symbol, kLineHitWidening);
    if (holds(leftTop, x, y)) return Candidate{kPartLeftTopLine, leftTop};
    PaneRect rightBottom = lineBox(look.pane.sizes, side, kRightBottomEnd, symbol, kLineHitWidening);
    // The array is indexed without a check; visibleRange has already turned away panes that are
    // not diagram panes.
    const int32_t markSize = state::crossover().markBoxSize[look.paneIndex];
    const PaneRect mark = crossoverBox(look.pane.sizes, markSize, symbol);
    // The lines meeting at the right/bottom point are counted only for a
    // point that either box may hold: the hover asks of every shown cell.
    if (!holds(rightBottom, x, y) && !holds(mark, x, y)) return std::nullopt;
    const bool crossing = linesAtRightBottomPoint(rung, side, column) == kCrossingLines;
    // On a horizontal cell the line gives up half the mark's size at its right end to the
    // crossover: with a mark of 9 and a right edge at 200 the line ends at 196. On a vertical cell
    // the line keeps its full box and, being tested first, wins over the mark.
    if (!isVerticalSide(side) && crossing) rightBottom.right -= markSize / 2;
    if (holds(rightBottom, x, y)) return Candidate{kPartRightBottomLine, rightBottom};
    // The mark's box counts only where lines really cross; otherwise a point inside it hits
    // nothing here.
    if (crossing && holds(mark, x, y)) return Candidate{kPartCrossover, mark};
    return std::nullopt;
}

} // namespace

int32_t paneOfWindow(platform::Handle window) {
    const std::vector<PictureBoxInfo>& boxes = state::panes().pictureBoxes;
    for (int32_t pane : {kPaneFirst, kPaneSecond}) {
        const PictureBoxInfo* box = recordAt(boxes, pane);
        // Handle 0 is refused so that it cannot match a picture box whose window field is 0.
        if (window != 0 && box && box->window == static_cast<int32_t>(window)) return pane;
    }
    return -1;
}

// Visits the cells rung by rung, then by column, side 0 before side 1, and stops at the first hit,
// so the earlier cell wins where boxes of neighbours overlap. The point stays in window
// coordinates; the scroll goes into the boxes instead.
HotArea hotAreaAt(int32_t pane, int32_t powerState, int32_t x, int32_t y, int32_t horizontalScroll,
                  int32_t verticalScroll) {
    const std::optional<DisplayStartStop> range = visibleRange(pane);
    if (!range) return {};
    const PaneGeometry geometry = paneGeometry(pane);
    const CellLook look{geometry, pane, powerState, horizontalScroll, verticalScroll};
    // Starts empty for each search and is carried from cell to cell by textHit.
    PaneRect previousDescription{};
    for (int32_t rung = range->firstRung; rung <= range->lastRung; ++rung) {
        for (int32_t column = range->firstColumn; column <= range->lastColumn; ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
                // A cell of a multi-cell symbol is passed over whole, its lines and texts
                // included.
                if (!cell || cell->symbolPointer == kCellMultiCellSymbol) continue;
                if (auto hit = cellHit(look, *cell, rung, side, column, previousDescription, x, y)) {
                    return {rung, side, column, hit->code, hit->box};
                }
            }
        }
    }
    return {};
}

HotArea hotAreaUnderCursor(platform::Handle window, int32_t pane, int32_t powerState, int32_t horizontalScroll,
                           int32_t verticalScroll) {
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    int32_t x = cursor.x, y = cursor.y;
    // When the conversion fails the result has code 0, the same as a cursor over nothing.
    if (!platform::user::screenToClient(window, x, y)) return {};
    return hotAreaAt(pane, powerState, x, y, horizontalScroll, verticalScroll);
}

// Walks the columns or rungs inward from the wanted edge and returns the first one with a part
// inside the picture area. Only boxes are compared and the ladder index is not read, so an empty
// cell counts like a filled one.
EdgeCell visibleEdgeCell(int32_t pane, VisibleEdge edge) {
    const std::optional<DisplayStartStop> range = visibleRange(pane);
    const PictureBoxInfo* picture = recordAt(state::panes().pictureBoxes, pane);
    if (!range || !picture) return {};
    const PaneGeometry geometry = paneGeometry(pane);
    const int16_t* scrollX = recordAt(state::panes().horizontalScrolls, pane);
    const int16_t* scrollY = recordAt(state::panes().verticalScrolls, pane);
    const PaneRect area{0, 0, picture->scaleWidth - 1, picture->scaleHeight - 1};
    const bool byColumn = edge == VisibleEdge::Right || edge == VisibleEdge::Left;
    const bool fromEnd = edge == VisibleEdge::Right || edge == VisibleEdge::Bottom;
    // Columns are judged by their horizontal cells (side 1), rungs by their vertical cells (side
    // 0).
    const int32_t side = byColumn ? 1 : 0;
    const int32_t outerFirst = byColumn ? range->firstColumn : range->firstRung;
    const int32_t outerLast = byColumn ? range->lastColumn : range->lastRung;
    const int32_t innerFirst = byColumn ? range->firstRung : range->firstColumn;
    const int32_t innerLast = byColumn ? range->lastRung : range->lastColumn;
    for (int32_t k = 0; k <= outerLast - outerFirst; ++k) {
        // For columns 3 to 10, Right tries 10, 9, 8 and so on, while Left starts at 3.
        const int32_t outer = fromEnd ? outerLast - k : outerFirst + k;
        for (int32_t inner = innerFirst; inner <= innerLast; ++inner) {
            const int32_t rung = byColumn ? inner : outer, column = byColumn ? outer : inner;
            // A pane without a scroll entry counts as unscrolled.
            const PaneRect symbol = symbolBox(geometry.display, geometry.sizes, rung, side, column,
                                              scrollX ? *scrollX : 0, scrollY ? *scrollY : 0);
            const Candidate near{fromEnd ? kPartRightBottomLine : kPartLeftTopLine,
                                 lineBox(geometry.sizes, side, fromEnd ? kRightBottomEnd : kLeftTopEnd, symbol, 0)};
            const Candidate far{fromEnd ? kPartLeftTopLine : kPartRightBottomLine,
                                lineBox(geometry.sizes, side, fromEnd ? kLeftTopEnd : kRightBottomEnd, symbol, 0)};
            // The parts are tried from the wanted edge inward. If only the left line of column 10
            // still shows, Right skips its right line and symbol and returns index 10 with code 7.
            for (const Candidate& test : {near, Candidate{kPartSymbol, symbol}, far}) {
                if (intersectRectShort(test.box, area)) return {outer, test.code};
            }
        }
    }
    return {};
}

} // namespace tr10::geometry
