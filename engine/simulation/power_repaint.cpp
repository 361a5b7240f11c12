// Repainting the power flow while the simulation runs: lines, wire cells,
// test spots, stubs and marks whose power changed, and single cells, switch
// groups and a parent's children on request.

#include "engine/simulation/power_repaint.h"

#include "engine/geometry/cell_boxes.h"
#include "engine/geometry/cell_visibility.h"
#include "engine/geometry/display_geometry.h"
#include "engine/model/record_forms.h"
#include "engine/model/symbol_table.h"
#include "engine/render/cell_lines.h"
#include "engine/render/junction_marks.h"
#include "engine/render/multi_cell_drawing.h"
#include "engine/render/pane_buffer.h"
#include "engine/render/power_view.h"
#include "engine/render/primitives.h"
#include "engine/render/scheme_colours.h"
#include "engine/render/scoped_selection.h"
#include "engine/render/symbol_pictures.h"
#include "engine/render/test_spots.h"
#include "engine/render/transformers.h"
#include "engine/simulation/flow_map.h"
#include "engine/simulation/source_flood.h"
#include "engine/state/flow_map_state.h"
#include "engine/state/ladder_index.h"
#include "engine/state/pane_tables.h"
#include "engine/state/relation_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "platform/gdi/basics.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/shapes.h"
#include "tr10/constants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tr10::sim {
namespace {

using state::recordAt;

using SpotArray = std::array<SymbolTestSpot, kTestSpots + 1>;  // entry 0 unused

// A shown pane as the repaint reads it.
struct RepaintPane {
    int32_t pane;
    platform::Handle dc;
    int32_t horizontalScroll;
    int32_t verticalScroll;
    PaneRect area;
    geometry::PaneGeometry geometry;
};

RepaintPane repaintPane(int32_t pane) {
    const state::PaneTables& panes = state::panes();
    const int16_t* horizontal = recordAt(panes.horizontalScrolls, pane);
    const int16_t* vertical = recordAt(panes.verticalScrolls, pane);
    return {pane, render::backBufferContext(pane), horizontal ? *horizontal : 0, vertical ? *vertical : 0,
            render::paneArea(pane), geometry::paneGeometry(pane)};
}

PaneRect cellBox(const RepaintPane& at, int32_t rung, int32_t side, int32_t column) {
    return geometry::symbolBox(at.geometry.display, at.geometry.sizes, rung, side, column, at.horizontalScroll,
                               at.verticalScroll);
}

// Whether drawing in the cell's box can reach the pane: the box grown by its
// own size on every side (symbol texts may stand out of it) meets the pane.
// A pane without a window has no clip, so everything may show.
bool mayShowInPane(const RepaintPane& at, const PaneRect& box) {
    if (at.area.right <= at.area.left || at.area.bottom <= at.area.top) return true;
    const int32_t width = box.right - box.left;
    const int32_t height = box.bottom - box.top;
    const PaneRect reach{box.left - width, box.top - height, box.right + width, box.bottom + height};
    return geometry::rectanglesMeet(reach, at.area);
}

// The box's pixels, its right and bottom edge included, in the background
// colour. A back buffer is a screen surface drawn in the copy mix mode, so a
// brush fill sets the same pixels as a rectangle outlined and filled in that
// colour, without a pen to make and select.
void fillWithBackground(platform::Handle dc, const PaneRect& box) {
    const int32_t background = render::schemeColour(kScreenScheme, kBackgroundEntry);
    const platform::Handle brush = platform::gdi::createSolidBrush(static_cast<platform::gdi::ColorRef>(background));
    platform::gdi::fillRect(dc, render::adjustRectSize(box.left, box.top, box.right, box.bottom), brush);
    platform::gdi::deleteObject(brush);
}

// Clears the cell's symbol box and draws its symbol in the look, within the
// box: a picture's lead reaches a pixel past the box onto the cell's
// connecting line, which a whole redraw draws over the symbol in the colour
// of its power, and which keeps that colour here.
void redrawSymbolInItsBox(const RepaintPane& at, const PaneRect& box, int32_t rung, int32_t side, int32_t column,
                          int32_t look) {
    namespace gdi = platform::gdi;
    gdi::Rect held{};
    if (gdi::getClipBox(at.dc, &held) == gdi::RGN_ERROR) return;
    gdi::selectClipBox(at.dc, gdi::intersect(held, render::adjustRectSize(box.left, box.top, box.right, box.bottom)));
    fillWithBackground(at.dc, box);
    render::drawCellSymbol(at.dc, rung, side, column, box, look, false, at.geometry.zoom);
    gdi::selectClipBox(at.dc, held);
}

// The unit whose change decides a line's repaint: the line's stub, or its
// end when the stub is a crossing.
state::MapUnit lineUnit(const state::FlowMapState& maps, int32_t stubPart, int32_t endPart, int32_t rung,
                        int32_t side, int32_t column) {
    const state::MapUnit stub = mapUnitOfPart(stubPart, rung, side, column).value_or(state::MapUnit{});
    if (maps.flowMap.get(stub) != state::kCrossing) return stub;
    return mapUnitOfPart(endPart, rung, side, column).value_or(state::MapUnit{});
}

bool changedAt(const state::FlowMapState& maps, state::MapUnit unit) {
    return maps.testsModified.get(unit) != maps.tests.get(unit);
}

// A cell's test spots in the colours of the power that reaches them, and the
// cell in the form the spot painting reads.
struct CellSpots {
    SpotArray spots{};
    LadIndexCell record{};
};

CellSpots cellSpots(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
    CellSpots made;
    render::setSpotColourIndexes(made.spots.data(), cellTestWords(cell, rung, side, column));
    model::shortToLong(cell, made.record);
    return made;
}

// The grid points whose marks are redrawn, kept across both panes.
class GridPoints {
public:
    explicit GridPoints(std::vector<std::array<int16_t, 2>>& points) : m_points(points) { m_points.clear(); }
    // A pair equal to the one added last is not added again.
    void add(int32_t rung, int32_t column) {
        const std::array<int16_t, 2> pair{static_cast<int16_t>(rung), static_cast<int16_t>(column)};
        if (m_points.empty() || m_points.back() != pair) m_points.push_back(pair);
    }
    const std::vector<std::array<int16_t, 2>>& points() const { return m_points; }

private:
    std::vector<std::array<int16_t, 2>>& m_points;
};

class ChangedFlowPainter {
public:
    // The maps are read as they stand once the pending floods are made:
    // painting floods nothing.
    ChangedFlowPainter(const RepaintPane& pane, GridPoints& points)
        : m_pane(pane), m_points(points), m_maps(flowMaps()), m_linePen(pane.dc) {}

