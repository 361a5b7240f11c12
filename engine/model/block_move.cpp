// Moving the cells of the highlighted block: the destination is checked
// first, then transformers, multi-cell symbols, cells and their table entries.

#include "engine/model/block_move.h"

#include "engine/geometry/diagram_grid.h"
#include "engine/model/assignments.h"
#include "engine/model/cell_maintenance.h"
#include "engine/model/crossovers.h"
#include "engine/model/empty_cells.h"
#include "engine/model/grid_services.h"
#include "engine/model/highlighted_block.h"
#include "engine/model/multi_cell_symbols.h"
#include "engine/model/panel_buttons.h"
#include "engine/model/power_sources.h"
#include "engine/model/relation_groups.h"
#include "engine/model/source_placement.h"
#include "engine/model/symbol_table.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/ladder_index.h"
#include "engine/state/multi_cell_tables.h"
#include "engine/state/panel_button_table.h"
#include "engine/state/power_point_cells.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/symbols.h"
#include "engine/state/table_access.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "tr10/constants.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace tr10::model {
namespace {

// Shifts a highlighted block in two phases: the checks come first and only read, so a refusal
// leaves the diagram as it was. BlockCells remembers which cells belong to the block, and the
// checks ask it whether a destination or the rest of a symbol lies inside. Then transformers are
// taken out and remembered, multi-cell symbols get a new first cell, the remaining cells move one
// by one with the table entries that name them, and the transformers are placed again. Derived
// data is recomputed last, from the final positions. A separate query compares the symbol pointers
// of a block.
constexpr int32_t kTransformerMiddle = 2;  // ISCELLPARTOFXFMR of a middle cell; 1 and 3 the end cells

struct Offsets {
    int32_t rungs;
    int32_t columns;
};

// The side is kept, so rung 4, side 1, column 2 moved by -1 rungs and 3 columns becomes rung 3,
// side 1, column 5. No range is checked here.
GridCell shifted(const GridCell& cell, Offsets by) {
    return {cell.rung + by.rungs, cell.side, cell.column + by.columns};
}

// Can be null for a place outside the index, which isFreeDestination tests for. moveCell and
// setDownTransformer dereference it untested, because they handle only cells of the block and
// destinations already accepted.
LadIndexCellShort* indexCellOf(const GridCell& at) { return state::ladderIndex().cell(at.rung, at.side, at.column); }

// The cells of the block in forward order, and which cells of the ladder
// index they are.
class BlockCells {
public:
    // An upper bound below 0 gives a size of 0 instead of a negative one, which the cast to size_t
    // would turn into a huge allocation.
    BlockCells(const state::LadderIndex& index, const HighlightArea& area)
        : m_rungs(std::max(index.upperBound(1) + 1, 0)),
          m_columns(std::max(index.upperBound(3) + 1, 0)),
          m_marks(static_cast<size_t>(m_rungs) * 2 * static_cast<size_t>(m_columns), false) {
        forEachBlockCell(index, area, [this](int32_t rung, int32_t side, int32_t column) {
            m_cells.push_back({rung, side, column});
            m_marks[key({rung, side, column})] = true;
        });
    }

    const std::vector<GridCell>& cells() const { return m_cells; }

    bool contains(const GridCell& cell) const {
        // The ranges must be tested before key is formed: a column equal to m_columns would
        // otherwise yield the key of column 0 on the next side, and a negative one would wrap.
        const bool inIndex = cell.rung >= 0 && cell.rung < m_rungs && (cell.side == 0 || cell.side == 1) &&
                             cell.column >= 0 && cell.column < m_columns;
        return inIndex && m_marks[key(cell)];
    }

private:
    // Columns run fastest, then sides, then rungs. With 10 columns, rung 2, side 1, column 3 gives
    // (2 * 2 + 1) * 10 + 3 = 53.
    size_t key(const GridCell& cell) const {
        return (static_cast<size_t>(cell.rung) * 2 + static_cast<size_t>(cell.side)) * static_cast<size_t>(m_columns) +
               static_cast<size_t>(cell.column);
    }

