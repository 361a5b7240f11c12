// Drawing transformers: links, labels and lines placed around the middle
// cell's symbol box in zoom units, in the transformer colour or the colour
// of the power feeding each end.

#include "engine/render/transformers.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/record_forms.h"
#include "engine/render/cell_lines.h"
#include "engine/render/power_view.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/render/symbol_pictures.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/wire_tables.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "tr10/constants.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace tr10::render {
namespace {

namespace gdi = platform::gdi;
using gdi::Point;

// Commands of the symbol picture whose hide bit 2 is set are left out when printing.
constexpr int32_t kPrintDisplayMode = 2;
constexpr int32_t kTypeWithoutMiddleLabel = 4;
constexpr int32_t kTypeWithOwnSecondLabel = 6;
// The setting is a code, not a count: 1 draws two jumpers and 2 draws one.
constexpr int32_t kTwoJumpers = 1;
constexpr int32_t kOneJumper = 2;
// The label and gap sizes are in units at 100 % and go through the pane's zoom before use.
constexpr int32_t kLabelUnits = 12;
constexpr int32_t kLabelWidthUnits = 18;
constexpr int32_t kOrientationUnits = 10;
constexpr int32_t kGapUnits = 15;

int32_t schemeRow(const TransformerLook& look) { return look.page ? kPageScheme : kScreenScheme; }

using state::paneZoom;

// Zoom units of a pane, rounded.
struct Units {
    float zoom;
    // Each distance is rounded by itself, so the sum of two zoomed distances can differ by a pixel
    // from the zoomed sum.
    int32_t operator()(int32_t units) const { return geometry::zoomed(zoom, units); }
};

int32_t transformerColour(int32_t row, bool enabled) {
    return schemeColour(row, enabled ? kWireEntry : kDisabledEntry);
}


// The cell's enabled flag; a middle cell outside the index counts as enabled.
bool cellEnabled(const MiddleCell& cell) {
    const LadIndexCellShort* stored = state::ladderIndex().cell(cell.rung, cell.side, cell.column);
    return !stored || stored->enabled != 0;
}

std::vector<Xfmr> transformers() {
    const std::vector<XfmrShort>& table = state::powerSources().transformers;
    std::vector<Xfmr> records;
    // Record 0 of the table is not a transformer and is skipped, so a table of one record or none
    // gives an empty list. The records are widened copies; changing them leaves the table as it
    // is.
    for (size_t n = 1; n < table.size(); ++n) {
        Xfmr record{};
        model::shortToLong(table[n], record);
        records.push_back(record);
    }
    return records;
}

PaneRect middleBox(const geometry::PaneGeometry& pane, const Xfmr& transformer, int32_t horizontalScroll,
                   int32_t verticalScroll) {
    return geometry::symbolBox(pane.display, pane.sizes, transformer.rung, transformer.side, transformer.column,
                               horizontalScroll, verticalScroll);
}

// ---- Labels -------------------------------------------------------------------

// Where a label goes: the top-left corner of its box and its alignment.
struct LabelPlace {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t alignment = gdi::DT_LEFT;
};

// The places of labels 1..7 (index 0 unused); labels not drawn stay absent.
using LabelPlaces = std::array<std::optional<LabelPlace>, 8>;

// Type 6 shows label 2 but not 3, whatever its setting. Other types show both when `labelled` is
// set and neither when it is 0.
bool drawsSecondLabel(const Xfmr& t) { return t.type == kTypeWithOwnSecondLabel || t.labelled != 0; }
bool drawsThirdLabel(const Xfmr& t) { return t.type != kTypeWithOwnSecondLabel && t.labelled != 0; }
bool drawsSixthLabel(const Xfmr& t) { return t.type != kTypeWithoutMiddleLabel; }

LabelPlaces sideOneLabels(const Xfmr& t, const PaneRect& box, Units z) {
    const bool rotated = t.rotated != 0;
    // Rotation swaps the two label columns. On the left, an 18-unit label starting 21 units out
    // and aligned right ends 3 units before the box: with left edge 100 at 100 %, it spans 79 to
    // 97.
    const LabelPlace primary = rotated ? LabelPlace{box.right + z(2), 0, gdi::DT_LEFT}
                                       : LabelPlace{box.left - z(21), 0, gdi::DT_RIGHT};
    const LabelPlace secondary = rotated ? LabelPlace{box.left - z(21), 0, gdi::DT_RIGHT}
                                         : LabelPlace{box.right + z(4), 0, gdi::DT_LEFT};
    // Fills in the height, which is left at 0 in the two columns above, measured from the top of
    // the box.
    const auto at = [&](LabelPlace column, int32_t y) { return LabelPlace{column.x, box.top + y, column.alignment}; };
    LabelPlaces places;
    places[1] = at(primary, -z(39));
    if (drawsSecondLabel(t)) {
        // The height makes room for the jumpers. Two jumpers leave the middle of the box free, so
        // the label starts at 5; a single one runs from 4 to 26, so the label goes above it at -7.
        const int32_t y = t.type == kTypeWithOwnSecondLabel ? z(4) : (t.labelled == kTwoJumpers ? z(5) : -z(7));
        places[2] = at(primary, y);
    }
    // The partner of label 2: at 15 between two jumpers, or at 27 just below the end of a single
    // one.
    if (drawsThirdLabel(t)) places[3] = at(primary, t.labelled == kTwoJumpers ? z(15) : z(27));
    places[4] = at(primary, z(60));
    places[5] = at(secondary, -z(39));
    if (drawsSixthLabel(t)) {
        places[6] = at(secondary, z(4));
        // An unrotated label 6 stands 2 units from the box instead of the column's 4.
        if (!rotated) places[6]->x = box.right + z(2);
    }
    places[7] = at(secondary, z(60));
    return places;
}

LabelPlaces sideZeroLabels(const Xfmr& t, const PaneRect& box, Units z) {
    const bool rotated = t.rotated != 0;
    const bool ownSecond = t.type == kTypeWithOwnSecondLabel;
    // The primary row lies above the box, or below when rotated. Above, a 12-unit label starting
    // 16 units up ends 4 units before the box.
    const int32_t primaryY = rotated ? box.bottom + (ownSecond ? z(4) : z(6)) : box.top - z(16);
    const int32_t secondaryY = rotated ? box.top - z(16) : box.bottom + z(4);
    LabelPlaces places;
    places[1] = LabelPlace{box.left - z(35), primaryY, gdi::DT_LEFT};
    if (drawsSecondLabel(t)) {
        // Type 6 has its text end 14 units into the box at 100 %, since the label is 18 wide and
        // starts 4 before the edge. Other types start their text 2 units before the edge, clear of
        // the jumper.
        places[2] = ownSecond ? LabelPlace{box.left - z(4), primaryY, gdi::DT_RIGHT}
                              : LabelPlace{box.left - z(2), primaryY, gdi::DT_LEFT};
    }
    if (drawsThirdLabel(t)) places[3] = LabelPlace{box.left + z(20), primaryY, gdi::DT_LEFT};
    places[4] = LabelPlace{box.left + z(54), primaryY, gdi::DT_LEFT};
    places[5] = LabelPlace{box.left - z(35), secondaryY, gdi::DT_LEFT};
    if (drawsSixthLabel(t)) places[6] = LabelPlace{box.left - z(4), secondaryY, gdi::DT_RIGHT};
    places[7] = LabelPlace{box.left + z(54), secondaryY, gdi::DT_LEFT};
    return places;
}

// The label's two characters, fewer when it ends sooner.
std::string_view labelText(const Xfmr& t, size_t label) {
    // Labels count from 1, the stored texts from 0.
    const char* text = t.terminalLabels[label - 1];
    // A label that uses both characters may have no terminating zero, so the length is limited to
    // 2. The view points into the transformer record and must not outlive it.
    return {text, strnlen(text, 2)};
}

// ---- Lines ---------------------------------------------------------------------

// The two end cells of the block, first then last.
std::array<MiddleCell, 2> endCells(const MiddleCell& m) {
    // A vertical side has its ends in the neighbouring columns, the other side in the neighbouring
    // rungs. The order, left or top first, must match windingLines, because colours and lines are
    // paired by index.
    if (geometry::isVerticalSide(m.side)) return {{{m.rung, m.side, m.column - 1}, {m.rung, m.side, m.column + 1}}};
    return {{{m.rung - 1, m.side, m.column}, {m.rung + 1, m.side, m.column}}};
}

// The colour of one line: disabled, fed with the power on, in the end cell's
// wire style while wire colours are shown, else the wire colour.
int32_t endLineColour(const TransformerLook& look, const MiddleCell& end, bool enabled, Winding winding) {
    const int32_t row = schemeRow(look);
    // The disabled colour wins over power and wire colours alike.
    if (!enabled) return schemeColour(row, kDisabledEntry);
    const bool primary = winding == Winding::Primary;
    if (look.powerState == kPowerOn) {
        const FlowPart part = primary ? kLeftTopEndUnit : kRightBottomEndUnit;
        // With the power on, the colour follows the flow at this end cell, so the two lines of one
        // winding can differ.
        return flowColour(powerView().unitFlowWord(part, end.rung, end.side, end.column, kSameUnit), row);
    }
    if (state::wireColoursShown() != 0) {
        const LadIndexCellShort* cell = state::ladderIndex().cell(end.rung, end.side, end.column);
        // Wire style 4 belongs to the primary winding and 5 to the secondary. An end cell outside
        // the index counts as style 0.
        const int32_t style = cell ? cell->wireStyles[primary ? 4 : 5] : 0;
        return wireStyleColour(style, row);
    }
    return schemeColour(row, kWireEntry);
}

// A line's inner (gap-side) and outer points.
struct LineEnds {
    Point inner;
    Point outer;
};

// Returns the left or top line first, in the order of endCells. The primary winding runs along the
// left or top edge of the box, the secondary along the right or bottom one.
std::array<LineEnds, 2> windingLines(const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box,
                                     Winding winding, int32_t gap, int32_t extension) {
    const int32_t w = sizes.wireOffset;
    const bool primary = winding == Winding::Primary;
    if (geometry::isVerticalSide(side)) {
        const int32_t y = primary ? box.top : box.bottom;
        // The gap is part of the reach, not added to it. Left edge 100, wire offset 4, gap 15,
        // line length 20 and extension 1 give a reach of 41, an inner point at 81 and an outer one
        // at 55.
        const int32_t reach = 2 * sizes.horizontalLineLength + extension;
        return {{{{box.left - w - gap, y}, {box.left - w - reach, y}},
                 {{box.right + w + gap, y}, {box.right + w + reach, y}}}};
    }
    const int32_t x = primary ? box.left : box.right;
    const int32_t reach = 2 * sizes.verticalLineLength + extension;
    return {{{{x, box.top - w - gap}, {x, box.top - w - reach}},
             {{x, box.bottom + w + gap}, {x, box.bottom + w + reach}}}};
}

// The strip the winding's flood fill is held to, right and bottom outside.
gdi::Rect fillStrip(const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box, Winding winding,
                    int32_t gap) {
    const int32_t w = sizes.wireOffset;
    if (geometry::isVerticalSide(side)) {
        // The strip goes one pixel past both inner points, so a fill can start there but cannot
        // run along the whole line. Across the winding it covers 6 pixels beyond the box on either
        // side.
        return {box.left - w - gap - 1, box.top - 6, box.right + w + gap + 2, box.bottom + 7};
    }
    // The secondary winding gets one pixel more on both sides: 7 beyond the box, against 6 for the
    // primary.
    const int32_t margin = winding == Winding::Primary ? 6 : 7;
    return {box.left - margin, box.top - w - gap - 1, box.right + margin + 1, box.bottom + w + gap + 2};
}

// Flood-fills from each line's inner point in its colour within the strip
// as far as the current clip allows, then restores the clip.
void fillWinding(Handle deviceContext, const gdi::Rect& strip, const std::array<LineEnds, 2>& lines,
                 const std::array<int32_t, 2>& colours) {
    gdi::Rect previous;
    // The clip is remembered as its bounding rectangle, and that rectangle is what gets selected
    // again at the end.
    gdi::getClipBox(deviceContext, &previous);
    // Intersecting keeps the fill inside the area being repainted even when the strip is larger.
    const gdi::Rect held = gdi::intersect(strip, previous);
    const Handle region = gdi::createRectRgn(held.left, held.top, held.right, held.bottom);
    gdi::selectClipRgn(deviceContext, region);
    // Selecting a clip region makes GDI keep its own copy, so the handle can be deleted at once.
    gdi::deleteObject(region);
    // The screen row is fixed here because the fill is never run for a page.
    const auto background = static_cast<gdi::ColorRef>(schemeColour(kScreenScheme, kBackgroundEntry));
    for (size_t n = 0; n < lines.size(); ++n) {
        ScopedSelection brush(deviceContext, gdi::createSolidBrush(static_cast<gdi::ColorRef>(colours[n])));
        // The fill spreads from the line's end through connected pixels until it meets the
        // background. Where both ends reach the same pixels, the second line's colour stays.
        gdi::floodFill(deviceContext, lines[n].inner.x, lines[n].inner.y, background);
    }
    const Handle restored = gdi::createRectRgn(previous.left, previous.top, previous.right, previous.bottom);
    gdi::selectClipRgn(deviceContext, restored);
    gdi::deleteObject(restored);
}

void drawWholeTransformer(Handle deviceContext, const TransformerLook& look, const geometry::PaneGeometry& pane,
                          const Xfmr& t, const PaneRect& box) {
    const MiddleCell middle{t.rung, t.side, t.column};
    const bool enabled = cellEnabled(middle);
    // `labelled` also serves as the jumper setting, so the jumpers and the places of labels 2 and
    // 3 come from one value.
    drawTransformerJumpers(deviceContext, look, t.side, box, enabled, t.labelled, t.rotated != 0);
    drawTransformerLabels(deviceContext, look, box, t);
    // The lines come after the jumpers and labels, because with the power on they may end in a
    // flood fill of what is already drawn.
    drawTransformerLines(deviceContext, look, pane.sizes, middle, box, enabled, Winding::Primary);
    drawTransformerLines(deviceContext, look, pane.sizes, middle, box, enabled, Winding::Secondary);
}

// The area that decides whether a transformer is repainted: its box lengthened at both ends by the
// wire offset and two line lengths.
PaneRect reachOf(const SymbolSizeStructure& sizes, int32_t side, const PaneRect& box) {
    const int32_t w = sizes.wireOffset;
    if (geometry::isVerticalSide(side)) {
        const int32_t reach = w + 2 * sizes.horizontalLineLength;
        return {box.left - reach, box.top, box.right + reach + 1, box.bottom + 1};
    }
    const int32_t reach = w + 2 * sizes.verticalLineLength;
    return {box.left, box.top - reach, box.right, box.bottom + reach};
}

void drawLetter(Handle deviceContext, std::string_view letter, const gdi::Rect& area) {
    // Drawing text takes a rectangle it may change, so the caller's area is copied.
    gdi::Rect rectangle = area;
    gdi::drawText(deviceContext, letter, &rectangle, gdi::DT_LEFT);
}

} // namespace

