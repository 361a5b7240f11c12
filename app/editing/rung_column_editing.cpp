// Inserting and deleting rungs and columns, written once over the rung and
// the column axis of the grid.

#include "app/editing/rung_column_editing.h"

#include "app/base/app_message_box.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/editing/block_moving.h"
#include "app/editing/block_selection.h"
#include "app/editing/edit_step.h"
#include "app/editing/object_selection.h"
#include "app/editing/rung_numbers.h"
#include "app/editing/symbol_deleting.h"
#include "outside/convert/tr10convert.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QString>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace editing {
namespace rung_column {

using shell::Program;

constexpr int32_t kRungMode = 1;
constexpr int32_t kRungSide = 1;
constexpr int32_t kMoved = 1;
constexpr int32_t kDeclined = -1;
constexpr uint32_t kRefusal = platform::user::MB_OK | platform::user::MB_ICONASTERISK;
// Transformer cell codes of a middle cell and of the second end cell.
constexpr int32_t kTransformerMiddle = 2;
constexpr int32_t kTransformerSecondEnd = 3;

// Every cell of both sides from the first to the last rung and column.
struct CellSpan {
    int32_t firstRung = 0;
    int32_t lastRung = 0;
    int32_t firstColumn = 0;
    int32_t lastColumn = 0;
};

// One way through the grid: along rungs or along columns, with its tests
// and the words of its messages.
struct Axis {
    bool rungs;
    const char* word;         // "Rung"
    const char* lowerWord;    // "rung"
    const char* orientation;  // the transformers that cross it
    const char* emptyPlace;   // where the empty line must be
    int32_t (*occupied)(int32_t line, int32_t side, int32_t withObjects);
    int32_t (*transformers)(int32_t line);
    int32_t (*multiCell)(int32_t line, int32_t side, int32_t* symbol);
    // The position bits of a multi-cell symbol's cell past its first rung (column).
    int32_t splitBits;
};

const Axis kRungAxis{
    true,
    "Rung",
    "rung",
    "vertical",
    "on the bottom of the diagram",
    [](int32_t rung, int32_t side, int32_t withObjects) { return ISRUNGOCCUPIED(rung, side, withObjects); },
    DOESRUNGINTERSECTXFMRS,
    DOESRUNGINTERSECTMULTICELLSYMBOL,
    (1 << 4) | (1 << 5),
};

const Axis kColumnAxis{
    false,
    "Column",
    "column",
    "horizontal",
    "on the right side of the diagram",
    [](int32_t column, int32_t side, int32_t withObjects) { return ISCOLUMNOCCUPIED(side, column, withObjects); },
    DOESCOLUMNINTERSECTXFMRS,
    DOESCOLUMNINTERSECTMULTICELLSYMBOL,
    (1 << 1) | (1 << 2),
};

const Axis& axisOf(int32_t mode) { return mode == kRungMode ? kRungAxis : kColumnAxis; }

bool drawingObjectsFollow() { return Program().toolWindows.RungColumn.UpdateDrawingObjectPositions; }

DiagramSize diagramSize() {
    DiagramSize size{};
    GETDLLDIAGRAMSIZESTRUCTURE(&size);
    return size;
}

int32_t lineCount(const Axis& axis, const DiagramSize& size) { return axis.rungs ? size.rungs : size.columns; }

// The lines first..last of the axis across the whole grid.
CellSpan spanAlong(const Axis& axis, int32_t first, int32_t last, const DiagramSize& size) {
    if (axis.rungs) return {first, last, 1, size.columns};
    return {1, size.rungs, first, last};
}

bool moveCells(const Axis& axis, const CellSpan& span, int32_t step) {
    return MoveCellBlock(span.firstRung, 0, span.firstColumn, span.lastRung, 1, span.lastColumn,
                         axis.rungs ? step : 0, axis.rungs ? 0 : step) == kMoved;
}

// Objects lying wholly in the span (with their whole group) move with its cells.
void moveDrawingObjects(const Axis& axis, const CellSpan& span, int32_t step) {
    if (!drawingObjectsFollow()) return;
    MOVEDRAWINGOBJECTSINCELLBLOCKAREA(span.firstRung, span.lastRung, axis.rungs ? step : 0, span.firstColumn,
                                      span.lastColumn, axis.rungs ? 0 : step);
}

void refreshAfterShift() {
    RESETINVALIDXOVERS();
    RefreshRungUsage(0, 0);
    RefreshMultiCellSymbolPictures();
}

QString multiCellSymbolName(int32_t symbol) {
    MultiCellSymbol record{};
    GETMULTICELLSYMBOLSTRUCTURE(symbol, &record);
    return platform::text::fromCp1252(std::string_view(record.name, sizeof(record.name))).trimmed();
}

// The first transformer cell code among the rung's horizontal cells: a
// transformer stacked down a column crosses the rungs there, which the
// engine's test, looking at the vertical cells only, does not see.
int32_t crossingTransformerCode(int32_t rung) {
    const int32_t columns = diagramSize().columns;
    for (int32_t column = 1; column <= columns; ++column) {
        if (const int32_t code = ISCELLPARTOFXFMR(GETLADINDEXSYMBOLPTR(rung, 1, column)); code != 0) return code;
    }
    return 0;
}

// The transformer cell codes the line meets: the engine's test over its
// vertical cells and, for a rung, the transformers crossing it.
std::array<int32_t, 2> transformerCodes(const Axis& axis, int32_t n) {
    return {axis.transformers(n), axis.rungs ? crossingTransformerCode(n) : 0};
}

// An empty line before n would split a transformer whose middle or second end lies on n.
bool splitsTransformer(const Axis& axis, int32_t n) {
    const std::array<int32_t, 2> codes = transformerCodes(axis, n);
    return std::any_of(codes.begin(), codes.end(),
                       [](int32_t code) { return code == kTransformerMiddle || code == kTransformerSecondEnd; });
}

bool holdsTransformerPart(const Axis& axis, int32_t n) {
    const std::array<int32_t, 2> codes = transformerCodes(axis, n);
    return std::any_of(codes.begin(), codes.end(), [](int32_t code) { return code != 0; });
}

QString lineName(const Axis& axis, int32_t n) { return QStringLiteral("%1 %2").arg(axis.word).arg(n); }

// The columns whose rung cell on the rung holds a rung number.
std::vector<int32_t> rungNumberColumns(int32_t rung) {
    std::vector<int32_t> columns;
    for (int32_t column = 1; column <= diagramSize().columns; ++column) {
        if (HoldsRungNumber(rung, kRungSide, column)) columns.push_back(column);
    }
    return columns;
}

// The cells of the last line that an insert may drop: on the last rung its
// rung numbers, the grid's own annotation, which the rung above brings down
// again; nothing on the last column.
std::vector<int32_t> droppedColumns(const Axis& axis, int32_t last) {
    return axis.rungs ? rungNumberColumns(last) : std::vector<int32_t>{};
}

// The last line holds nothing but what the insert may drop: no wire, no
// other symbol, no drawing object anchored there while objects follow the cells.
bool lastLineFree(const Axis& axis, int32_t last) {
    const int32_t objects = drawingObjectsFollow() ? 1 : 0;
    const auto dropped = static_cast<int32_t>(droppedColumns(axis, last).size());
    return axis.occupied(last, 0, objects) == 0 && axis.occupied(last, kRungSide, objects) == dropped;
}

void dropLastLineAnnotations(const Axis& axis, int32_t last) {
    for (const int32_t column : droppedColumns(axis, last)) DeleteSymbolAt(last, kRungSide, column);
}

// The empty rung n gets a rung number in each column where the rungs around
// it have one (the rung below alone at the top), so the numbering stays whole.
void numberInsertedRung(int32_t n) {
    for (const int32_t column : rungNumberColumns(n + 1)) {
        if (n == 1 || HoldsRungNumber(n - 1, kRungSide, column)) FillRungNumbersBelow(n - 1, kRungSide, column);
    }
}

// Why an empty line cannot go before line n; empty when it can.
QString insertRefusal(const Axis& axis, int32_t n, int32_t last) {
    if (!lastLineFree(axis, last)) {
        return QStringLiteral("The diagram must contain at least one empty %1 %2 before an empty %1 can be inserted "
                              "inside the diagram.")
            .arg(axis.lowerWord, axis.emptyPlace);
    }
    if (splitsTransformer(axis, n)) {
        return QStringLiteral("%1 intersects one or more %2 transformers. Transformers cannot be split in half. "
                              "Reposition any transformers that this %3 intersects before inserting an empty %3 here.")
            .arg(lineName(axis, n), axis.orientation, axis.lowerWord);
    }
    int32_t symbol = 0;
    if ((axis.multiCell(n, 0, &symbol) & axis.splitBits) != 0) {
        return QStringLiteral("%1 intersects the %2. This item cannot be split in half. You will need to reposition "
                              "it before attempting to insert an empty %3 here.")
            .arg(lineName(axis, n), multiCellSymbolName(symbol), axis.lowerWord);
    }
    return {};
}

bool insertEmptyLine(const Axis& axis, int32_t n) {
    const DiagramSize size = diagramSize();
    const int32_t last = lineCount(axis, size);
    if (last < 2 || n < 1 || n >= last) return false;
    if (const QString refusal = insertRefusal(axis, n, last); !refusal.isEmpty()) {
        shell::AppMsgBox(refusal, kRefusal, shell::kDefaultMessageTitle);
        return false;
    }
    UnhighlightAll();
    dropLastLineAnnotations(axis, last);
    const CellSpan shifted = spanAlong(axis, n, last - 1, size);
    const bool moved = moveCells(axis, shifted, 1);
    if (moved) {
        refreshAfterShift();
        moveDrawingObjects(axis, shifted, 1);
        if (axis.rungs) numberInsertedRung(n);
    }
    UnhighlightCells();
    shell::RedrawDiagram();
    return moved;
}

} // namespace rung_column

