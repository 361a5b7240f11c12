// Changing the power sources in the ladder index and the power-point and
// transformer tables: placing, converting, rotating and deleting them.

#include "engine/model/source_placement.h"

#include "engine/model/cell_maintenance.h"
#include "engine/model/empty_cells.h"
#include "engine/model/power_sources.h"
#include "engine/state/diagram_settings.h"
#include "engine/state/fixed_values.h"
#include "engine/state/ladder_index.h"
#include "engine/state/power_source_tables.h"
#include "engine/state/table_access.h"
#include "engine/state/text_object_tables.h"
#include "engine/state/vocabulary.h"
#include "outside/convert/tr10convert.h"
#include "platform/user/message_box.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tr10::model {
namespace {

// Places, converts, rotates and deletes power supplies and transformers, keeping three tables in
// step: the ladder cells, the power points and the transformers. Each supply or transformer owns
// one set of three consecutive power-point entries, and a transformer also has a record that
// points to its first entry, while its entries hold the record's index. Placing first finds empty
// cells, then checks the limit on sets, and only then grows the tables and fills the cells.
// Deleting closes the gap, so later sets move down and every stored index to them must be lowered
// too.
constexpr std::string_view kNoCellsForSupply =
    "There are not enough empty cells for placement of the power points. Be sure there are enough empty cells in "
    "the diagram for the type of power points that you are trying to add.";
constexpr std::string_view kTooManySets =
    "The total number of power points and transformers combined cannot exceed ten.";
constexpr std::string_view kNoCellsForTransformer =
    "Unable to add transformer. A transformer requires three contingent cells. The diagram currently does not have "
    "three contingent empty cells for the transformer to be placed in.";
constexpr std::string_view kNoCellForThirdTerminal =
    "An empty cell is needed for placement of the additional power point. Make sure an empty cell is available "
    "before converting it.";

// Colour indexes among the 16 standard colours.
constexpr std::array<int32_t, 3> kSinglePhaseColours = {12, 11, 12};
constexpr std::array<int32_t, 3> kThreePhaseColours = {9, 9, 9};
constexpr std::array<int32_t, 3> kType4Colours = {12, 11, 11};

constexpr uint8_t kTransformerCreatedEnabled = 255;
constexpr uint8_t kPowerPointRotation = 2;
// Each text has exactly two characters, the number that transformerRecord copies; the blank one
// keeps its place in the order.
constexpr std::array<const char*, 7> kLabelledTerminals = {"H1", "H3", "H2", "H4", "X1", "  ", "X2"};

std::vector<PowerPoint>& powerPoints() { return state::powerSources().powerPoints; }
std::vector<XfmrShort>& transformers() { return state::powerSources().transformers; }

// Gives null for a position without a cell, which the line-setting and rotating code tests for.
LadIndexCellShort* ladderCellAt(GridCell at) { return state::ladderIndex().cell(at.rung, at.side, at.column); }

void markModified() { state::settings().diagramModified = 1; }

void showSourceMessage(std::string_view text) {
    platform::user::showEngineMessageBox(std::string(text), state::fixed().infoCaption,
                                         platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
}

// Supplies and transformers both take sets from this table, so one count covers both: an upper
// bound of 27 means nine sets.
bool allSetsUsed() { return state::upperBoundOf(powerPoints()) / kEntriesPerSet >= kMostSourceSets; }

// Grows the power-point table by one set; returns the upper bound before.
int32_t appendSourceSet() {
    // A table without entries counts as upper bound 0, so the first set always lands in entries 1
    // to 3 and entry 0 stays unused.
    const int32_t before = std::max(state::upperBoundOf(powerPoints()), 0);
    state::sizeTable(powerPoints(), before + kEntriesPerSet, true);
    return before;
}

// Entry numbers start at 1 and must lie within the table. Don't keep the reference across a resize
// of the vector, which can move the entries.
PowerPoint& entry(int32_t n) { return powerPoints()[static_cast<size_t>(n)]; }

void setColours(int32_t first, const std::array<int32_t, 3>& colours) {
    // All three entries get a colour, even in a two-wire supply whose third entry has no cell.
    for (int32_t k = 0; k < kEntriesPerSet; ++k) entry(first + k).colorIndex = colours[static_cast<size_t>(k)];
}

// Entries before + 1 .. before + 3 as one set of the kind.
void describeSet(int32_t before, int32_t kind, int32_t pointsInSet, int32_t displayId, int32_t transformerIndex) {
    for (int32_t k = 1; k <= kEntriesPerSet; ++k) {
        PowerPoint& point = entry(before + k);
        point.kind = kind;
        // With before at 6, the new entries 7, 8 and 9 belong to set 6 / 3 + 1 = 3 and get
        // positions 1 to 3.
        point.setNumber = before / kEntriesPerSet + 1;
        point.position = k;
        point.pointsInSet = pointsInSet;
        point.entryNumber = before + k;
        point.displayId = displayId;
        point.transformerIndex = transformerIndex;
    }
}

// Whether all sets are in use, saying so when asked.
bool refuseAnotherSet(bool showMessages) {
    if (!allSetsUsed()) return false;
    if (showMessages) showSourceMessage(kTooManySets);
    return true;
}

void placeEntry(PowerPoint& point, GridCell at) {
    point.placed = 1;
    point.rung = at.rung;
    point.side = at.side;
    point.column = at.column;
}

// The cell must exist in the ladder index, because the pointer is dereferenced directly; callers
// pass cells found or tested as empty.
void makePowerPointCell(GridCell at, uint8_t leftTopStyle, uint8_t rightBottomStyle) {
    LadIndexCellShort& cell = *ladderCellAt(at);
    cell.symbolPointer = kCellPowerPoint;
    cell.enabled = 1;
    cell.rotation = kPowerPointRotation;
    cell.lineCode = 1;
    cell.wireStyles[kLeftTopWireStyle] = leftTopStyle;
    cell.wireStyles[kRightBottomWireStyle] = rightBottomStyle;
}

void drawBothLines(GridCell at) {
    LadIndexCellShort& cell = *ladderCellAt(at);
    SETCONNECTINGLINE(&cell.leftTopLine, 1, 0, 0, 0, 0);
    SETCONNECTINGLINE(&cell.rightBottomLine, 1, 0, 0, 0, 0);
    // Comes last, so that the short bits are worked out from the lines just set.
    setSymbolLineShortBits(at.rung, at.side, at.column);
}

// Relies on the supply kinds being numbered in a row between these two constants.
bool isSupplyKind(int32_t kind) { return kind >= kSupplySinglePhaseTwoWire && kind <= kSupplyThreePhase; }
bool isTransformerType(int32_t type) {
    return type >= kTransformerSecondaryType4 && type <= kTransformerSecondaryType6;
}

// A two-wire supply has two terminals but still occupies a full set of three entries.
int32_t terminalsOfSupply(int32_t kind) { return kind == kSupplySinglePhaseTwoWire ? 2 : 3; }

std::optional<std::vector<GridCell>> supplyCells(int32_t count, int32_t startRung, int32_t startColumn,
                                                 const std::optional<std::array<GridCell, 3>>& pasteCells) {
    // A negative start rung means the caller dictates the cells. Then no search is made: one
    // unusable cell rejects the whole placement.
    if (startRung < 0) {
        if (!pasteCells) return std::nullopt;
        // Takes only as many cells as there are terminals, so the third paste cell is ignored, and
        // not tested, for a two-wire supply.
        std::vector<GridCell> cells(pasteCells->begin(), pasteCells->begin() + count);
        const DiagramSize& size = state::settings().diagramSize;
        for (size_t k = 0; k < cells.size(); ++k) {
            const GridCell& cell = cells[k];
            // The bounds are tested before isEmptyCell, so it is asked only about rungs and
            // columns inside the diagram.
            const bool usable = cell.rung >= 1 && cell.rung <= size.rungs && cell.column >= 1 &&
                                cell.column <= size.columns && isEmptyCell(cell.rung, cell.side, cell.column);
            // Two terminals in one cell would leave it to the later one.
            const auto sameCell = [&cell](const GridCell& other) {
                return other.rung == cell.rung && other.side == cell.side && other.column == cell.column;
            };
            if (!usable || std::any_of(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(k), sameCell)) {
                return std::nullopt;
            }
        }
        return cells;
    }
    const int32_t vertical = static_cast<int32_t>(CellOrientation::Vertical);
    const int32_t horizontal = static_cast<int32_t>(CellOrientation::Horizontal);
    // Adjacent cells are preferred, vertical before horizontal. Separate cells are the last
    // resort, and that search takes no start position.
    if (auto cells = contiguousEmptyCells(count, vertical, startRung, startColumn)) return cells;
    if (auto cells = contiguousEmptyCells(count, horizontal, startRung, startColumn)) return cells;
    return anyEmptyCells(count);
}

// Labelling picks between two neighbouring pointers: 3 or 4 for type 5, and 5 or 6 for type 4.
// Type 6 has one pointer either way.
int32_t middleCellPointer(int32_t type, int32_t labelling) {
    if (type == kTransformerSecondaryType6) return kCellTransformerMiddleFirst;
    const int32_t unlabelled = type == kTransformerSecondaryType5 ? 3 : 5;
    return labelling != 0 ? unlabelled + 1 : unlabelled;
}

XfmrShort transformerRecord(int32_t type, int32_t labelling, GridCell middle, int32_t firstSecondary) {
    XfmrShort record{};
    // The record is tied to the middle cell, which is the position other code here passes to find
    // the transformer and its two end cells.
    record.rung = static_cast<int16_t>(middle.rung);
    record.side = static_cast<uint8_t>(middle.side);
    record.column = static_cast<int16_t>(middle.column);
    record.type = static_cast<uint8_t>(type);
    record.labelled = static_cast<uint8_t>(labelling);
    record.enabled = kTransformerCreatedEnabled;
    record.firstSecondary = static_cast<uint8_t>(firstSecondary);
    for (size_t k = 0; k < kLabelledTerminals.size(); ++k) {
        // Copies two characters without a terminating zero, so the labels must be read by length.
        // Without labelling all seven become blanks.
        std::memcpy(record.terminalLabels[k], labelling != 0 ? kLabelledTerminals[k] : "  ", 2);
    }
    return record;
}

void setTransformerCells(const std::array<GridCell, 3>& cells, int32_t type, int32_t labelling, uint8_t wireStyle) {
    for (size_t k = 0; k < cells.size(); ++k) {
        LadIndexCellShort& cell = *ladderCellAt(cells[k]);
        const bool middle = k == 1;
        cell.symbolPointer = static_cast<int16_t>(middle ? middleCellPointer(type, labelling)
                                                         : k == 0 ? kCellTransformerEndFirst
                                                                  : kCellTransformerEndSecond);
        cell.descriptionText = kNoTextBox;
        cell.leftTopTerminalIdText = kNoTextBox;
        cell.rightBottomTerminalIdText = kNoTextBox;
        // Only the middle cell loses its wire id texts; the end cells keep theirs.
        if (middle) {
            cell.leftTopWireIdText = kNoTextBox;
            cell.rightBottomWireIdText = kNoTextBox;
        }
        // End cells take the wire style on both sides, the middle one only where a line is
        // present. The connecting lines must therefore be set before this runs.
        const bool leftTop = !middle || (cell.leftTopLine & 1) != 0;
        const bool rightBottom = !middle || (cell.rightBottomLine & 1) != 0;
        if (leftTop) cell.wireStyles[kLeftTopWireStyle] = wireStyle;
        if (rightBottom) cell.wireStyles[kRightBottomWireStyle] = wireStyle;
    }
}

// One line of a stored cell set as present or not, then the cell's line-short bits.
void setTransformerLine(GridCell at, uint8_t LadIndexCellShort::*line, int32_t present, int32_t lineFlag) {
    LadIndexCellShort* cell = ladderCellAt(at);
    if (cell == nullptr) return;
    // The member pointer selects which of the cell's two lines is changed, so one helper serves
    // both.
    SETCONNECTINGLINE(&(cell->*line), present, 1, 0, 0, lineFlag);
    setSymbolLineShortBits(at.rung, at.side, at.column);
}

} // namespace

PlacementResult placeSupply(int32_t kind, int32_t wireStyle, int32_t startRung, int32_t startColumn,
                            const std::optional<std::array<GridCell, 3>>& pasteCells, bool showMessages,
                            bool drawLines, PlacementStart& start) {
    start = {};
    // An unknown kind is refused without a message, with the same result as a lack of cells.
    if (!isSupplyKind(kind)) return kNoEmptyCells;
    const int32_t terminals = terminalsOfSupply(kind);
    const std::optional<std::vector<GridCell>> cells = supplyCells(terminals, startRung, startColumn, pasteCells);
    if (!cells) {
        if (showMessages) showSourceMessage(kNoCellsForSupply);
        return kNoEmptyCells;
    }
    // The start is filled in as soon as cells are found, so it is also set when the limit on sets
    // then refuses the placement.
    start = {cells->front().rung, cells->front().column};
    if (refuseAnotherSet(showMessages)) return kAllSetsUsed;
    const int32_t before = appendSourceSet();
    setColours(before + 1, kind == kSupplyThreePhase ? kThreePhaseColours : kSinglePhaseColours);
    // Supplies carry a display id of their own and transformer index 0, while transformer sets
    // carry display id 0 and their record's index.
    describeSet(before, kind, terminals, nextPowerPointDisplayId(), 0);
    // Only real terminals get a cell, so the third entry of a two-wire supply is described but not
    // placed.
    for (int32_t k = 1; k <= terminals; ++k) {
        const GridCell at = (*cells)[static_cast<size_t>(k - 1)];
        placeEntry(entry(before + k), at);
        makePowerPointCell(at, static_cast<uint8_t>(wireStyle), static_cast<uint8_t>(wireStyle));
        if (drawLines) drawBothLines(at);
    }
    markModified();
    return kPlaced;
}

PlacementResult placeTransformer(int32_t type, int32_t labelling, int32_t wireStyle, int32_t startRung,
                                 int32_t orientation, int32_t startColumn, bool showMessages, int32_t lineFlag,
                                 PlacementStart& start) {
    start = {};
    if (!isTransformerType(type)) return kNoEmptyCells;
    // Any orientation other than vertical is taken as horizontal. The other direction is tried
    // next, but never separate cells, since a transformer needs three in a row.
    const int32_t preferred = orientation == static_cast<int32_t>(CellOrientation::Vertical) ? 1 : 0;
    std::optional<std::vector<GridCell>> found = contiguousEmptyCells(3, preferred, startRung, startColumn);
    if (!found) found = contiguousEmptyCells(3, 1 - preferred, startRung, startColumn);
    if (!found) {
        if (showMessages) showSourceMessage(kNoCellsForTransformer);
        return kNoEmptyCells;
    }
    if (refuseAnotherSet(showMessages)) return kAllSetsUsed;
    const std::array<GridCell, 3> cells = {(*found)[0], (*found)[1], (*found)[2]};
    start = {cells[0].rung, cells[0].column};
    // Worked out before the table grows, this is the index of the new record. With one supply and
    // no transformer yet, it is 1 and the set takes entries 4 to 6, so firstSecondary is 4.
    const int32_t transformer = std::max(state::upperBoundOf(transformers()), 0) + 1;
    const int32_t before = appendSourceSet();
    state::sizeTable(transformers(), transformer, true);
    transformers()[static_cast<size_t>(transformer)] = transformerRecord(type, labelling, cells[1], before + 1);
    for (const GridCell& at : cells) ladderCellAt(at)->runTimeStatus = 0;
    // Must come before setTransformerCells, which reads the middle cell's lines to decide where
    // the wire style goes.
    setTransformerConnectingLines(type, cells[1].rung, cells[1].side, cells[1].column, 0, lineFlag);
    ladderCellAt(cells[1])->enabled = 1;
    setColours(before + 1, type == kTransformerSecondaryType4 ? kType4Colours : kSinglePhaseColours);
    setTransformerCells(cells, type, labelling, static_cast<uint8_t>(wireStyle));
    describeSet(before, type, kEntriesPerSet, 0, transformer);
    for (int32_t k = 1; k <= kEntriesPerSet; ++k) placeEntry(entry(before + k), cells[static_cast<size_t>(k - 1)]);
    // A type-4 transformer has no middle secondary terminal.
    if (type == kTransformerSecondaryType4) entry(before + 2).placed = 0;
    markModified();
    return kPlaced;
}

void setTransformerConnectingLines(int32_t type, int32_t rung, int32_t side, int32_t column, int32_t rotated,
                                   int32_t lineFlag) {
    if (ladderCellAt({rung, side, column}) == nullptr) return;  // no transformer's middle cell
    const std::array<GridCell, 3> cells = transformerCells(rung, side, column);
    // The two end cells always have both lines, whatever the type or rotation.
    for (const GridCell& end : {cells[0], cells[2]}) {
        setTransformerLine(end, &LadIndexCellShort::leftTopLine, 1, lineFlag);
        setTransformerLine(end, &LadIndexCellShort::rightBottomLine, 1, lineFlag);
    }
    // For any other type the ends are already set and the middle cell's lines stay as they were.
    if (!isTransformerType(type)) return;
    const bool primaryEnd = type == kTransformerSecondaryType5;  // type 5: one line, on its primary side
    // On the middle cell, type 6 has both lines and type 4 none. Type 5 has the right or bottom
    // line, or the left or top one when rotated.
    const int32_t leftTop = type == kTransformerSecondaryType6 || (primaryEnd && rotated != 0) ? 1 : 0;
    const int32_t rightBottom = type == kTransformerSecondaryType6 || (primaryEnd && rotated == 0) ? 1 : 0;
    setTransformerLine(cells[1], &LadIndexCellShort::leftTopLine, leftTop, lineFlag);
    setTransformerLine(cells[1], &LadIndexCellShort::rightBottomLine, rightBottom, lineFlag);
}

void rotateTransformer(int32_t rung, int32_t side, int32_t column) {
    const int32_t n = transformerAtCell(rung, side, column);
    LadIndexCellShort* middle = ladderCellAt({rung, side, column});
    if (n == 0 || middle == nullptr) return;
    XfmrShort& transformer = transformers()[static_cast<size_t>(n)];
    transformer.rotated = transformer.rotated == 0 ? 1 : 0;
    // The record and its middle cell both hold the rotation, so they must change together.
    middle->rotation = transformer.rotated;
    // Types 4 and 6 have the same lines in either rotation; only the single line of type 5 has to
    // change sides.
    if (transformer.type == kTransformerSecondaryType5) {
        const int32_t rotated = transformer.rotated;
        middle->leftTopLine = 0;
        middle->rightBottomLine = 0;
        // The wire style moves to the other side along with the line it belongs to.
        std::swap(middle->wireStyles[kLeftTopWireStyle], middle->wireStyles[kRightBottomWireStyle]);
        SETCONNECTINGLINE(&middle->leftTopLine, rotated, 1, 0, 0, 0);
        SETCONNECTINGLINE(&middle->rightBottomLine, 1 - rotated, 1, 0, 0, 0);
    }
    setSymbolLineShortBits(rung, side, column);
}

// Changes the kind of a whole supply set in place. Going to two wires frees the third terminal's
// cell, and going from two wires finds a new one; between the three-terminal kinds only colours
// and kind change. Sets out of range, transformer sets and unknown new kinds are left alone.
void convertSupplyKind(int32_t set, int32_t oldKind, int32_t newKind) {
    const int32_t first = firstEntryOfSet(set);
    if (set < 1 || first + 2 > state::upperBoundOf(powerPoints())) return;
    if (!isSupplyKind(entry(first).kind) || !isSupplyKind(newKind)) return;
    markModified();
    PowerPoint& third = entry(first + 2);
    // Copied because the entry's position is zeroed below, while the short bits of the freed cell
    // are set after that.
    const GridCell thirdCell{third.rung, third.side, third.column};
    if (newKind == kSupplySinglePhaseTwoWire) {
        deleteAllCellText(state::ladderIndex(), state::textObjects().texts, third.rung, third.side, third.column);
        eraseCellStructure(third.rung, third.side, third.column);
        third.rung = third.side = third.column = 0;
        third.placed = 0;
        entry(first).colorIndex = kSinglePhaseColours[0];
        entry(first + 1).colorIndex = kSinglePhaseColours[1];
        // The third entry keeps its place in the table, unplaced, so that every set still spans
        // three entries.
        for (int32_t k = 0; k < kEntriesPerSet; ++k) {
            entry(first + k).pointsInSet = 2;
            entry(first + k).kind = kSupplySinglePhaseTwoWire;
        }
        setSymbolLineShortBits(thirdCell.rung, thirdCell.side, thirdCell.column);
    } else {
        std::optional<GridCell> found;
        if (oldKind == kSupplySinglePhaseTwoWire) {
            const PowerPoint& second = entry(first + 1);
            // The search starts just after the second terminal: from side 0, rung 4, column 2 it
            // begins at column 3 of that rung, and from side 1 it begins one rung further down.
            found = second.side == 0 ? nextEmptyCell(second.rung, 0, second.column + 1)
                                     : nextEmptyCell(second.rung + 1, 1, second.column);
            // Returns before colours, kind or cells change, so the supply remains a working
            // two-wire one.
            if (!found) {
                showSourceMessage(kNoCellForThirdTerminal);
                return;
            }
        }
        setColours(first, newKind == kSupplyThreePhase ? kThreePhaseColours : kSinglePhaseColours);
        for (int32_t k = 0; k < kEntriesPerSet; ++k) {
            entry(first + k).pointsInSet = 3;
            entry(first + k).kind = newKind;
        }
        if (found) {
            const PowerPoint& second = entry(first + 1);
            const LadIndexCellShort* secondCell = ladderCellAt({second.rung, second.side, second.column});
            placeEntry(entry(first + 2), *found);
            // The new terminal takes over the second terminal's wire styles, or 0 when that one
            // has no cell.
            makePowerPointCell(*found, secondCell ? secondCell->wireStyles[kLeftTopWireStyle] : 0,
                               secondCell ? secondCell->wireStyles[kRightBottomWireStyle] : 0);
            drawBothLines(*found);
        }
    }
    // Cells may have been filled or emptied, so the rung usage is worked out afresh.
    recomputeRungUsage(0, 0);
}

void deleteSourceSet(int32_t set, bool renumberDisplayIds) {
    std::vector<PowerPoint>& points = powerPoints();
    const int32_t first = firstEntryOfSet(set);
    const int32_t last = state::upperBoundOf(points);
    if (set < 1 || first + 2 > last) return;
    // A transformer's cells are not erased here; deleteTransformer does that itself.
    if (isSupplyKind(entry(first).kind)) {
        for (int32_t k = 0; k < kEntriesPerSet; ++k) {
            const PowerPoint& point = entry(first + k);
            // Skips the third entry of a two-wire supply, whose position is zero or was never set.
            if (point.placed != 0) eraseCellStructure(point.rung, point.side, point.column);
        }
    }
    // Moves later entries down by one set. Deleting set 1 of three copies entries 4 to 9 over 1 to
    // 6; going upwards, each entry is read before it is overwritten. Deleting the last set copies
    // nothing.
    for (int32_t n = first; n + kEntriesPerSet <= last; ++n) {
        PowerPoint& point = entry(n);
        point = entry(n + kEntriesPerSet);
        point.setNumber -= 1;
        point.entryNumber = n;
        // Ids of 0 and 1 stay, so transformer sets keep their 0. transformerIndex is not touched
        // here, since the transformer table may be unchanged.
        if (renumberDisplayIds && point.displayId > 1) point.displayId -= 1;
    }
    state::sizeTable(points, last - kEntriesPerSet, true);
    for (size_t n = 1; n < transformers().size(); ++n) {
        XfmrShort& transformer = transformers()[n];
        // Follows the entries that moved: after set 1 is deleted, a transformer starting at 7
        // starts at 4.
        if (transformer.firstSecondary > first) transformer.firstSecondary -= kEntriesPerSet;
    }
}

std::optional<XfmrShort> deleteTransformer(int32_t rung, int32_t side, int32_t column) {
    const int32_t n = transformerAtCell(rung, side, column);
    if (n == 0) return std::nullopt;
    // A copy, because the record is erased before it is returned to the caller.
    const XfmrShort deleted = transformers()[static_cast<size_t>(n)];
    // Rounds up to the set number: a first entry of 7 gives (7 + 3 - 1) / 3 = 3.
    const int32_t set = (deleted.firstSecondary + kEntriesPerSet - 1) / kEntriesPerSet;
    // Display ids are kept, as a transformer set holds none and its removal leaves no gap among
    // the supplies.
    deleteSourceSet(set, false);
    // Begins where the deleted set stood, as the later sets have already moved there. Lowering all
    // their indexes relies on sets and transformer records being appended together, so that later
    // sets belong to later transformers.
    for (int32_t later = firstEntryOfSet(set); later <= state::upperBoundOf(powerPoints()); ++later) {
        if (entry(later).transformerIndex > 0) entry(later).transformerIndex -= 1;
    }
    transformers().erase(transformers().begin() + n);
    for (const GridCell& at : transformerCells(rung, side, column)) eraseCellStructure(at.rung, at.side, at.column);
    return deleted;
}

} // namespace tr10::model