int32_t transformerVisibility(const Xfmr& transformer, CellRange range) {
    const MiddleCell middle{transformer.rung, transformer.side, transformer.column};
    const std::array<MiddleCell, 2> ends = endCells(middle);
    const std::array<MiddleCell, 3> cells{ends[0], middle, ends[1]};
    int32_t bits = 0;
    for (size_t n = 0; n < cells.size(); ++n) {
        const MiddleCell& c = cells[n];
        const bool inside = c.rung >= range.firstRung && c.rung <= range.lastRung && c.column >= range.firstColumn &&
                            c.column <= range.lastColumn;
        // Bit 0 stands for the first end cell, bit 1 for the middle and bit 2 for the last. A
        // range holding the middle and last cells gives 6, and 0 means that no part is in it.
        if (inside) bits |= 1 << n;
    }
    return bits;
}

void drawTransformerJumpers(Handle deviceContext, const TransformerLook& look, int32_t side, const PaneRect& box,
                            bool enabled, int32_t jumperSetting, bool rotated) {
    // Other settings, 0 among them, have no jumpers, so no pen is made for them.
    if (jumperSetting != kTwoJumpers && jumperSetting != kOneJumper) return;
    const Units z{paneZoom(look.pane)};
    const auto [l, t, r, b] = box;
    std::vector<std::array<Point, 4>> jumpers;
    if (!geometry::isVerticalSide(side)) {
        // Beside the primary column: left of the box, or right when rotated.
        const int32_t x = rotated ? r : l;
        // `out` points away from the box, so one set of formulas serves both sides. From an edge
        // at 100 at 100 %, an unrotated jumper lies between 98 and 94.
        const int32_t out = rotated ? 1 : -1;
        const int32_t near = x + out * z(2);
        const int32_t far = x + out * z(6);
        if (jumperSetting == kOneJumper) {
            // Each jumper is an open bracket of three strokes: out, along and back. The single one
            // spans units 4 to 26 of the box's own height.
            jumpers.push_back({{{near, t + z(4)}, {far, t + z(4)}, {far, t + z(26)}, {near, t + z(26)}}});
        } else {
            // The first of two jumpers runs from inside the top of the box to 28 units above it,
            // the second likewise past the bottom, which leaves the middle free for labels 2 and
            // 3.
            jumpers.push_back({{{near, t + z(4)}, {far, t + z(4)}, {far, t - z(28)}, {near, t - z(28)}}});
            jumpers.push_back({{{near, b - z(4)}, {far, b - z(4)}, {far, b + z(28)}, {near, b + z(28)}}});
        }
    } else {
        // Beside the primary row: above the box, or below when rotated.
        const int32_t y = rotated ? b : t;
        const int32_t out = rotated ? 1 : -1;
        const int32_t near = y + out * z(2);
        // Jumpers on this side stand out 5 units, not 6 as beside the other.
        const int32_t far = y + out * z(5);
        if (jumperSetting == kOneJumper) {
            jumpers.push_back({{{l + z(4), near}, {l + z(4), far}, {l + z(26), far}, {l + z(26), near}}});
        } else {
            // The same pair laid flat: one reaches 28 units left of the box, the other 28 units
            // right of it.
            jumpers.push_back({{{l + z(4), near}, {l + z(4), far}, {l - z(28), far}, {l - z(28), near}}});
            jumpers.push_back({{{r - z(4), near}, {r - z(4), far}, {r + z(28), far}, {r + z(28), near}}});
        }
    }
    // Jumpers keep the plain wire or disabled colour even with the power on; only the winding
    // lines show the flow.
    const int32_t colour = transformerColour(schemeRow(look), enabled);
    ScopedSelection pen(deviceContext, gdi::createPen(gdi::PS_SOLID, 1, static_cast<gdi::ColorRef>(colour)));
    for (const auto& jumper : jumpers) gdi::polyline(deviceContext, jumper);
}

