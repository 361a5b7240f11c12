// The reference checks of a read diagram, one function per kind of record.

#include "engine/file/diagram_checks.h"

#include "engine/model/multi_cell_symbols.h"
#include "engine/state/relation_tables.h"
#include "engine/state/vocabulary.h"
#include "tr10/constants.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace tr10::file {

using state::recordAt;
using state::upperBoundOf;

namespace {

using Fault = std::optional<std::string_view>;

// An inclusive range of accepted values. A range with high below low accepts nothing.
struct Allowed {
    int32_t low;
    int32_t high;
    bool contains(int32_t value) const { return value >= low && value <= high; }
};

// Indexes 1..upper bound of the table, or anything up to 0 for none.
template <class Record>
Allowed indexInto(const std::vector<Record>& table, int32_t none = 0) {
    // The default of 0 makes 0 the "none" value and rejects negatives. Callers pass a lower number
    // where the cell stores one: with 12 terminal ids and none = -1 the range is -1..12, so -1 and
    // 0 pass while -2 and 13 are faults.
    return {none, upperBoundOf(table)};
}

// ---- Cells -----------------------------------------------------------------------

struct FieldRule {
    // Start of the error text; checkReferences appends " points outside its table" to it.
    std::string_view what;
    // False skips the test, for a field that holds something else in this kind of cell or file
    // version. The value is computed all the same.
    bool applies;
    int32_t value;
    Allowed allowed;
};

// A positive pointer names a parent's children, or a common-point group in a
// common-point cell; a negative one the parent of a child.
int32_t lastAssignmentPointer(const DiagramImage& image, const LadIndexCellShort& cell) {
    // The rules in cellFault are all built before the first is tested, so the symbol pointer is
    // still unchecked here. A null record falls through to the assignment table.
    const LadSymbolShort* symbol =
        cell.symbolPointer > 0 ? recordAt(image.symbols, cell.symbolPointer) : nullptr;
    // The sign matters: a child in a common-point cell still points back to its parent with a
    // negative number, which has to be held against the assignment ranges.
    const bool commonPoint = symbol && symbol->symbolClass == kCommonPointClass && cell.assignmentPointer > 0;
    return commonPoint ? upperBoundOf(image.relations.commonPointPtrs)
                       : upperBoundOf(image.relations.assignmentPtrs);
}

// Builds one rule per field and returns the name of the first that fails. The assignment pointer
// is widened before its sign is dropped, so even -32768 gives 32768 and is rejected rather than
// overflowing. A negative switch-group pointer is raised to 0 and passes as none.
Fault cellFault(const DiagramImage& image, const LadIndexCellShort& cell) {
    // The text fields of a multi-cell-symbol cell hold its flow reference,
    // its test-point pointers its picture items.
    const bool blockCell = cell.symbolPointer == kCellMultiCellSymbol;
    // From the current format on, the wire-id fields are not held against the old wire-id table,
    // which is filled from older files.
    const bool oldWireIds = image.version < kCurrentDiagramFormat;
    const Allowed terminalIds = indexInto(image.terminalIds, -1);
    const Allowed wireIds = indexInto(image.oldWireIds, -1);
    // Testing the largest of the first five bytes covers them all, since unsigned bytes cannot
    // fall below 0: for 0, 3, 0, 7, 2 the rule tests 7.
    const uint8_t* items = cell.testPointPointers;
    const FieldRule rules[] = {
        {"a cell's symbol pointer", true, cell.symbolPointer, indexInto(image.symbols, kCellMultiCellSymbol)},
        {"a cell's description", true, cell.descriptionText, indexInto(image.descriptions, -1)},
        {"a cell's terminal id", !blockCell, cell.leftTopTerminalIdText, terminalIds},
        {"a cell's terminal id", !blockCell, cell.rightBottomTerminalIdText, terminalIds},
        {"a cell's wire id", !blockCell && oldWireIds, cell.leftTopWireIdText, wireIds},
        {"a cell's wire id", !blockCell && oldWireIds, cell.rightBottomWireIdText, wireIds},
        {"a cell's assignment pointer", true, std::abs(int32_t{cell.assignmentPointer}),
         {0, lastAssignmentPointer(image, cell)}},
        {"a cell's switch group", true, std::max<int32_t>(cell.secondAssignmentPointer, 0),
         indexInto(image.relations.switchGroupPtrs)},
        {"a cell's sound channel", true, cell.soundChannel, {0, kLastSoundChannel}},
        {"a cell's picture item", blockCell, *std::max_element(items, items + 5), {0, kLastPictureItem}},
    };
    // Order decides the message: when several fields are wrong, the rule listed first is the one
    // reported.
    for (const FieldRule& rule : rules) {
        if (rule.applies && !rule.allowed.contains(rule.value)) return rule.what;
    }
    return std::nullopt;
}

Fault faultOfCells(const DiagramImage& image) {
    const state::LadderIndex& index = image.ladderIndex;
    for (int32_t column = 0; column <= index.upperBound(3); ++column) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t rung = 0; rung <= index.upperBound(1); ++rung) {
                // The cell pointer is dereferenced without a null test, so the loops must stay
                // within the bounds the index itself gives.
                if (const Fault fault = cellFault(image, *index.cell(rung, side, column))) return fault;
            }
        }
    }
    return std::nullopt;
}

// ---- Records that point into other tables ---------------------------------------------

