// The symbol drag as an editing mode: each pass may move the symbol one cell
// on; the release re-enables it and brings its relations to the final cell.

#include "app/editing/symbol_moving.h"

#include "app/base/design_input.h"
#include "app/base/events.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/links/action_links.h"
#include "app/editing/drag_scrolling.h"
#include "app/base/editing_mode.h"
#include "app/editing/input_poll.h"
#include "outside/convert/tr10convert.h"
#include "tr10.h"

#include <QWidget>

namespace editing {
namespace symbol_moving {

using shell::Program;

// This is a class, compared with what GETLADSYMBOLCLASS returns, and not a class type; the symbol
// menu's common point type is 5.
constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kPowerPointCell = 1;
constexpr int32_t kWorkbook = 2;
constexpr int32_t kMoveLinks = 2;

// Only the areas that matter to the drag are named. GETHOTAREA fills a plain integer, and
// moveTowards refuses values not listed here.
enum HotArea : int32_t { kOutside = 0, kSymbolArea = 1, kPowerPoint = 10, kTransformer = 11 };

struct Cell {
    int32_t rung = 0;
    int32_t side = 0;
    int32_t column = 0;
    bool operator==(const Cell&) const = default;
};

// The cell's content really moves in the diagram on each accepted step, with m_current following
// it, while the relations still name m_start until Finish. Start must run first, since Finish
// relies on the record and class it saved.
class SymbolDrag final : public shell::EditingMode {
public:
    SymbolDrag(int32_t pane, Cell start) : m_pane(pane), m_start(start), m_current(start) {}

    void Start() override {
        // The record is copied before the cell is disabled and moved, because Finish needs its
        // assignment and switch group pointers after the start cell has been emptied.
        GETLADINDEX(m_start.rung, m_start.side, m_start.column, &m_startCell);
        SETLADINDEXENABLED(m_start.rung, m_start.side, m_start.column, 0);
        // Content without a positive symbol pointer leaves the class at 0, which later skips the
        // panel buttons and action links.
        if (m_startCell.symbolPointer > 0) m_class = GETLADSYMBOLCLASS(m_startCell.symbolPointer);
        shell::RedrawDiagram();
        shell::ProcessPendingEvents();
        setPointer(kPointerMove);
    }

    void Pass() override {
        // Scrolling comes before the scroll offsets are read, so the hot area is looked up with
        // the pane's new position.
        AutoScrollPane(m_pane);
        Cell target;
        int32_t hot = kOutside;
        PaneRect box{};
        const QPoint scroll = window().PaneScroll(m_pane);
        GETHOTAREA(window().WindowHandle(window().DiagramPicture(m_pane)), m_pane, GETGLBPOWERSWITCH(), &target.rung,
                   &target.side, &target.column, &hot, &box, scroll.x(), scroll.y());
        // Over the cell that already holds the symbol neither branch runs, so nothing is moved or
        // redrawn and the pointer keeps its shape.
        if (hot == kOutside) setPointer(kPointerMove);
        else if (!(target == m_current)) moveTowards(target, hot, box);
        shell::ProcessPendingEvents();
    }

    void Finish() override {
        // The disabled state travelled with the drag, so the final cell is the one to enable;
        // without a move it is the start cell.
        SETLADINDEXENABLED(m_current.rung, m_current.side, m_current.column, 1);
        clearLineBuffers();
        if (moved()) bringRelations();
        setPointer(kPointerNothing);
    }

    bool moved() const { return !(m_current == m_start); }
    Cell current() const { return m_current; }

private:
    static shell::DiagramInputWindow& window() { return *Program().windows.InputWindow; }
    void setPointer(int32_t code) { SetHotAreaPointer(window().DiagramPicture(m_pane), code); }