void drawTransformerLabels(Handle deviceContext, const TransformerLook& look, const PaneRect& box,
                           const Xfmr& transformer) {
    const bool enabled = cellEnabled({transformer.rung, transformer.side, transformer.column});
    const Units z{paneZoom(look.pane)};
    gdi::FontSpec spec;
    spec.face = "Arial";
    // A positive height asks GDI for the cell height, which includes the space above the letters,
    // so the text fits the 12-unit label box.
    spec.height = z(kLabelUnits);
    spec.weight = gdi::FW_NORMAL;
    ScopedSelection font(deviceContext, gdi::createFont(spec));
    ScopedTextColour colour(deviceContext, transformerColour(schemeRow(look), enabled));
    // The places depend on the side, but the numbers mean the same on both, so the loop below need
    // not know the side.
    const LabelPlaces places = geometry::isVerticalSide(transformer.side) ? sideZeroLabels(transformer, box, z)
                                                                           : sideOneLabels(transformer, box, z);
    for (size_t label = 1; label < places.size(); ++label) {
        if (!places[label]) continue;
        const LabelPlace& at = *places[label];
        // The alignment works within this box of 18 by 12 units: a left-aligned text starts at x,
        // and a right-aligned one ends 18 units further on.
        gdi::Rect area{at.x, at.y, at.x + z(kLabelWidthUnits), at.y + z(kLabelUnits)};
        gdi::drawText(deviceContext, labelText(transformer, label), &area, at.alignment);
    }
}