bool InsertEmptyRung(int32_t rung) { return rung_column::insertEmptyLine(rung_column::kRungAxis, rung); }

bool InsertEmptyColumn(int32_t column) { return rung_column::insertEmptyLine(rung_column::kColumnAxis, column); }

bool DeleteRungOrColumn(int32_t mode, int32_t n) {
    using namespace rung_column;
    const Axis& axis = axisOf(mode);
    const DiagramSize size = diagramSize();
    const int32_t last = lineCount(axis, size);
    if (n < 1 || n > last) return false;
    if (holdsTransformerPart(axis, n)) {
        shell::AppMsgBox(QStringLiteral("%1 contains part of a %2 transformer. Move or delete the transformer manually "
                                        "before deleting this %3.")
                             .arg(lineName(axis, n), axis.orientation, axis.lowerWord),
                         kRefusal, shell::kDefaultMessageTitle);
        return false;
    }
    UnhighlightAll();
    const bool removed = RemoveRungOrColumnCells(mode, n, n) == 1;
    if (removed) {
        refreshAfterShift();
        // Objects anchored in the deleted line itself stay where they are.
        if (n < last) moveDrawingObjects(axis, spanAlong(axis, n + 1, last, size), -1);
    }
    UnhighlightCells();
    return removed;
}

int32_t RemoveRungOrColumnCells(int32_t mode, int32_t first, int32_t last) {
    using namespace rung_column;
    const Axis& axis = axisOf(mode);
    const DiagramSize size = diagramSize();
    const int32_t count = lineCount(axis, size);
    if (first < 1 || last < first || last > count) return 1;
    const CellSpan removed = spanAlong(axis, first, last, size);
    if (!SelectCellBlock(removed.firstRung, 0, removed.firstColumn, removed.lastRung, 1, removed.lastColumn)) return 1;
    HighlightArea& area = Program().CurrentHighlightArea;
    if (DeleteHighlightedArea(area, false) == kDeclined) {
        RESETALLHIGHLIGHTEDCELLS(&area);
        return 0;
    }
    if (last < count) moveCells(axis, spanAlong(axis, last + 1, count, size), first - last - 1);
    return 1;
}

} // namespace editing