    // Both sizes must stay declared before m_marks, since members are initialised in declaration
    // order and the length of m_marks is computed from them.
    int32_t m_rungs;
    int32_t m_columns;
    std::vector<bool> m_marks;
    std::vector<GridCell> m_cells;
};

// Anything a moved cell would overwrite: a symbol, a line or a text.
bool holdsAnything(const LadIndexCellShort& cell) {
    // A cell without symbol or line still counts as occupied when one of its five text entries is
    // above 0, as the move would overwrite that reference.
    return geometry::isUsedCell(cell) || cell.descriptionText > 0 || cell.leftTopWireIdText > 0 ||
           cell.rightBottomWireIdText > 0 || cell.leftTopTerminalIdText > 0 || cell.rightBottomTerminalIdText > 0;
}

bool isFreeDestination(const BlockCells& block, const GridCell& to) {
    const DiagramSize& size = state::settings().diagramSize;
    const LadIndexCellShort* cell = indexCellOf(to);
    const bool inDiagram = to.rung >= 1 && to.rung <= size.rungs && to.column >= 1 && to.column <= size.columns;
    // A filled cell of the block counts as free because its own content leaves too. Moving columns
    // 3 to 5 by one column lets 3 and 4 land on 4 and 5; only column 6 has to hold nothing.
    return inDiagram && cell != nullptr && (block.contains(to) || !holdsAnything(*cell));
}

// The middle cell of the transformer the cell belongs to, by its symbol pointer.
std::optional<GridCell> transformerMiddleOf(const GridCell& cell, int32_t symbolPointer) {
    const int32_t part = ISCELLPARTOFXFMR(symbolPointer);
    if (part == 0) return std::nullopt;
    // Part 1 gives step 1, part 3 gives step -1 and the middle itself gives 0.
    const int32_t step = kTransformerMiddle - part;  // an end cell's middle lies one cell inward
    // On side 1 the three cells follow each other along the rungs, on side 0 along the columns.
    // Part 3 on side 1 at rung 6 therefore has its middle at rung 5.
    if (cell.side == 1) return GridCell{cell.rung + step, cell.side, cell.column};
    return GridCell{cell.rung, cell.side, cell.column + step};
}

// Each cell leads to its transformer's middle and from there to all three cells, so a block that
// cuts off either end or the middle fails, whichever part it holds.
bool holdsWholeTransformers(const BlockCells& block) {
    return std::all_of(block.cells().begin(), block.cells().end(), [&block](const GridCell& cell) {
        const std::optional<GridCell> middle = transformerMiddleOf(cell, indexCellOf(cell)->symbolPointer);
        if (!middle) return true;
        const std::array<GridCell, 3> cells = transformerCells(middle->rung, middle->side, middle->column);
        return std::all_of(cells.begin(), cells.end(), [&block](const GridCell& c) { return block.contains(c); });
    });
}

// Every multi-cell symbol owning a cell of the block, in the order the block
// meets them; nothing when the block holds only part of one of them.
std::optional<std::vector<int32_t>> wholeMultiCellSymbols(const BlockCells& block) {
    std::vector<int32_t> found;
    // Entry 0 of the table is no symbol, so a size of 1 means there are none. The empty list
    // returned here lets the move go on, whereas nullopt makes the caller refuse it.
    if (state::multiCellSymbols().size() <= 1) return found;
    for (const GridCell& cell : block.cells()) {
        const int32_t symbol = multiCellSymbolIdFromPosition(cell.rung, cell.side, cell.column);
        // The search keeps each symbol in the list once. A duplicate would make the caller add the
        // offset to its first cell twice.
        if (symbol == 0 || std::find(found.begin(), found.end(), symbol) != found.end()) continue;
        const Block owned = blockOf(state::multiCellSymbols()[static_cast<size_t>(symbol)]);
        const bool whole = walkBlock(owned, [&block](int32_t r, int32_t s, int32_t c) {
            return block.contains({r, s, c});
        });
        if (!whole) return std::nullopt;
        found.push_back(symbol);
    }
    return found;
}

// A transformer taken out of the block, with what its re-creation does not
// give back by itself.
struct LiftedTransformer {
    // A copy, because the table entry is given up when the transformer is deleted.
    XfmrShort record;
    GridCell newMiddle;
    // Colours of the three secondary power points, which occupy consecutive entries starting at
    // firstSecondary.
    std::array<int32_t, 3> colourIndexes;
    // Indexed by the cell's place in transformerCells, then left/top before right/bottom.
    std::array<std::array<uint8_t, 2>, 3> lineStyles;
};

// Null for an entry outside the table, which a damaged record could name.
PowerPoint* powerPoint(int32_t entry) { return state::recordAt(state::powerSources().powerPoints, entry); }

std::optional<LiftedTransformer> liftTransformer(const GridCell& middle, Offsets by) {
    const int32_t n = transformerAtCell(middle.rung, middle.side, middle.column);
    if (n == 0) return std::nullopt;
    LiftedTransformer lifted{};
    // Colours and line styles have to be read before deleteTransformer below, while the power
    // points and cells still belong to this transformer.
    const int32_t firstSecondary = state::powerSources().transformers[static_cast<size_t>(n)].firstSecondary;
    for (size_t k = 0; k < 3; ++k) {
        const PowerPoint* secondary = powerPoint(firstSecondary + static_cast<int32_t>(k));
        lifted.colourIndexes[k] = secondary ? secondary->colorIndex : 0;
    }
    const std::array<GridCell, 3> cells = transformerCells(middle.rung, middle.side, middle.column);
    for (size_t k = 0; k < cells.size(); ++k) {
        const LadIndexCellShort* cell = indexCellOf(cells[k]);
        if (cell) lifted.lineStyles[k] = {cell->wireStyles[kLeftTopWireStyle], cell->wireStyles[kRightBottomWireStyle]};
    }
    // Dereferenced without a test because n above has shown that a transformer stands at this
    // middle.
    lifted.record = *deleteTransformer(middle.rung, middle.side, middle.column);
    lifted.newMiddle = shifted(middle, by);
    return lifted;
}

void setDownTransformer(const LiftedTransformer& lifted) {
    const GridCell& middle = lifted.newMiddle;
    const std::array<GridCell, 3> cells = transformerCells(middle.rung, middle.side, middle.column);
    const int32_t orientation =
        static_cast<int32_t>(middle.side == 0 ? CellOrientation::Vertical : CellOrientation::Horizontal);
    PlacementStart start;
    // Placement starts from the first end cell, not from the middle that was remembered.
    placeTransformer(lifted.record.type, lifted.record.labelled, 0, cells[0].rung, orientation, cells[0].column, true,
                     1, start);
    // Rotation comes before the values are restored. The saved labels, colours and styles were
    // read from the transformer as it stood, rotated or not, so they must be written last.
    if (lifted.record.rotated != 0) rotateTransformer(middle.rung, middle.side, middle.column);
    // The new record need not have the old table index, so it is found again by its cell. When
    // none is found there, nothing is restored.
    const int32_t n = transformerAtCell(middle.rung, middle.side, middle.column);
    if (n == 0) return;
    XfmrShort& placed = state::powerSources().transformers[static_cast<size_t>(n)];
    std::memcpy(placed.terminalLabels, lifted.record.terminalLabels, sizeof placed.terminalLabels);
    for (size_t k = 0; k < 3; ++k) {
        if (PowerPoint* secondary = powerPoint(placed.firstSecondary + static_cast<int32_t>(k))) {
            secondary->colorIndex = lifted.colourIndexes[k];
        }
        LadIndexCellShort& cell = *indexCellOf(cells[k]);
        // The new cells stay highlighted, so the transformer remains part of the block after the
        // move.
        cell.highlight = 1;
        cell.wireStyles[kLeftTopWireStyle] = lifted.lineStyles[k][0];
        cell.wireStyles[kRightBottomWireStyle] = lifted.lineStyles[k][1];
    }
}

bool isSameCell(const GridCell& a, const GridCell& b) {
    return a.rung == b.rung && a.side == b.side && a.column == b.column;
}

// The old cells of the lifted transformers, which the cell move leaves alone.
std::vector<GridCell> oldTransformerCells(const std::vector<LiftedTransformer>& lifted, Offsets by) {
    std::vector<GridCell> cells;
    for (const LiftedTransformer& transformer : lifted) {
        // The old middle is computed back from the new one: a new rung of 7 with an offset of 2
        // gives rung 5.
        const GridCell old = shifted(transformer.newMiddle, {-by.rungs, -by.columns});
        for (const GridCell& cell : transformerCells(old.rung, old.side, old.column)) cells.push_back(cell);
    }
    return cells;
}

// Moves one cell and the table entries that name it; returns whether it held
// a power point.
bool moveCell(const GridCell& from, const GridCell& to) {
    // A copy, since moveSymbol erases the source cell while the pointers are still needed below to
    // find the entries that name it.
    const LadIndexCellShort old = *indexCellOf(from);
    const LadSymbolShort* symbol = symbolInCell(state::symbols(), old);
    const int32_t symbolClass = symbol ? symbol->symbolClass : 0;
    // Only side 1 cells carry a crossover mark along. The old mark is not cleared here;
    // resetInvalidCrossovers runs once the whole block has moved.
    if (from.side == 1 && to.rung > 0 && to.column > 0) {
        const uint8_t* oldMark = ladXoverEntry(from.rung, from.column);
        uint8_t* newMark = ladXoverEntry(to.rung, to.column);
        if (oldMark && newMark) *newMark = *oldMark;
    }
    moveSymbol(from.rung, from.side, from.column, to.rung, to.side, to.column);
    const bool powerPointMoved = old.symbolPointer == kCellPowerPoint;
    if (powerPointMoved) {
        const int32_t entry = state::powerPointEntryInCell(from.rung, from.side, from.column);
        // An entry of 0 means that no power point is recorded for the cell, and then there is no
        // position to update.
        if (PowerPoint* point = entry > 0 ? powerPoint(entry) : nullptr) {
            point->rung = to.rung;
            point->side = to.side;
            point->column = to.column;
        }
    } else if (old.assignmentPointer < 0) {
        updateChildPosition(from.rung, from.side, from.column, to.rung, to.side, to.column);
    } else if (old.symbolPointer > 0 && symbolClass == kCommonPointClass) {
        updateGroupMemberPosition(GroupKind::CommonPoints, from.rung, from.side, from.column, to.rung, to.side,
                                  to.column);
    }
    // Separate from the chain above, because a cell can belong to a switch group as well as being
    // an assignment child or a common point.
    if (old.secondAssignmentPointer > 0) {
        updateGroupMemberPosition(GroupKind::SwitchGroups, from.rung, from.side, from.column, to.rung, to.side,
                                  to.column);
    }
    const ActionTarget oldTarget{from.rung, from.side, from.column};
    const bool buttonTarget = ISANYTYPEOFCONTACTCLASS(symbolClass) != 0 || ISAMPCONTROLHEADCLASS(symbolClass) != 0;
    // Button targets are stored by position, not by symbol, so a button would keep pointing at the
    // old cell if they were not rewritten.
    if (buttonTarget && countPanelButtonTargets(state::panelButtons(), oldTarget) > 0) {
        movePanelButtonTargets(state::panelButtons(), oldTarget, {to.rung, to.side, to.column});
    }
    return powerPointMoved;
}

void refreshAfterMove() {
    resetInvalidCrossovers();
    recomputeRungUsage(0, 0);
    setAllMultiCellSymbolObjectValues();
    setAllMultiCellSymbolOutlineRects();
    setAllMultiCellSymbolPictureItemPtrs();
}

}  // namespace