    void paintCell(const LadIndexCellShort& cell, int32_t rung, int32_t side, int32_t column) {
        if (ISCELLPARTOFXFMR(cell.symbolPointer)) {
            render::drawPaneTransformers(m_pane.dc, m_pane.pane, m_pane.area, m_pane.horizontalScroll,
                                         m_pane.verticalScroll);
        }
        const PaneRect box = cellBox(m_pane, rung, side, column);
        if (!geometry::rectanglesMeet(box, m_pane.area)) return;
        bool changed = paintLine(cell.leftTopLine, geometry::kLeftTopEnd, box, {rung, side, column});
        changed |= paintLine(cell.rightBottomLine, geometry::kRightBottomEnd, box, {rung, side, column});
        const bool centreChanged = changed || changedAt(m_maps, *mapUnitOfPart(kMapCentre, rung, side, column));
        if (centreChanged && hasSpotsToRepaint(cell)) {
            if (cell.symbolPointer == kCellWire) paintWire(cell, {rung, side, column}, box);
            paintSpots(cell, {rung, side, column}, box);
        }
        render::drawCornerStubs(m_pane.dc, m_pane.geometry.sizes, cell, rung, side, column, box,
                                {render::powerView().powerSwitchState(), 0, 1, false});
    }

    void paintMarks() {
        m_linePen.release();
        const render::JunctionPass pass{m_pane.pane, m_pane.area, m_pane.horizontalScroll, m_pane.verticalScroll,
                                        false, false};
        for (const std::array<int16_t, 2>& point : m_points.points()) {
            render::drawGridPointMarks(m_pane.dc, pass, point[0], point[1]);
        }
        render::drawMultiCellSymbols(
            m_pane.dc, {m_pane.pane, m_pane.area, m_pane.horizontalScroll, m_pane.verticalScroll, false, false});
    }

private:
    struct At {
        int32_t rung;
        int32_t side;
        int32_t column;
    };