// A range holds nothing when its last lies below its first; otherwise both
// ends must name records of the target table.
template <class Target>
bool rangesFit(const std::vector<RangePair>& ranges, const std::vector<Target>& target) {
    // Record 0 is unused and skipped, which needs a table of at least one record; an empty one
    // would put the start beyond the end.
    return std::all_of(ranges.begin() + 1, ranges.end(), [&target](const RangePair& range) {
        // With 5 target records, 3..5 fits, 4..6 and 0..2 are faults, and 1..0 is an empty range
        // that passes. Testing first against 1 is enough for the low side, because last is not
        // below it here.
        return range.last < range.first || (range.first >= 1 && range.last <= upperBoundOf(target));
    });
}

// A symbol reaches its drawing in two steps, through a range to the draws, so both the ranges and
// the pointers that select them are checked.
Fault faultOfRanges(const DiagramImage& image) {
    const state::RelationTables& relations = image.relations;
    if (!rangesFit(relations.drawPtrs, relations.draws)) return "a symbol's drawing range";
    if (!rangesFit(relations.assignmentPtrs, relations.assignments)) return "an assignment's range of children";
    if (!rangesFit(relations.commonPointPtrs, relations.commonPoints)) return "a common-point group's range";
    if (!rangesFit(relations.switchGroupPtrs, relations.switchGroups)) return "a switch group's range";
    const Allowed drawings = indexInto(relations.drawPtrs);
    for (size_t n = 1; n < image.symbols.size(); ++n) {
        if (!drawings.contains(image.symbols[n].drawPointer)) return "a symbol's drawing pointer";
    }
    return std::nullopt;
}

// The sizes are highest indexes, not counts: with rungs = 10, rungs 0 to 10 are inside and 11 is
// out.
bool inGrid(const DiagramSize& size, int32_t rung, int32_t side, int32_t column) {
    return rung >= 0 && rung <= size.rungs && (side == 0 || side == 1) && column >= 0 && column <= size.columns;
}

// Serves every record type that has rung, side and column fields. Record 0 is skipped, so the
// caller must not pass an empty table.
template <class Record>
bool placesFit(const DiagramSize& size, const std::vector<Record>& records) {
    return std::all_of(records.begin() + 1, records.end(), [&size](const Record& record) {
        return inGrid(size, record.rung, record.side, record.column);
    });
}

Fault faultOfPlaces(const DiagramImage& image) {
    const DiagramSize& size = image.size;
    const std::vector<PowerPoint>& points = image.powerSources.powerPoints;
    // The cell of a power point that is not placed may hold anything, so it is not tested.
    const auto placedInGrid = [&size](const PowerPoint& point) {
        return point.placed == 0 || inGrid(size, point.rung, point.side, point.column);
    };
    // The power-source tables may be empty, without even a record 0; stepping past the first
    // record would then be undefined.
    const bool pointsFit = points.empty() || std::all_of(points.begin() + 1, points.end(), placedInGrid);
    if (!pointsFit) return "a power point's cell";
    const std::vector<XfmrShort>& transformers = image.powerSources.transformers;
    if (!transformers.empty() && !placesFit(size, transformers)) return "a transformer's cell";
    if (!placesFit(size, image.relations.assignments)) return "an assignment's cell";
    if (!placesFit(size, image.relations.commonPoints)) return "a common point's cell";
    if (!placesFit(size, image.relations.switchGroups)) return "a switch-group member's cell";
    for (const PanelButtonStructureShort& button : image.panelButtons.buttons) {
        if (button.actionCount > state::kLastActionSlot) return "a panel button's action count";
    }
    return std::nullopt;
}

// ---- Drawing objects and multi-cell symbols -------------------------------------------

bool objectsFit(const state::DrawingObjects& objects, const state::Texts& texts) {
    // The object's kind decides what its values mean, so a text index or picture slot is tested
    // just for the kind that has one.
    return std::all_of(objects.begin() + 1, objects.end(), [&texts](const DrawingObjectShort& object) {
        if (object.kind == kObjectTextBox) return object.values[kValueText] <= upperBoundOf(texts);
        if (object.kind != kObjectBitmap) return true;
        return Allowed{0, kLastLegendBitmapSlot}.contains(object.values[kValueBitmapSlot]);
        return true;
    });
}

// Each object table is held against its own text table; an index valid in one says nothing about
// another.
Fault faultOfObjects(const DiagramImage& image) {
    if (!objectsFit(image.drawingLayer.objects, image.drawingTexts)) return "a drawing object's text or picture";
    if (!objectsFit(image.legend.objects, image.legendTexts)) return "a legend object's text or picture";
    if (!objectsFit(image.multiCellObjects, image.multiCellTexts)) return "a multi-cell symbol object's text";
    const Allowed objects = indexInto(image.multiCellObjects);
    for (size_t s = 1; s < image.multiCellSymbols.size(); ++s) {
        const MultiCellSymbol& symbol = image.multiCellSymbols[s];
        if (!model::isBlockInGrid(symbol, image.size)) return "a multi-cell symbol's block";
        // Range 0 is the body. The other ranges of the symbol are not tested here.
        const MultiCellObjectRange& body = symbol.objectRanges[0];
        if (!objects.contains(body.first) || !objects.contains(body.last)) return "a multi-cell symbol's body";
    }
    return std::nullopt;
}

} // namespace

// Runs the checks in turn and stops at the first fault, giving text such as "a cell's wire id
// points outside its table".
std::optional<LoadFailure> checkReferences(const DiagramImage& image) {
    using Check = Fault (*)(const DiagramImage&);
    constexpr Check kChecks[] = {faultOfCells, faultOfRanges, faultOfPlaces, faultOfObjects};
    for (const Check check : kChecks) {
        if (const Fault fault = check(image)) {
            // The fault is a view of a string literal; the failure gets its own copy.
            return LoadFailure{kRuntimeError, kOutOfRangeError, std::string(*fault) + " points outside its table"};
        }
    }
    return std::nullopt;
}

} // namespace tr10::file
