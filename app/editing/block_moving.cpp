// The block drag as an editing mode: the frame is inverted into the pane's
// back buffer at each accepted place, so inverting it again removes it; the
// release moves the cells when their destination is free.

#include "app/editing/block_moving.h"

#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/links/action_link_text.h"
#include "app/documents/links/action_links.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/editing/block_selection.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/edit_step.h"
#include "app/base/editing_mode.h"
#include "app/editing/highlight_area.h"
#include "app/editing/object_selection.h"
#include "platform/gdi/device_context.h"
#include "platform/kernel/clock.h"

#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace editing {
namespace block_moving {

using shell::Program;

constexpr int32_t kMoveUndo = 11;
constexpr int32_t kWorkbook = 2;
constexpr int32_t kMoved = 1;
constexpr uint32_t kFlashMilliseconds = 20;
// These two are the dimension numbers handed to GETUBLADINDEX for the highest rung and the highest
// column.
constexpr int32_t kRungs = 1;
constexpr int32_t kColumns = 3;

shell::DiagramInputWindow& window() { return *Program().windows.InputWindow; }

// A group of a workbook link found at a cell of the block, and where the cell went.
struct MovedLinkGroup {
    documents::ActionLinkFieldRef found;
    int32_t newRung = 0;
    int32_t newColumn = 0;
};

// Every group is found before any is moved, so that a group moved onto a
// cell the walk has still to visit is not moved again.
std::vector<MovedLinkGroup> linkGroupsOfBlock(const HighlightArea& area) {
    std::vector<MovedLinkGroup> groups;
    WalkHighlightArea(area, BlockPlace::AsSelected, [&area, &groups](const BlockCell& cell) {
        // Element 0 is only a placeholder; the groups found are read from index 1, so a cell
        // without links adds nothing.
        std::vector<documents::ActionLinkFieldRef> found(1);
        documents::FindDocumentActionLinks(found, kWorkbook, cell.rung, cell.side, cell.column, documents::kAnyKey,
                                           documents::kAnyKey);
        for (size_t n = 1; n < found.size(); ++n) {
            // The walk visits the cells at their old place and adds the move offsets: rung 4 with
            // an offset of 2 gives 6. It therefore has to run before the block's first cell is
            // advanced and the offsets are cleared.
            groups.push_back({found[n], cell.rung + area.rungMoveOffset, cell.column + area.columnMoveOffset});
        }
    });
    return groups;
}

// A place of the block: its first rung and column.
struct Place {
    int32_t rung = 0;
    int32_t column = 0;
    bool operator==(const Place&) const = default;
};

// Start notes where the block was gripped, Pass follows the cursor and Finish tries the move.
// Until then only the frame and its outline rectangles travel; the cells stay put.
class BlockDrag final : public shell::EditingMode {
public:
    BlockDrag(int32_t pane, QPoint point) : m_step(kMoveUndo), m_pane(pane), m_press(point) {}

    bool LeftButtonOnly() const override { return true; }

    void Start() override {
        GETDLLDISPLAYSTRUCTURE(&m_display, m_pane);
        const QWidget* picture = window().DiagramPicture(m_pane);
        m_client = {0, 0, picture->width(), picture->height()};
        HighlightArea& area = highlight();
        // Offsets left by an earlier drag count here, so a frame dropped on an occupied place is
        // picked up from where it stands.
        m_accepted = {area.firstRung + area.rungMoveOffset, area.firstColumn + area.columnMoveOffset};
        const QPoint scroll = window().PaneScroll(m_pane);
        int32_t side = 0;
        // The grip is kept as a distance in cells. A press on rung 7 of a block starting at rung 5
        // gives 2, so a cursor on rung 10 later asks for first rung 8.
        m_grab = {GETRUNGFROMY(m_pane, m_press.y(), scroll.y(), &side) - m_accepted.rung,
                  GETCOLUMNFROMX(m_pane, m_press.x(), scroll.x(), &side) - m_accepted.column};
        startFlash();
    }

    void Pass() override {
        if (m_flashing) endFlashWhenDue();
        PanePoint point{};
        const QPoint cursor = CursorInPane(m_pane);
        point = {cursor.x(), cursor.y()};
        const QPoint step = AutoScrollStep(m_pane, point);
        if (!step.isNull()) {
            // The pen mode goes back to plain copying first, so that what scrolling draws replaces
            // the pixels instead of being combined with them.
            copyMode();
            ScrollPaneBy(m_pane, step);
        }
        // The scroll position is read again in there, so the place already counts the scrolling
        // just done.
        follow(placeUnder(point));
    }