    // Redraws the line in the colour of its power when its power changed,
    // and notes the grid point at the cell's right or bottom end. The line's
    // power is the test word of the unit that decides its repaint.
    bool paintLine(uint8_t code, geometry::CellEnd end, const PaneRect& box, At at) {
        if (!hasBit(code, kLinePresentBit)) return false;
        const bool leftTop = end == geometry::kLeftTopEnd;
        const state::MapUnit unit = lineUnit(m_maps, leftTop ? kMapLeftTopStub : kMapRightBottomStub,
                                             leftTop ? kMapLeftTopEnd : kMapRightBottomEnd, at.rung, at.side, at.column);
        if (!changedAt(m_maps, unit)) return false;
        render::drawConnectingLine(m_pane.dc, m_pane.geometry.sizes, at.side, end, box,
                                   linePen(render::flowColour(m_maps.tests.get(unit), kScreenScheme)),
                                   hasBit(code, kLineShortenedBit), platform::gdi::PS_SOLID);
        m_points.add(at.rung, at.side == 1 ? at.column : at.column - 1);
        return true;
    }

    // The colour a line is drawn with: a solid pen of a colour stays selected
    // for the lines after it that ask for the same, as every drawing between
    // them selects its own pens and puts this one back.
    int32_t linePen(int32_t colour) {
        if (colour < 0) {
            m_linePen.release();
            return colour;
        }
        m_linePen.select(colour, [colour] {
            return platform::gdi::createPen(platform::gdi::PS_SOLID, 1, static_cast<platform::gdi::ColorRef>(colour));
        });
        return render::kSelectedPen;
    }

    // Symbols get spots only at exactly 100 %; wire cells always.
    bool hasSpotsToRepaint(const LadIndexCellShort& cell) const {
        return (m_pane.geometry.zoom == 1.0f && cell.symbolPointer > 0) || cell.symbolPointer == kCellWire;
    }

    // A wire cell's wire through its box, in the colour of the power at its
    // left/top end, or at its right/bottom end when none reaches there: its
    // spots recolour only a dot round each end.
    void paintWire(const LadIndexCellShort& cell, At at, const PaneRect& box) const {
        const std::array<uint32_t, 6> words = cellTestWords(cell, at.rung, at.side, at.column);
        const uint32_t leftTop = words[render::kLeftTopFlow];
        const uint32_t word = render::lastFlowBit(leftTop) != 0 ? leftTop : words[render::kRightBottomFlow];
        render::drawCellWire(m_pane.dc, m_pane.geometry.sizes, at.side, box, render::flowColour(word, kScreenScheme),
                             platform::gdi::PS_SOLID);
    }

    void paintSpots(const LadIndexCellShort& cell, At at, const PaneRect& box) const {
        CellSpots made = cellSpots(cell, at.rung, at.side, at.column);
        if (cell.symbolPointer > 0 && cell.rotation != 0) {
            const LadSymbolShort* symbol = model::symbolInCell(state::symbols(), cell);
            if (symbol && symbol->symbolClass == kCommonPointClass) made.spots[1].colorIndex = made.spots[2].colorIndex;
        }
        render::placeTestSpots(m_pane.pane, at.side, box, made.record, made.spots.data(), m_pane.geometry.zoom);
        render::repaintTestSpots(m_pane.dc, box, made.record, made.spots.data(), true);
        render::clipBackBufferToPane(m_pane.pane);
    }

