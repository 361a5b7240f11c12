// The page variant of the cell layer: per cell its connecting lines, then its
// corner stubs and contents, in print colours and the printed look.

#include "engine/render/page_drawing.h"

#include "engine/geometry/display_geometry.h"
#include "engine/render/cell_labels.h"
#include "engine/render/cell_lines.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/symbol_pictures.h"
#include "engine/state/ladder_index.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "engine/state/wire_tables.h"
#include "tr10/constants.h"

#include <array>

namespace tr10::render {
namespace {

constexpr int32_t kDash = 4;
// Solid lines go through the same call as dashed ones, with this length in place of the dash and 0
// in place of the second 4.
constexpr int32_t kSolidDash = 32000;
constexpr int32_t kReferenceGeometry = 2;  // the 100 % geometry, whose zoom the page's labels take
// A page's connecting line is its line length plus the extension, less 16
// pixels; an unshortened one reaches 15 pixels further.
constexpr int32_t kLineReachLess = 16;
constexpr int32_t kUnshortenedExtra = 15;

void drawPageSegment(Handle deviceContext, int32_t x1, int32_t y1, int32_t x2, int32_t y2, PageLine line) {
    drawStraightLineAbs(deviceContext, x1, y1, x2, y2, line.colour, 1, line.dashed ? kDash : kSolidDash,
                        line.dashed ? kDash : 0);
}

// One cell during its turn of the loop in drawPageSide. It refers to the record in the ladder
// index instead of copying it, so it must not be kept beyond that turn.
struct PageCell {
    int32_t rung;
    int32_t side;
    int32_t column;
    const LadIndexCellShort& cell;
    PaneRect box;
};

// What stays the same for all cells of one drawPageCells call. The page and the sizes are held by
// reference and have to outlive the pass.
struct PagePass {
    Handle dc;
    const PageCells& page;
    const SymbolSizeStructure& sizes;
    bool running;
    bool wireColours;
};

// The colours of the left/top and right/bottom line ends.
std::array<int32_t, 2> lineColours(const PagePass& pass, const PageCell& at) {
    // Power flow comes first: in the run look the stored wire styles are not read, even while wire
    // colours are shown. Otherwise style 4 colours the left or top end and style 5 the right or
    // bottom end. With neither source in use both ends are 0, which is black.
    if (pass.running) {
        const CellFlowWords flow = powerView().cellFlowWords(at.rung, at.side, at.column);
        return {flowColour(flow[kLeftTopFlow], kPageScheme), flowColour(flow[kRightBottomFlow], kPageScheme)};
    }
    const auto& styles = at.cell.wireStyles;
    if (pass.wireColours) return {wireStyleColour(styles[4], kPageScheme), wireStyleColour(styles[5], kPageScheme)};
    return {0, 0};
}

void drawPageLines(const PagePass& pass, const PageCell& at, const std::array<int32_t, 2>& colours) {
    for (const geometry::CellEnd end : {geometry::kLeftTopEnd, geometry::kRightBottomEnd}) {
        const PaneRect lineArea = geometry::lineBox(pass.sizes, at.side, end, at.box, 0);
        // Each line is tested by its own area and not by the cell's box, since a line can reach
        // into the clip from a cell that lies outside it.
        if (!geometry::intersectRectShort(lineArea, pass.page.clip)) continue;
        const bool leftTop = end == geometry::kLeftTopEnd;
        const bool dashed = hasBit(at.cell.lineStyleBits, leftTop ? kLeftTopLineDottedBit : kRightBottomLineDottedBit);
        drawPageConnectingLineOfCode(pass.dc, pass.sizes, at.side, end, at.box, {colours[leftTop ? 0 : 1], dashed},
                                     leftTop ? at.cell.leftTopLine : at.cell.rightBottomLine, pass.page.extension);
    }
}

void drawPageWireCell(const PagePass& pass, const PageCell& at, const std::array<int32_t, 2>& colours) {
    // A wire is one line with one colour, so the left or top colour is taken unless it is 0, and
    // then the other end's: 0 and 255 give 255.
    int32_t colour = colours[0] != 0 ? colours[0] : colours[1];
    // Only the switched-off state blackens a disabled cell's wire here; in other states it keeps
    // the colour chosen above.
    if (pass.page.powerState == kPowerOff && at.cell.enabled == 0) colour = 0;
    // One dotted end is enough to dash the whole wire, because it is drawn in a single piece.
    const bool dashed = hasBit(at.cell.lineStyleBits, kLeftTopLineDottedBit) ||
                        hasBit(at.cell.lineStyleBits, kRightBottomLineDottedBit);
    drawPageWire(pass.dc, pass.sizes, at.side, at.box, {colour, dashed});
}

void drawPageContents(const PagePass& pass, const PageCell& at, const std::array<int32_t, 2>& colours) {
    // The stubs come before the test for an empty cell, so that empty cells get theirs too.
    drawCornerStubs(pass.dc, pass.sizes, at.cell, at.rung, at.side, at.column, at.box,
                    StubLook{pass.page.powerState, 0, pass.page.extension, true});
    const LadIndexCellShort& cell = at.cell;
    if (cell.symbolPointer == kCellEmpty) return;
    // Only pointers above 0 are looked up as symbols. For the others the symbol is null, which is
    // why both class tests below check it first.
    const LadSymbolShort* symbol =
        cell.symbolPointer > 0 ? state::recordAt(state::symbols(), cell.symbolPointer) : nullptr;
    if (symbol && symbol->symbolClass == kRungNumberClass) {
        // The rung number is stored as a fraction-capable value and rounded with halves going to
        // the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        drawRungNumber(pass.dc, kReferenceGeometry, at.box, geometry::roundHalfEven(cell.property2), true);
    } else if (symbol && symbol->symbolClass == kContactLocationClass) {
        // With a property of 0 or less nothing is drawn. The test sits inside the branch so that
        // such a cell does not fall through to drawCellSymbol.
        if (cell.property1 > 0) drawContactLocationList(pass.dc, kReferenceGeometry, at.box, cell.property1, true);
    } else if (cell.symbolPointer == kCellWire || cell.symbolPointer == kCellPowerPoint) {
        drawPageWireCell(pass, at, colours);
    } else {
        drawCellSymbol(pass.dc, at.rung, at.side, at.column, at.box, kDisplayPrint, true, 1.0f);
    }
}

void drawPageSide(const PagePass& pass, int32_t side, CellRange range) {
    const geometry::PaneGeometry geometry = geometry::paneGeometry(pass.page.geometryEntry);
    // Only kPowerOn cuts the range to its used part. A tripped state has the run look as well, yet
    // goes through the full range.
    if (pass.page.powerState == kPowerOn) range = usedPartOf(range);
    const state::LadderIndex& index = state::ladderIndex();
    // Both ends of the range are included, and a range whose last index is below its first draws
    // nothing.
    for (int32_t rung = range.firstRung; rung <= range.lastRung; ++rung) {
        for (int32_t column = range.firstColumn; column <= range.lastColumn; ++column) {
            const LadIndexCellShort* cell = index.cell(rung, side, column);
            if (!cell) continue;
            const PageCell at{rung, side, column, *cell,
                              geometry::symbolBox(geometry.display, geometry.sizes, rung, side, column,
                                                  pass.page.horizontalOffset, pass.page.verticalOffset)};
            const std::array<int32_t, 2> colours = lineColours(pass, at);
            // A multi-cell symbol's cell gets no connecting lines here, but its contents are still
            // drawn below. The lines precede the box test because they may be visible when the box
            // is not.
            if (cell->symbolPointer != kCellMultiCellSymbol) drawPageLines(pass, at, colours);
            if (geometry::rectanglesMeet(at.box, pass.page.clip)) drawPageContents(pass, at, colours);
        }
    }
}

} // namespace

void drawPageWire(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box,
                  PageLine line) {
    // The same offset serves both directions: it is measured down from the top for side 1, whose
    // wires run across, and from the left edge for side 0, whose wires run down.
    const int32_t w = sizes.wireOffset;
    if (side == 1) {
        drawPageSegment(deviceContext, box.left, box.top + w, box.right, box.top + w, line);
    } else {
        drawPageSegment(deviceContext, box.left + w, box.top, box.left + w, box.bottom, line);
    }
}

void drawPageConnectingLine(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side,
                            geometry::CellEnd end, const PaneRect& box, PageLine line, int32_t extension,
                            bool shortened) {
    const int32_t w = sizes.wireOffset;
    const int32_t t = shortened ? 0 : kUnshortenedExtra;
    // With a line length of 20 and an extension of 5, a shortened line gets 20 + 5 - 16 = 9 and an
    // unshortened one 24.
    const int32_t length = (side == 1 ? sizes.horizontalLineLength : sizes.verticalLineLength) + extension -
                           kLineReachLess + t;
    // The left or top line starts one pixel outside the box and the right or bottom line on the
    // box's own edge value. For a box from 100 to 140 and a length of 24, they run from 99 to 76
    // and from 140 to 164.
    if (end == geometry::kLeftTopEnd) {
        if (side == 1) {
            drawPageSegment(deviceContext, box.left - 1, box.top + w, box.left - length, box.top + w, line);
        } else {
            drawPageSegment(deviceContext, box.left + w, box.top - 1, box.left + w, box.top - length, line);
        }
    } else if (side == 1) {
        drawPageSegment(deviceContext, box.right, box.top + w, box.right + length, box.top + w, line);
    } else {
        drawPageSegment(deviceContext, box.left + w, box.bottom, box.left + w, box.bottom + length, line);
    }
}

void drawPageConnectingLineOfCode(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side,
                                  geometry::CellEnd end, const PaneRect& box, PageLine line, int32_t lineCode,
                                  int32_t extension) {
    if (!hasBit(lineCode, kLinePresentBit)) return;
    drawPageConnectingLine(deviceContext, sizes, side, end, box, line, extension,
                           hasBit(lineCode, kLineShortenedBit));
}

void drawPageCells(Handle deviceContext, const PageCells& page) {
    // Both tests have to pass before the geometry is read, here and again in drawPageSide.
    if (!geometry::isPaneOrReference(page.geometryEntry) || !geometry::hasPaneGeometry(page.geometryEntry)) return;
    const PagePass pass{deviceContext, page, geometry::paneGeometry(page.geometryEntry).sizes,
                        isRunLook(page.powerState), state::wireColoursShown() != 0};
    // Side 1 is drawn last, so its cells cover those of side 0 where the two meet.
    drawPageSide(pass, 0, page.verticalCells);
    drawPageSide(pass, 1, page.horizontalCells);
}

void drawPageOutlines(Handle deviceContext, const PaneRect& clip, int32_t horizontalOffset, int32_t verticalOffset,
                      int32_t pageWidth, int32_t pageHeight) {
    // A page size of 0 or less would keep the loops below from ever advancing to their end.
    if (pageWidth <= 0 || pageHeight <= 0 || !geometry::hasPaneGeometry(0)) return;
    const geometry::PaneGeometry pane = geometry::paneGeometry(0);
    const int32_t colour = schemeColour(kScreenScheme, kPageOutlineEntry);
    // Every page after the very first one starts a pixel further left, also
    // at the start of a row; every row after the first a pixel higher.
    bool afterFirstPage = false;
    // The counters are 64 bits wide so that stepping past the diagram's end cannot overflow. The
    // last page may reach beyond the diagram: a height of 2500 with pages of 1000 gives rows at 0,
    // 1000 and 2000 from the origin.
    for (int64_t y = pane.origin; y < int64_t{pane.origin} + pane.display.totalHeight; y += pageHeight) {
        const int32_t b = y == pane.origin ? 0 : 1;
        for (int64_t x = pane.origin; x < int64_t{pane.origin} + pane.display.totalWidth; x += pageWidth) {
            const int32_t a = afterFirstPage ? 1 : 0;
            // Set before the clip test, so a first page scrolled out of view still counts and the
            // other outlines do not shift by a pixel.
            afterFirstPage = true;
            // Neighbouring outlines share their border pixel. With origin and offsets 0 and a
            // width of 800, the first page spans 0 to 799 and the second 799 to 1599.
            const PaneRect outline{static_cast<int32_t>(x) - horizontalOffset - a,
                                   static_cast<int32_t>(y) - verticalOffset - b,
                                   static_cast<int32_t>(x) + pageWidth - horizontalOffset - 1,
                                   static_cast<int32_t>(y) + pageHeight - verticalOffset - 1};
            if (!geometry::rectanglesMeet(outline, clip)) continue;
            drawBox(deviceContext, BoxShape::Rectangle, outline.left, outline.top, outline.right, outline.bottom, 0,
                    0, {0, 1, colour}, {});
        }
    }
}

} // namespace tr10::render
