// Moving power points and transformers in the grid, and the context commands
// that turn and delete a transformer or remove a power-point set.

#include "app/editing/grid_sources.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/drag_scrolling.h"
#include "app/editing/edit_step.h"
#include "app/editing/symbol_moving.h"
#include "outside/convert/tr10convert.h"

#include <QWidget>

namespace editing {
namespace {

// Moves transformers and power points through the grid and runs the commands that turn or delete
// them. A transformer covers three cells in a row, and its record holds the place of the middle
// one. During a drag, each pass finds the cell under the pointer, tests it with fits and
// placeFree, and take then rewrites cells and record at once, so the grid follows the pointer. The
// public commands wrap such work in an EditStep without an undo point, so a reported change clears
// undo and redo. They report only after the engine data is changed.
constexpr int32_t kVerticalSide = 1;
// Hot-area codes from GETHOTAREA over which a dragged transformer may move to the cell; over other
// areas it stays where it is.
constexpr int32_t kDragOverSymbol = 1;
constexpr int32_t kDragOverPowerPoint = 10;
constexpr int32_t kDragOverTransformer = 11;
// Symbol numbers that stand in the way of a transformer's end beside them:
// any middle cell, and the end cell that lies on that side of its middle.
constexpr int32_t kUpperEnd = -2;
constexpr int32_t kLowerEnd = -3;

// 0 means an empty cell.
int32_t symbolAt(const CellPlace& cell) { return GETLADINDEXSYMBOLPTR(cell.rung, cell.side, cell.column); }

LadIndexCell readCell(const CellPlace& cell) {
    LadIndexCell record{};
    GETLADINDEX(cell.rung, cell.side, cell.column, &record);
    return record;
}
void writeCell(const CellPlace& cell, const LadIndexCell& record) {
    SETLADINDEX(cell.rung, cell.side, cell.column, &record);
}

bool sameCell(const CellPlace& a, const CellPlace& b) {
    return a.rung == b.rung && a.side == b.side && a.column == b.column;
}

// Lets a transformer overlap its own old cells. Moving a horizontal one from column 5 to 6 puts
// its middle on its own end cell, which must not count as an obstacle.
bool partOfSameTransformer(const CellPlace& cell, const CellPlace& middle) {
    return ARECELLSPARTOFSAMEXFMR(symbolAt(cell), cell.rung, cell.side, cell.column, symbolAt(middle), middle.rung,
                                  middle.side, middle.column) == 1;
}

// Holding something that is not part of the transformer with this middle cell.
bool taken(const CellPlace& cell, const CellPlace& middle) {
    return symbolAt(cell) != 0 && !partOfSameTransformer(cell, middle);
}

// A transformer's middle cell, or its end cell `end`, in the cell beside.
bool transformerInTheWay(const CellPlace& cell, int32_t end, const CellPlace& middle) {
    const int32_t symbol = symbolAt(cell);
    // Only the end that points towards the target's line blocks, or a middle cell, which
    // ISCELLPARTOFXFMR reports as 2. The opposite end is let through.
    const bool blocking = symbol == end || ISCELLPARTOFXFMR(symbol) == 2;
    return blocking && !partOfSameTransformer(cell, middle);
}

// One end of the target: the cell it takes, and the cell across the line
// beside it where another transformer may stand.
bool endFree(const CellPlace& end, const CellPlace& beside, int32_t besideEnd, const CellPlace& middle) {
    return !taken(end, middle) && !transformerInTheWay(beside, besideEnd, middle);
}

QWidget* paneWidget(int32_t pane) {
    shell::DiagramInputWindow* window = shell::Program().windows.InputWindow;
    return window != nullptr ? window->DiagramPicture(pane) : nullptr;
}

// Stays 0 when the cell has no power point; callers take 0 as none.
int32_t powerPointAt(const CellPlace& cell) {
    int32_t entry = 0, set = 0, terminal = 0;
    GETPOWERPOINTNUMBER(cell.rung, cell.side, cell.column, &entry, &set, &terminal);
    return entry;
}

// Reads the whole record and changes only its place, so the point's other data survives the write.
void movePowerPointRecord(int32_t entry, const CellPlace& cell) {
    PowerPoint point{};
    GETPOWERPOINTSTRUCTURE(entry, &point);
    point.rung = cell.rung;
    point.side = cell.side;
    point.column = cell.column;
    SETPOWERPOINTSTRUCTURE(entry, &point);
}

// The final lines of a cell: the codes saved under the transformer's lines are dropped.
void clearLineBuffers(const CellPlace& cell) {
    LadIndexCell record = readCell(cell);
    for (int32_t* line : {&record.leftTopLine, &record.rightBottomLine}) {
        // The engine call works on the low byte only, so the upper bits are put back afterwards.
        // From 0x1234 it gets 0x34; if it leaves 0x04, the line becomes 0x1204.
        auto code = static_cast<uint8_t>(*line);
        CLEARCONNECTINGLINEBUFFER(&code);
        *line = (*line & ~0xFF) | code;
    }
    writeCell(cell, record);
}

void setEnabled(const CellPlace& cell, int32_t enabled) {
    LadIndexCell record = readCell(cell);
    record.enabled = enabled;
    writeCell(cell, record);
}

// Accepts any cell of a transformer; an empty result makes the commands return before they start
// an edit.
std::optional<CellPlace> middleOf(int32_t rung, int32_t side, int32_t column) {
    return TransformerMiddleCell({rung, side, column});
}

} // namespace

// Only notes which transformer and pane; grid and record are first read in Start.
TransformerDrag::TransformerDrag(int32_t pane, int32_t transformer) : m_pane(pane), m_transformer(transformer) {}

void TransformerDrag::Start() {
    // The last argument 0 reads the record; take passes 1 to write it back.
    ACCESSXFMRSTRUCTURE(m_transformer, &m_record, 0);
    const std::array<CellPlace, 3> cells = TransformerCells(m_record);
    // The cells are copied before the middle is disabled. take places these copies at each new
    // target, so nothing picked up on the way becomes part of the transformer.
    for (size_t i = 0; i < cells.size(); ++i) m_kept[i] = readCell(cells[i]);
    m_start = cells[1];
    m_middle = cells[1];
    setEnabled(m_middle, 0);
    shell::RedrawDiagram();
    setPointer(Qt::SizeAllCursor);
}

void TransformerDrag::Pass() {
    shell::DiagramInputWindow* window = shell::Program().windows.InputWindow;
    QWidget* picture = paneWidget(m_pane);
    if (window == nullptr || picture == nullptr) return;
    // Scrolls before the offset is read, so the hit test matches what the pane now shows.
    AutoScrollPane(m_pane);
    const QPoint scroll = window->PaneScroll(m_pane);
    CellPlace target{};
    int32_t hot = 0;
    PaneRect box{};
    GETHOTAREA(window->WindowHandle(picture), m_pane, 0, &target.rung, &target.side, &target.column, &hot, &box,
               scroll.x(), scroll.y());
    // Rung or column 0 means the pointer is over no cell. This goes first, as fits and placeFree
    // need a real place.
    if (target.rung == 0 || target.column == 0) {
        setPointer(Qt::SizeAllCursor);
    } else if (!fits(target)) {
        setPointer(Qt::ForbiddenCursor);
    } else if (sameCell(target, m_middle)) {
        return;
    } else if (hot != kDragOverSymbol && hot != kDragOverPowerPoint && hot != kDragOverTransformer) {
        setPointer(Qt::SizeAllCursor);
    } else if (placeFree(target)) {
        take(target);
        setPointer(Qt::SizeAllCursor);
    } else {
        setPointer(Qt::ForbiddenCursor);
    }
}

void TransformerDrag::Finish() {
    // Enables the middle cell where it now lies, whether or not it moved; Start and take leave it
    // disabled.
    setEnabled(m_middle, 1);
    setPointer(Qt::CrossCursor);
    // Compares the end places only, so a drag away and back to the start counts as not moved.
    m_moved = !sameCell(m_middle, m_start);
}

// Leaves room for the two ends, one cell either side of the middle. With a last rung of 100, a
// vertical middle may be on rungs 2 to 99 and in any column up to the last; a horizontal one needs
// the same margin in columns instead.
bool TransformerDrag::fits(const CellPlace& target) const {
    const int32_t lastRung = GETUBLADINDEX(1);
    const int32_t lastColumn = GETUBLADINDEX(3);
    if (target.side == kVerticalSide) return target.rung > 1 && target.rung < lastRung && target.column <= lastColumn;
    return target.column > 1 && target.column < lastColumn && target.rung <= lastRung;
}

bool TransformerDrag::placeFree(const CellPlace& target) const {
    if (IsTransformerPlaceFree(target.rung, target.side, target.column, m_middle.rung, m_middle.side,
                               m_middle.column) != 1) {
        return false;
    }
    // Tries the move on a copy, since m_record must keep describing the transformer's present
    // place until take. The target's side is copied too, so a drag can change between horizontal
    // and vertical.
    Xfmr moved = m_record;
    moved.rung = target.rung;
    moved.side = target.side;
    moved.column = target.column;
    const std::array<CellPlace, 3> cells = TransformerCells(moved);
    for (const CellPlace& end : {cells[0], cells[2]}) {
        if (symbolAt(end) != 0 && !partOfSameTransformer(end, m_middle)) return false;
    }
    return true;
}

void TransformerDrag::take(const CellPlace& target) {
    Xfmr current = m_record;
    current.rung = m_middle.rung;
    current.side = m_middle.side;
    current.column = m_middle.column;
    // The old cells must go before the new ones are written, as they can overlap. From middle
    // column 5 to 6 the old cells are 4, 5, 6 and the new ones 5, 6, 7; erasing afterwards would
    // wipe 5 and 6 again.
    for (const CellPlace& cell : TransformerCells(current)) ERASECELLSTRUCTURE(cell.rung, cell.side, cell.column);
    m_record.rung = target.rung;
    m_record.side = target.side;
    m_record.column = target.column;
    const std::array<CellPlace, 3> cells = TransformerCells(m_record);
    for (size_t i = 0; i < cells.size(); ++i) {
        const LadIndexCell there = readCell(cells[i]);
        LadIndexCell moved = m_kept[i];
        // Line codes belong to the place and not to the transformer, so those found at the target
        // are kept and the rest comes from the copy.
        moved.leftTopLine = there.leftTopLine;
        moved.rightBottomLine = there.rightBottomLine;
        moved.enabled = 0;
        writeCell(cells[i], moved);
    }
    // Must follow the cell writes, which store whole records and would overwrite the line codes
    // set here.
    SETXFMRCONNECTINGLINES(m_record.type, target.rung, target.side, target.column, m_record.rotated, 1);
    ACCESSXFMRSTRUCTURE(m_transformer, &m_record, 1);
    m_middle = target;
    shell::RedrawDiagram();
}

void TransformerDrag::setPointer(Qt::CursorShape shape) const {
    QWidget* picture = paneWidget(m_pane);
    // Sets the cursor only when the shape differs, as this runs on every pass of the drag.
    if (picture != nullptr && picture->cursor().shape() != shape) picture->setCursor(shape);
}

// Checks the middle, both ends and the cells across the line beside them. For a vertical target at
// rung 5, column 3 the ends are rungs 4 and 6 on side 1, and the cells beside are rungs 5 and 6 on
// side 0. For a horizontal one the ends are columns 2 and 4 on side 0, with columns 2 and 3 on
// side 1 beside them. It doesn't check grid bounds, so the caller must, as Pass does with fits.
int32_t IsTransformerPlaceFree(int32_t rung, int32_t side, int32_t column, int32_t currentRung, int32_t currentSide,
                               int32_t currentColumn) {
    const CellPlace middle{currentRung, currentSide, currentColumn};
    if (taken({rung, side, column}, middle)) return 0;
    bool free = false;
    if (side == kVerticalSide) {
        free = endFree({rung - 1, 1, column}, {rung, 0, column}, kUpperEnd, middle) &&
               endFree({rung + 1, 1, column}, {rung + 1, 0, column}, kUpperEnd, middle);
    } else {
        free = endFree({rung, 0, column - 1}, {rung, 1, column - 1}, kLowerEnd, middle) &&
               endFree({rung, 0, column + 1}, {rung, 1, column}, kLowerEnd, middle);
    }
    return free ? 1 : 0;
}

int32_t DragTransformer(int32_t pane, int32_t transformer, int32_t& rung, int32_t& side, int32_t& column) {
    TransformerDrag drag(pane, transformer);
    shell::RunEditingMode(drag);
    // The outs are left untouched when nothing moved, so callers must look at the result first.
    if (!drag.Moved()) return 0;
    rung = drag.Middle().rung;
    side = drag.Middle().side;
    column = drag.Middle().column;
    return 1;
}

void MovePowerPoint(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    // Looked up before the drag, while the point is still at this cell.
    const int32_t entry = powerPointAt({rung, side, column});
    EditStep step;
    int32_t newRung = 0, newSide = 0, newColumn = 0;
    if (DragSymbol(pane, rung, side, column, newRung, newSide, newColumn) != 1 || entry == 0) return;
    movePowerPointRecord(entry, {newRung, newSide, newColumn});
    // Both the rung side left and the one reached need their usage renewed.
    step.CellsChanged({{rung, side}, {newRung, newSide}});
}

void MoveTransformer(int32_t pane, int32_t rung, int32_t side, int32_t column) {
    // The entry must be read before the drag moves the transformer away; afterwards this cell no
    // longer leads to it.
    const int32_t entry = powerPointAt({rung, side, column});
    const int32_t transformer = GETXFMRINDEXFROMLOCATION(rung, side, column);
    if (transformer <= 0) return;
    EditStep step;
    int32_t newRung = 0, newSide = 0, newColumn = 0;
    if (DragTransformer(pane, transformer, newRung, newSide, newColumn) != 1) return;
    Xfmr record{};
    // Read again because the drag wrote the new place to the engine's record, not to this
    // function.
    ACCESSXFMRSTRUCTURE(transformer, &record, 0);
    const std::array<CellPlace, 3> cells = TransformerCells(record);
    for (int32_t i = 0; i < 3; ++i) {
        clearLineBuffers(cells[static_cast<size_t>(i)]);
        // The three points have consecutive entries with the middle's in between: for entry 8,
        // cells 0, 1 and 2 get entries 7, 8 and 9.
        if (entry > 0) movePowerPointRecord(entry - 1 + i, cells[static_cast<size_t>(i)]);
    }
    // Rung 0 renews every rung, as a transformer can span several rungs and change sides.
    step.CellsChanged({{0, 0}});
}

void RotateTransformer(int32_t rung, int32_t side, int32_t column) {
    const std::optional<CellPlace> middle = middleOf(rung, side, column);
    if (!middle) return;
    EditStep step;
    ROTATEXFMR(middle->rung, middle->side, middle->column);
    // Reports a plain change: the rung usage is not renewed after a turn.
    step.Changed();
    shell::RedrawDiagram();
}

void DeleteTransformer(int32_t rung, int32_t side, int32_t column) {
    const std::optional<CellPlace> middle = middleOf(rung, side, column);
    if (!middle) return;
    EditStep step;
    XfmrShort deleted{};
    DELETEXFMR(middle->rung, middle->side, middle->column, &deleted);
    // Comes before the redraw, so that the diagram is drawn with renewed rung usage and picture
    // links.
    step.CellsChanged({{0, 0}});
    shell::RedrawDiagram();
}

void RemovePowerPointSet(int32_t rung, int32_t side, int32_t column) {
    int32_t entry = 0, set = 0, terminal = 0;
    GETPOWERPOINTNUMBER(rung, side, column, &entry, &set, &terminal);
    // Set 0 means there is no power point here, so the user isn't asked.
    if (set == 0) return;
    using namespace platform::user;
    // The second button, No, is the default, so pressing Enter straight away keeps the set.
    const int32_t answer = shell::AppMsgBoxStyle("Are you sure you want to remove this power point set?", MB_YESNO,
                                                 MB_ICONQUESTION, MB_DEFBUTTON2);
    if (answer != IDYES) return;
    EditStep step;
    DELETEPOWERPOINTSET(set, -1);
    step.CellsChanged({{0, 0}});
    shell::RedrawDiagram();
}

} // namespace editing