    void moveTowards(Cell target, int32_t hot, const PaneRect& box) {
        if (hot != kSymbolArea && hot != kPowerPoint && hot != kTransformer) {
            setPointer(kPointerMove);
            return;
        }
        // An occupied cell is never overwritten: the symbol stays in the last free cell it
        // reached, and a release here leaves it there.
        if (GETLADINDEXSYMBOLPTR(target.rung, target.side, target.column) != 0) {
            setPointer(kPointerNoDrop);
            return;
        }
        setPointer(kPointerMove);
        MOVESYMBOL(m_current.rung, m_current.side, m_current.column, target.rung, target.side, target.column);
        // The new cell is disabled at every step, so the symbol keeps its dragged state until
        // Finish enables it.
        SETLADINDEXENABLED(target.rung, target.side, target.column, 0);
        DISPLAYSCREEN(m_pane, 0, &Program().CurrentHighlightArea);
        // This must follow MOVESYMBOL, which needs the old cell as its source, and the next step
        // and Finish both start from the new value.
        m_current = target;
        // The power point's record still names its old cell until the release.
        if (GETLADINDEXSYMBOLPTR(target.rung, target.side, target.column) == kPowerPointCell) {
            DISPLAYPOWERPOINTID(Program().PaneBuffers[static_cast<size_t>(m_pane)].memoryDc, &box, m_start.rung,
                                m_start.side, m_start.column, GETSCREENZOOMVALUE(m_pane));
        }
        DISPLAYREFRESH(m_pane);
    }

    void clearLineBuffers() {
        const Cell& c = m_current;
        // The engine clears the flags in a byte through a pointer, so both lines are copied out,
        // cleared and stored back. This happens on every release, moved or not.
        uint8_t leftTop = static_cast<uint8_t>(GETLADINDEXLTLINE(c.rung, c.side, c.column));
        uint8_t rightBottom = static_cast<uint8_t>(GETLADINDEXRBLINE(c.rung, c.side, c.column));
        CLEARCONNECTINGLINEBUFFER(&leftTop);
        CLEARCONNECTINGLINEBUFFER(&rightBottom);
        SETLADINDEXLTLINE(c.rung, c.side, c.column, leftTop);
        SETLADINDEXRBLINE(c.rung, c.side, c.column, rightBottom);
    }

    // Relations go from the start cell straight to the final one. A drag from column 2 over 3 to 5
    // makes one update from 2 to 5, since no record ever named column 3.
    void bringRelations() {
        const Cell& a = m_start;
        const Cell& b = m_current;
        if (m_class == kCommonPointClass) {
            UPDATECOMMONPOINTPOSITION(a.rung, a.side, a.column, b.rung, b.side, b.column);
        } else if (m_startCell.assignmentPointer < 0) {
            UPDATECHILDASSIGNMENTPOSITION(a.rung, a.side, a.column, b.rung, b.side, b.column);
        }
        // The switch group is tested apart from the assignment, because a cell can have both and
        // each must be brought along.
        if (m_startCell.secondAssignmentPointer > 0) {
            UPDATESWITCHGROUPPOSITION(a.rung, a.side, a.column, b.rung, b.side, b.column);
        }
        // Every moved symbol takes its panel buttons and links along (the
        // class groups that would name the operable classes leave switches
        // and push buttons out): a button or a link names a cell with the
        // class type it expects there, so only a symbol's own ones move.
        if (m_class > 0) {
            if (ISASSIGNEDTOPANELBUTTON(a.rung, a.side, a.column) != 0) {
                UPDATEPANELBUTTONASSIGNMENTS(a.rung, a.side, a.column, b.rung, b.side, b.column);
            }
            documents::UpdateDocumentActionLinks(kWorkbook, kMoveLinks, a.rung, a.side, a.column, b.rung, b.side,
                                                 b.column);
        }
    }

    int32_t m_pane;
    Cell m_start;
    Cell m_current;
    LadIndexCell m_startCell{};
    int32_t m_class = 0;
};

} // namespace symbol_moving

int32_t DragSymbol(int32_t pane, int32_t rung, int32_t side, int32_t column, int32_t& newRung, int32_t& newSide,
                   int32_t& newColumn) {
    // A pane other than 0 or 1, or no input window, returns 0 before the outs are written, so they
    // keep the caller's values.
    if ((pane != 0 && pane != 1) || shell::Program().windows.InputWindow == nullptr) return 0;
    symbol_moving::SymbolDrag drag(pane, {rung, side, column});
    shell::RunEditingMode(drag);
    // Read once the mode has ended, when the drag holds the final cell.
    const symbol_moving::Cell end = drag.current();
    newRung = end.rung;
    newSide = end.side;
    newColumn = end.column;
    return drag.moved() ? 1 : 0;
}

} // namespace editing