void drawTransformerLines(Handle deviceContext, const TransformerLook& look, const SymbolSizeStructure& sizes,
                          MiddleCell middle, const PaneRect& box, bool enabled, Winding winding) {
    const float zoom = paneZoom(look.pane);
    // The gap grows with the zoom here, while the wire offset and line lengths are taken from the
    // sizes as they are.
    const int32_t gap = geometry::zoomed(zoom, kGapUnits);
    const std::array<LineEnds, 2> lines = windingLines(sizes, middle.side, box, winding, gap, look.extension);
    const std::array<MiddleCell, 2> ends = endCells(middle);
    const std::array<int32_t, 2> colours{endLineColour(look, ends[0], enabled, winding),
                                         endLineColour(look, ends[1], enabled, winding)};
    for (size_t n = 0; n < lines.size(); ++n) {
        ScopedSelection pen(deviceContext, gdi::createPen(gdi::PS_SOLID, 1, static_cast<gdi::ColorRef>(colours[n])));
        drawOpenLine(deviceContext, lines[n].inner, lines[n].outer);
    }
    // The strip's margins of 6 and 7 are plain pixels that are not scaled, so the fill is tied to
    // exactly 100 %. A page or an unpowered pane shows only the lines.
    if (!look.page && look.powerState == kPowerOn && zoom == 1.0f) {
        fillWinding(deviceContext, fillStrip(sizes, middle.side, box, winding, gap), lines, colours);
    }
}

