// Lines of a ladder cell. Every line here leaves out its last pixel, so the
// lines of neighbouring cells meet without overlapping.

#include "engine/render/cell_lines.h"

#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "engine/state/wire_tables.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"

#include <optional>

namespace tr10::render {
namespace {

using namespace platform::gdi;

constexpr int32_t kStubs = 4;
constexpr int32_t kBlackWire = 0;

PenRequest cellPen(int32_t colour, int32_t penStyle) { return {penStyle, lineWidthFor(penStyle), colour}; }

// Stub k (1..4): its line from just outside the box outwards, s pixels
// shorter when shortened, e longer for the extension.
struct StubLine {
    // Both points are given in drawing order: from is the first pixel drawn, to is the one just
    // past the last.
    Point from;
    Point to;
};

// Stubs 1 and 2 are at the left/top end, 3 and 4 at the right/bottom end. With a box left of 100,
// a line length of 10 and e of 1, stub 1 runs from 99 to 89 and draws 99 to 90, the same ten
// pixels across as a full connecting line. With s of 4 it stops at 93 and draws 99 to 94.
StubLine stubLine(const SymbolSizeStructure& sizes, int32_t side, int32_t stub, const PaneRect& box, int32_t s,
                  int32_t e) {
    const bool leftTop = stub <= 2;
    const bool firstCorner = stub % 2 == 1;  // bottom of a horizontal cell, left of a vertical one
    if (geometry::isVerticalSide(side)) {
        const int32_t x = firstCorner ? box.left : box.right;
        const int32_t v = sizes.verticalLineLength;
        if (leftTop) return {{x, box.top - 1}, {x, box.top + s - v - e}};
        return {{x, box.bottom + 1}, {x, box.bottom + v + e - s}};
    }
    const int32_t y = firstCorner ? box.bottom : box.top;
    const int32_t h = sizes.horizontalLineLength;
    if (leftTop) return {{box.left - 1, y}, {box.left + s - h - e, y}};
    return {{box.right + 1, y}, {box.right + h + e - s, y}};
}

// Stub k uses index k - 1 throughout: in the flow words, the wire styles and the dotted bits.
// Running stubs are solid, since the dotted bits are read only for the edit look.
PenRequest stubPen(const LadIndexCellShort& cell, int32_t stub, const StubLook& look, const CellFlowWords& flow) {
    const int32_t row = look.print ? kPageScheme : kScreenScheme;
    if (isRunLook(look.powerState)) return cellPen(flowColour(flow[static_cast<size_t>(stub - 1)], row), PS_SOLID);
    const int32_t colour = state::wireColoursShown() != 0
                               ? wireStyleColour(cell.wireStyles[stub - 1], row)
                               : schemeColour(row, kFirstStandardColourEntry + look.standardColourIndex);
    return cellPen(colour, hasBit(cell.lineStyleBits, stub - 1) ? PS_DOT : PS_SOLID);
}

} // namespace

// When a pen is given, its selection lasts until the function returns, after which the earlier pen
// is in force again. Without one, the selection stays empty and the device context is left as the
// caller set it.
void drawOpenLine(Handle dc, Point from, Point to, std::optional<PenRequest> pen) {
    std::optional<ScopedSelection> selection;
    if (pen) selection.emplace(dc, createPen(pen->style, pen->width, static_cast<ColorRef>(pen->colour)));
    moveToEx(dc, from.x, from.y, nullptr);
    lineTo(dc, to.x, to.y);
}

// GDI keeps the pattern of such a pen only up to a width of one pixel, and width 0 means one pixel
// whatever the mapping.
int32_t lineWidthFor(int32_t penStyle) { return penStyle == PS_SOLID ? 1 : 0; }

int32_t wireStyleColour(int32_t styleIndex, int32_t row) {
    const DiagramWireStyle* style =
        styleIndex >= 1 ? state::recordAt(state::wireStyles(), styleIndex) : nullptr;
    return style && style->color != kBlackWire ? style->color : schemeColour(row, kWireEntry);
}

// The end point is one past the box because the last pixel is left out: for a box from 100 to 120
// the wire covers 100 to 120. The connecting lines start at 99 and 121, so the three join without
// a gap or a shared pixel.
void drawCellWire(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box,
                  int32_t colour, int32_t penStyle) {
    const int32_t w = sizes.wireOffset;
    const PenRequest pen = cellPen(colour, penStyle);
    if (geometry::isVerticalSide(side)) {
        drawOpenLine(deviceContext, {box.left + w, box.top}, {box.left + w, box.bottom + 1}, pen);
    } else {
        drawOpenLine(deviceContext, {box.left, box.top + w}, {box.right + 1, box.top + w}, pen);
    }
}

void drawEmptySymbolBox(Handle deviceContext, const PaneRect& box) {
    // GDI's rectangle leaves out the right and bottom coordinates it is given, so the added 1 puts
    // the outline on the box's own last row and column.
    rectangle(deviceContext, box.left, box.top, box.right + 1, box.bottom + 1);
}

// Shortening takes pixels from the far end, so the line still starts right beside the box. With a
// box right of 120, a line length of 10 and a wire offset of 4, the full line covers 121 to 130
// and the shortened one 121 to 126.
void drawConnectingLine(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side, geometry::CellEnd end,
                        const PaneRect& box, int32_t colour, bool shortened, int32_t penStyle) {
    const int32_t w = sizes.wireOffset;
    const int32_t a = shortened ? w : 0;
    const int32_t h = sizes.horizontalLineLength;
    const int32_t v = sizes.verticalLineLength;
    std::optional<PenRequest> pen;
    // Any negative colour leaves the pen empty, so drawOpenLine draws with the one already
    // selected.
    if (colour >= 0) pen = PenRequest{penStyle, 1, colour};
    const bool vertical = geometry::isVerticalSide(side);
    if (end == geometry::kLeftTopEnd) {
        if (vertical) {
            drawOpenLine(deviceContext, {box.left + w, box.top - 1}, {box.left + w, box.top + a - v - 1}, pen);
        } else {
            drawOpenLine(deviceContext, {box.left - 1, box.top + w}, {box.left + a - h - 1, box.top + w}, pen);
        }
    } else if (vertical) {
        drawOpenLine(deviceContext, {box.left + w, box.bottom + 1}, {box.left + w, box.bottom + v - a + 1}, pen);
    } else {
        drawOpenLine(deviceContext, {box.right + 1, box.top + w}, {box.right + h - a + 1, box.top + w}, pen);
    }
}

void drawConnectingLineOfCode(Handle deviceContext, const SymbolSizeStructure& sizes, int32_t side,
                              geometry::CellEnd end, const PaneRect& box, int32_t colour, int32_t penStyle,
                              int32_t lineCode) {
    if (!hasBit(lineCode, kLinePresentBit)) return;
    drawConnectingLine(deviceContext, sizes, side, end, box, colour, hasBit(lineCode, kLineShortenedBit), penStyle);
}

void drawCornerStubs(Handle deviceContext, const SymbolSizeStructure& sizes, const LadIndexCellShort& cell,
                     int32_t rung, int32_t side, int32_t column, const PaneRect& box, const StubLook& look) {
    if (cell.lineShortBits == 0) return;
    // The flow is looked up only for the running look. Otherwise the words stay at their defaults,
    // which stubPen does not read.
    const CellFlowWords flow =
        isRunLook(look.powerState) ? powerView().cellFlowWords(rung, side, column) : CellFlowWords{};
    // Solid stubs of one colour share one pen; a patterned stub gets a pen
    // of its own, whose pattern starts afresh.
    ReusedSelection<PenRequest> solidPen(deviceContext);
    for (int32_t stub = 1; stub <= kStubs; ++stub) {
        // Each stub has two neighbouring bits, presence and then shortening, so stub 3 has bits 4
        // and 5. A value of 49, with bits 0, 4 and 5 set, gives stub 1 at full length and stub 3
        // shortened.
        const int32_t presentBit = 2 * (stub - 1);
        if (!hasBit(cell.lineShortBits, presentBit)) continue;
        const int32_t s = hasBit(cell.lineShortBits, presentBit + 1) ? sizes.wireOffset : 0;
        const StubLine line = stubLine(sizes, side, stub, box, s, look.extension);
        const PenRequest pen = stubPen(cell, stub, look, flow);
        // The patterned pen is selected only inside drawOpenLine, which puts the earlier pen back,
        // so a solid pen chosen for a previous stub is still selected for the next one.
        if (pen.style != PS_SOLID) {
            drawOpenLine(deviceContext, line.from, line.to, pen);
            continue;
        }
        solidPen.select(pen, [&pen] { return createPen(pen.style, pen.width, static_cast<ColorRef>(pen.colour)); });
        drawOpenLine(deviceContext, line.from, line.to, std::nullopt);
    }
    solidPen.release();
}

} // namespace tr10::render