    void Finish() override {
        // A release during the flash would otherwise leave the frame switched off in the buffer.
        if (m_flashing) endFlash();
        HighlightArea& area = highlight();
        area.rungMoveOffset = m_accepted.rung - area.firstRung;
        area.columnMoveOffset = m_accepted.column - area.firstColumn;
        // A press that leaves the block where it was moves nothing and changes nothing.
        const bool displaced = area.rungMoveOffset != 0 || area.columnMoveOffset != 0;
        // The order matters: the engine is asked to move only after the destination proved free.
        // When either refuses, the offsets and the outline stay as dropped.
        if (displaced && CheckBlockDestination(area, m_accepted.rung, m_accepted.column) == 1 &&
            MOVEHIGHLIGHTEDCELLS(&area) == kMoved) {
            settleMovedBlock(area);
            m_step.CellsChanged({{0, 0}});
        }
        copyMode();
        shell::RedrawDiagram();
    }

private:
    static HighlightArea& highlight() { return Program().CurrentHighlightArea; }

    void invertFrame() {
        const QPoint scroll = window().PaneScroll(m_pane);
        DRAWCELLHIGHLIGHTFRAME(m_pane, &highlight(), scroll.x(), scroll.y());
    }
    void copyMode() {
        const platform::Handle buffer = static_cast<platform::Handle>(Program().PaneBuffers[static_cast<size_t>(m_pane)].memoryDc);
        platform::gdi::setROP2(buffer, platform::gdi::R2_COPYPEN);
    }

    // The frame goes off for a moment and comes back on a later pass; the wait
    // ends by the clock or, with a clock that stands still, by real time.
    void startFlash() {
        invertFrame();
        DISPLAYREFRESH(m_pane);
        m_flashStart = platform::kernel::tickCount();
        m_flashTimer.start();
        m_flashing = true;
    }
    void endFlashWhenDue() {
        if (platform::kernel::tickCount() - m_flashStart >= kFlashMilliseconds ||
            m_flashTimer.elapsed() >= kFlashMilliseconds) {
            endFlash();
        }
    }
    void endFlash() {
        invertFrame();
        DISPLAYREFRESH(m_pane);
        m_flashing = false;
    }

    Place placeUnder(const PanePoint& point) const {
        const HighlightArea& area = highlight();
        const QPoint scroll = window().PaneScroll(m_pane);
        int32_t side = 0;
        const int32_t rung = GETRUNGFROMY(m_pane, point.y, scroll.y(), &side) - m_grab.rung;
        const int32_t column = GETCOLUMNFROMX(m_pane, point.x, scroll.x(), &side) - m_grab.column;
        // The last allowed place keeps the whole block inside: with 100 rungs and a height of 3
        // the first rung goes from 1 to 98. The inner max keeps the upper bound at 1 or more when
        // the block is taller or wider than the diagram, as std::clamp needs ordered bounds.
        return {std::clamp(rung, 1, std::max(1, GETUBLADINDEX(kRungs) - area.height + 1)),
                std::clamp(column, 1, std::max(1, GETUBLADINDEX(kColumns) - area.width + 1))};
    }

    // The outline's shift along one axis, or 0 when it would leave the drawing area.
    int32_t allowedShift(int32_t cells, int32_t cellSize, int32_t low, int32_t high, int32_t total) const {
        // A step is one pixel less than the cell size: 2 cells of 33 pixels shift by 64, and a
        // negative count shifts up or left.
        const int32_t shift = cells * (cellSize - 1);
        const int32_t overlap = m_display.overlap;
        // With an overlap of 10, an edge at 40 may not shift by -64, since -24 lies below 10, so
        // the answer is 0.
        return low + shift < overlap || high + shift > total - overlap ? 0 : shift;
    }

    void follow(Place wanted) {
        if (wanted == m_accepted) return;
        int32_t(&outline)[4] = highlight().outlineRects[m_pane];
        const int32_t dx = allowedShift(wanted.column - m_accepted.column, m_display.cellWidth, outline[0],
                                        outline[2], m_display.totalWidth);
        const int32_t dy = allowedShift(wanted.rung - m_accepted.rung, m_display.cellHeight, outline[1], outline[3],
                                        m_display.totalHeight);
        // Each axis is refused by itself, so a frame stopped at one border can still slide along
        // it.
        if (dx == 0) wanted.column = m_accepted.column;
        if (dy == 0) wanted.rung = m_accepted.rung;
        if (wanted == m_accepted) return;
        // The old frame must be inverted away before the outline changes, or it would stay in the
        // picture. During the flash no frame is drawn, so both inversions are skipped and the end
        // of the flash draws it at the new outline.
        if (!m_flashing) invertFrame();
        outline[0] += dx;
        outline[2] += dx;
        outline[1] += dy;
        outline[3] += dy;
        if (!m_flashing) invertFrame();
        INVALIDATEDISPLAYRECT(m_pane, &m_client, 0);
        m_accepted = wanted;
    }