void drawPaneTransformers(Handle deviceContext, int32_t pane, const PaneRect& clip, int32_t horizontalScroll,
                          int32_t verticalScroll) {
    if (!geometry::isDiagramPane(pane)) return;
    const geometry::PaneGeometry geometry = geometry::paneGeometry(pane);
    // On the screen each line goes one pixel past twice the line length; that is the final 1.
    const TransformerLook look{pane, false, powerView().powerSwitchState(), 1};
    for (const Xfmr& t : transformers()) {
        const PaneRect box = middleBox(geometry, t, horizontalScroll, verticalScroll);
        // Transformers whose box and lines miss the clip are skipped before any pen or font is
        // made.
        if (!geometry::rectanglesMeet(reachOf(geometry.sizes, t.side, box), clip)) continue;
        drawWholeTransformer(deviceContext, look, geometry, t, box);
    }
}

void printTransformers(Handle deviceContext, CellRange verticalRange, CellRange horizontalRange,
                       int32_t horizontalScroll, int32_t verticalScroll, int32_t powerState, int32_t extension) {
    // A page takes its box geometry and the zoom of its labels and jumpers from pane 0.
    const geometry::PaneGeometry geometry = geometry::paneGeometry(0);
    const TransformerLook look{0, true, powerState, extension};
    for (const Xfmr& t : transformers()) {
        // Vertical and horizontal sides are printed with ranges of their own, so the side picks
        // the range first.
        const CellRange& range = geometry::isVerticalSide(t.side) ? verticalRange : horizontalRange;
        // One of the three cells within the range is enough to print the whole transformer; the
        // parts outside are not cut off here.
        if (transformerVisibility(t, range) == 0) continue;
        const PaneRect box = middleBox(geometry, t, horizontalScroll, verticalScroll);
        // Printing draws the middle cell's picture itself, before the labels and lines that go
        // round it. The pane drawing above does not.
        drawCellSymbol(deviceContext, t.rung, t.side, t.column, box, kPrintDisplayMode, true, 1.0f);
        drawWholeTransformer(deviceContext, look, geometry, t, box);
    }
}