    const RepaintPane& m_pane;
    GridPoints& m_points;
    const state::FlowMapState& m_maps;
    render::ReusedSelection<int32_t> m_linePen;
};

void repaintPaneChanges(int32_t pane, GridPoints& points) {
    const RepaintPane at = repaintPane(pane);
    DisplayStartStop* range = recordAt(state::panes().visibleRanges, pane);
    if (!range || at.dc == 0) return;
    geometry::findVisibleRange(pane, false, at.horizontalScroll, at.verticalScroll, at.area, *range);
    render::clipBackBufferToPane(pane);
    ChangedFlowPainter painter(at, points);
    const state::LadderIndex& cells = state::ladderIndex();
    for (int32_t rung = range->firstRung; rung <= range->lastRung; ++rung) {
        for (int32_t column = range->firstColumn; column <= range->lastColumn; ++column) {
            for (int32_t side : {0, 1}) {
                const LadIndexCellShort* cell = cells.cell(rung, side, column);
                if (cell && cell->symbolPointer != kCellEmpty) painter.paintCell(*cell, rung, side, column);
            }
        }
    }
    painter.paintMarks();
}

// The shown panes (at most the two of a split view) that have a back buffer,
// as the repaint reads them. Found once for a run of cells: painting a cell
// changes none of what is read.
class PanesWithBuffers {
public:
    PanesWithBuffers() {
        for (const int32_t pane : render::shownPanes()) {
            RepaintPane at = repaintPane(pane);
            if (at.dc != 0) m_panes[m_count++].emplace(std::move(at));
        }
    }
    template <class Visit>
    void forEach(Visit visit) const {
        for (size_t i = 0; i < m_count; ++i) visit(*m_panes[i]);
    }

private:
    std::array<std::optional<RepaintPane>, 2> m_panes;
    size_t m_count = 0;
};

void repaintTestSpotsIn(const PanesWithBuffers& panes, int32_t rung, int32_t side, int32_t column, bool redrawSymbol,
                        bool clip) {
    const LadIndexCellShort* cell = state::ladderIndex().cell(rung, side, column);
    if (!cell) return;
    // Made for the first pane that shows the cell's spots: most cells asked
    // for lie outside every pane.
    std::optional<CellSpots> made;
    panes.forEach([&](const RepaintPane& at) {
        const PaneRect box = cellBox(at, rung, side, column);
        if (!mayShowInPane(at, box)) return;
        if (redrawSymbol) redrawSymbolInItsBox(at, box, rung, side, column, kDisplayRun);
        if (at.geometry.zoom != 1.0f) return;
        if (!made) made = cellSpots(*cell, rung, side, column);
        render::placeTestSpots(at.pane, side, box, made->record, made->spots.data(), 1.0f);
        render::repaintTestSpots(at.dc, box, made->record, made->spots.data(), clip);
        if (clip) render::clipBackBufferToPane(at.pane);
    });
}

void repaintSwitchGroupIn(const PanesWithBuffers& panes, int32_t group) {
    if (group < 1) return;
    const state::RelationTables& relations = state::relations();
    const LadSwitchGroupPtrs* range = recordAt(relations.switchGroupPtrs, group);
    if (!range) return;
    for (int32_t member = range->first; member <= range->last; ++member) {
        const LadSwitchGroup* record = recordAt(relations.switchGroups, member);
        if (record) repaintTestSpotsIn(panes, record->rung, record->side, record->column, false, true);
    }
}

} // namespace

void repaintChangedPowerFlow() {
    GridPoints points(flowMaps().repaintPoints);
    for (const int32_t pane : render::shownPanes()) repaintPaneChanges(pane, points);
    synchronizeTests();
}

void repaintMajorPowerFlow() {
    floodAllSources();
    repaintChangedPowerFlow();
}

void updateSymbolByLocation(int32_t rung, int32_t side, int32_t column) {
    PanesWithBuffers().forEach([&](const RepaintPane& at) {
        const PaneRect box = cellBox(at, rung, side, column);
        if (!mayShowInPane(at, box)) return;
        const int32_t mode = render::isRunLook(render::powerView().powerSwitchState()) ? kDisplayRun : kDisplayEdit;
        render::clipBackBufferToPane(at.pane);
        redrawSymbolInItsBox(at, box, rung, side, column, mode);
    });
}

void repaintTestSpotsInAllWindows(int32_t rung, int32_t side, int32_t column, bool redrawSymbol, bool clip) {
    repaintTestSpotsIn(PanesWithBuffers(), rung, side, column, redrawSymbol, clip);
}

void repaintSwitchGroupPowerFlow(int32_t group) { repaintSwitchGroupIn(PanesWithBuffers(), group); }

void repaintAuxiliaryContactPowerFlow(int32_t parent) {
    if (parent == 0) return;
    const state::RelationTables& relations = state::relations();
    const LadAssignmentPtrs* range = recordAt(relations.assignmentPtrs, parent);
    if (!range) return;
    const PanesWithBuffers panes;
    for (int32_t child = range->first; child <= range->last; ++child) {
        const LadAssignmentShort* record = recordAt(relations.assignments, child);
        if (!record) continue;
        repaintTestSpotsIn(panes, record->rung, record->side, record->column, false, true);
        const LadIndexCellShort* cell = state::ladderIndex().cell(record->rung, record->side, record->column);
        const LadSymbolShort* symbol = cell ? model::symbolInCell(state::symbols(), *cell) : nullptr;
        if (symbol && symbol->classType == kSwitchClassType) repaintSwitchGroupIn(panes, cell->secondAssignmentPointer);
    }
}

} // namespace tr10::sim