    void settleMovedBlock(HighlightArea& area) {
        // Objects and links go first, while the block still has its old first cell and the offsets
        // that lead to the new one.
        MoveSelectedObjectsWithCells(m_pane, area);
        MoveBlockActionLinks(area);
        area.firstRung += area.rungMoveOffset;
        area.firstColumn += area.columnMoveOffset;
        for (int k = 0; k < 4; ++k) {
            // The cells' own rectangle is the outline without its extensions: an edge at 210 with
            // an extension of 5 gives 205.
            area.areaRects[m_pane][k] = area.outlineRects[m_pane][k] - area.outlineExtensions[m_pane][k];
        }
        // Only the dragged pane's outline was shifted, so the other pane is brought into line
        // separately.
        SyncHighlightWithSelectedObject(1 - m_pane);
        // A leftover offset would be added again by the next drag: a block moved from rung 5 to 8
        // would start at 11.
        area.rungMoveOffset = 0;
        area.columnMoveOffset = 0;
    }

    EditStep m_step;
    int32_t m_pane;
    QPoint m_press;
    DisplayStructure m_display{};
    PaneRect m_client{};
    // The place the outline now shows; it changes together with the outline rectangles, never
    // ahead of them.
    Place m_accepted;
    // A distance in cells from the block's first cell to the pressed one, not a place in the
    // diagram.
    Place m_grab;
    bool m_flashing = false;
    uint32_t m_flashStart = 0;
    QElapsedTimer m_flashTimer;
};

} // namespace block_moving


void DragHighlightedCells(int32_t pane, QPoint point) {
    // The pane indexes two-element tables, and the drag uses the window without asking again
    // whether it exists.
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return;
    block_moving::BlockDrag drag(pane, point);
    shell::RunEditingMode(drag);
}

int32_t CheckBlockDestination(const HighlightArea& area, int32_t firstRung, int32_t firstColumn) {
    // The check works on a copy, so the real block keeps its first cell whatever the answer.
    HighlightArea destination = area;
    destination.firstRung = firstRung;
    destination.firstColumn = firstColumn;
    bool free = true;
    WalkHighlightArea(destination, BlockPlace::AsSelected, [&free](const BlockCell& cell) {
        // Highlighted cells belong to the block and will be vacated, so they do not count as
        // occupied. A block three columns wide can thus move by one column over its own cells.
        if (GETLADINDEXHIGHLIGHT(cell.rung, cell.side, cell.column) == 0 &&
            GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column) != 0) {
            free = false;
        }
    });
    return free ? 1 : 0;
}

void MoveBlockActionLinks(const HighlightArea& area) {
    documents::DocumentTextControl* workbook = documents::DocumentControlOf(block_moving::kWorkbook);
    if (!workbook) return;
    for (const block_moving::MovedLinkGroup& moved : block_moving::linkGroupsOfBlock(area)) {
        // The group points at its cell's new place with its class type and action.
        const documents::ActionLinkFieldRef& group = moved.found;
        const documents::ActionLinkGroup values{group.classType, moved.newRung, moved.newColumn, group.position,
                                                group.action};
        documents::RewriteActionLinkGroup(*workbook, group, documents::kReplaceGroup, values);
    }
}

int32_t MoveCellBlock(int32_t rung1, int32_t side1, int32_t column1, int32_t rung2, int32_t side2, int32_t column2,
                      int32_t rungOffset, int32_t columnOffset) {
    if (!SelectCellBlock(rung1, side1, column1, rung2, side2, column2)) return 0;
    HighlightArea& area = shell::Program().CurrentHighlightArea;
    area.rungMoveOffset = rungOffset;
    area.columnMoveOffset = columnOffset;
    // The destination is not checked here beforehand; the engine's answer decides, and the links
    // follow only when the cells have moved.
    const int32_t moved = MOVEHIGHLIGHTEDCELLS(&area);
    if (moved == block_moving::kMoved) MoveBlockActionLinks(area);
    return moved;
}

} // namespace editing