void drawTransformerOrientation(Handle deviceContext, int32_t pane, CellRange range, int32_t horizontalScroll,
                                int32_t verticalScroll) {
    // The letters belong to the edit look alone; in other power states nothing is drawn.
    if (!geometry::isDiagramPane(pane) || !isEditLook(powerView().powerSwitchState())) return;
    const geometry::PaneGeometry geometry = geometry::paneGeometry(pane);
    const Units z{geometry.zoom};
    gdi::FontSpec spec;
    spec.face = "small fonts";
    spec.height = z(kOrientationUnits);
    spec.weight = gdi::FW_NORMAL;
    ScopedSelection font(deviceContext, gdi::createFont(spec));
    for (const Xfmr& t : transformers()) {
        if (transformerVisibility(t, range) == 0) continue;
        const auto [l, top, r, b] = middleBox(geometry, t, horizontalScroll, verticalScroll);
        ScopedTextColour colour(deviceContext,
                                transformerColour(kScreenScheme, cellEnabled({t.rung, t.side, t.column})));
        if (geometry::isVerticalSide(t.side)) {
            // The shift makes the letters change places when rotated: at 100 %, P moves from 1 to
            // 20 below the top and S from 20 to 1.
            const int32_t s = t.rotated != 0 ? z(19) : 0;
            drawLetter(deviceContext, "P", {l - z(37), top + s + 1, l - z(25), top + z(9) + s});
            drawLetter(deviceContext, "S", {l - z(37), top + z(20) - s, l - z(25), top + z(28) - s});
        } else {
            // The same exchange sideways: at 100 %, P moves from 5 to 20 and S from 20 to 5, both
            // staying 40 units above the box.
            const int32_t s = t.rotated != 0 ? z(15) : 0;
            drawLetter(deviceContext, "P", {l + z(5) + s, top - z(40), l + z(11) + s, top - z(32)});
            drawLetter(deviceContext, "S", {l + z(20) - s, top - z(40), l + z(26) - s, top - z(32)});
        }
    }
}

} // namespace tr10::render