bool moveHighlightedCells(const HighlightArea& area) {
    const Offsets by{area.rungMoveOffset, area.columnMoveOffset};
    // An offset longer than the diagram takes every cell out of it; refusing
    // it first also keeps the destination arithmetic from overflowing.
    const DiagramSize& size = state::settings().diagramSize;
    // Widened to 64 bits because the absolute value of the smallest 32-bit number does not fit in
    // 32 bits. With 20 rungs an offset of 21 stops here, while 20 passes and fails below, where
    // rung 1 would become 21.
    if (std::abs(int64_t{by.rungs}) > size.rungs || std::abs(int64_t{by.columns}) > size.columns) return false;
    const BlockCells block(state::ladderIndex(), area);
    if (block.cells().empty()) return false;
    const bool destinationFree = std::all_of(block.cells().begin(), block.cells().end(), [&](const GridCell& cell) {
        return isFreeDestination(block, shifted(cell, by));
    });
    if (!destinationFree || !holdsWholeTransformers(block)) return false;
    const std::optional<std::vector<int32_t>> multiCellSymbols = wholeMultiCellSymbols(block);
    if (!multiCellSymbols) return false;
    // Tested after the checks, so a zero offset still returns false for a block that cuts through
    // a transformer or a multi-cell symbol.
    if (by.rungs == 0 && by.columns == 0) return true;

    std::vector<LiftedTransformer> lifted;
    for (const GridCell& cell : block.cells()) {
        // Only middle cells trigger a lift, so each transformer is taken out once rather than once
        // for each of its three cells.
        if (ISCELLPARTOFXFMR(indexCellOf(cell)->symbolPointer) != kTransformerMiddle) continue;
        if (std::optional<LiftedTransformer> transformer = liftTransformer(cell, by)) lifted.push_back(*transformer);
    }
    for (const int32_t symbol : *multiCellSymbols) {
        MultiCellSymbol& moved = state::multiCellSymbols()[static_cast<size_t>(symbol)];
        // Only the symbol's first cell changes here; its cells in the index move with the others
        // below.
        moved.firstRung += by.rungs;
        moved.firstColumn += by.columns;
    }
    // Moving a cell erases its old place, which marks the diagram modified;
    // only a moved power point is meant to.
    const int32_t modifiedBefore = state::settings().diagramModified;
    bool powerPointMoved = false;
    const std::vector<GridCell> skipped = oldTransformerCells(lifted, by);
    const auto moveOne = [&](int32_t rung, int32_t side, int32_t column) {
        const GridCell from{rung, side, column};
        const auto isFrom = [&from](const GridCell& cell) { return isSameCell(cell, from); };
        if (std::any_of(skipped.begin(), skipped.end(), isFrom)) return;
        // moveCell has to stand left of the ||. On the right it would be skipped for each cell
        // after the first power point.
        powerPointMoved = moveCell(from, shifted(from, by)) || powerPointMoved;
    };
    // The walk is given the offsets because source and destination may overlap: when columns 3 and
    // 4 move by 1, column 4 must leave before column 3 lands on it.
    forEachBlockCellForMove(state::ladderIndex(), area, by.rungs, by.columns, moveOne);
    // Restored before the transformers are set down, so that a mark set by placing them is not
    // lost.
    state::settings().diagramModified = powerPointMoved ? 1 : modifiedBefore;
    for (const LiftedTransformer& transformer : lifted) setDownTransformer(transformer);
    refreshAfterMove();
    return true;
}

int32_t sharedSymbolPointerOfBlock(const HighlightArea& area) {
    const state::LadderIndex& index = state::ladderIndex();
    std::optional<int32_t> shared;
    // Once set it stays set, so a later cell that matches again does not undo the difference:
    // pointers 5, 7, 5 give 0, while 5, 5, 5 give 5.
    bool differ = false;
    forEachBlockCell(index, area, [&](int32_t rung, int32_t side, int32_t column) {
        const int32_t pointer = index.cell(rung, side, column)->symbolPointer;
        if (!shared)
            shared = pointer;
        else if (*shared != pointer)
            differ = true;
    });
    // An empty block needs its own value, as 0 already stands for differing cells.
    if (!shared) return kNoBlockCells;
    return differ ? 0 : *shared;
}

}  // namespace tr10::model
