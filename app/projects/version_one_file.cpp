// Parsing a version-1 diagram file into its staging copy, in file order,
// then checking every reference against the tables it points into.

#include "app/projects/version_one_file.h"

#include "app/base/byte_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace projects {
namespace version_one {

using shell::ByteCursor;
using shell::CellVersion10;
using shell::DamagedFile;
using shell::PanelButtonVersion101;
using shell::PanelButtonVersion101Slots;
using shell::PanelButtonVersion101Tail;
using shell::TransformerVersion10;

// Reads the file strictly from front to back, because the tables are sized by counts and grid
// dimensions stored ahead of them. ReadVersionOneFile checks the header, dimensions and counts,
// readBody then fills the diagram table by table, and checkReferences tests the indexes once all
// tables are present. Failed checks on counts and references are thrown as DamagedFile, which
// becomes a fault with an emptied diagram. Changing the order or size of any read shifts
// everything after it.
constexpr int16_t kDiagramKind = 1;
constexpr float kCheckValue = 12345.543f;
constexpr float kOldestWithPanelButtons = 1.0f;
constexpr int kCountFields = 21;
constexpr int kOldTables = 6;
constexpr size_t kOldTableRecord = 13;
constexpr int kFixedTexts = 2 * 50;
constexpr int kRecordsBeforeFirst = 3;  // display and symbol-size records stored, only the first used
constexpr int kTextStyles = 3;
constexpr int32_t kLastWireStylePointer = -4;

// Positions in the header's count array, in stored order. The six old tables take 5 to 10, so
// kAssignments is 11 and kFonts is 20, the last of the 21 fields.
enum Count : size_t {
    kPowerPoints, kTransformers, kDrawRanges, kDraws, kSymbols,
    kTableA, kAssignments = kTableA + kOldTables, kAssignmentRanges, kCommonPoints, kCommonPointRanges,
    kDescriptions, kWireIds, kTerminalIds, kDrawingObjects, kDrawingTexts, kFonts,
};

std::vector<std::string> textList(ByteCursor& in, int16_t count) {
    // Zero must return here, since readTexts would otherwise be given -1; a count of 5 passes 4.
    if (count == 0) return {};
    return in.readTexts(int64_t{count} - 1);
}

// The label has no fixed length, so the fixed parts before and after it are read separately.
PanelButtonVersion101 readPanelButton(ByteCursor& in) {
    PanelButtonVersion101 button;
    button.fields = in.read<PanelButtonVersion101Slots>();
    button.label = in.readText();
    button.tail = in.read<PanelButtonVersion101Tail>();
    return button;
}

void require(bool holds) {
    if (!holds) throw DamagedFile("reference outside its table");
}

bool inGrid(const VersionOneDiagram& d, int32_t rung, int32_t side, int32_t column) {
    return rung >= 1 && rung <= d.rungs && (side == 0 || side == 1) && column >= 1 && column <= d.columns;
}

// Indexes count from one: a table of 3 records accepts 1 to 3, and an empty table accepts none.
template <class Table>
bool inTable(int32_t index, const Table& table) {
    return index >= 1 && static_cast<size_t>(index) <= table.size();
}

void checkRanges(const std::vector<RangePair>& ranges, size_t records) {
    for (const RangePair& range : ranges) {
        // Empty ranges pass whatever their other end holds: 0 to 9 is accepted, while 3 to 7 over
        // 6 records is refused.
        const bool empty = range.first <= 0 || range.last < range.first;
        require(empty || static_cast<size_t>(range.last) <= records);
    }
}

// The old symbol record a cell's symbol number reads its class from.
int32_t classRecordOf(int32_t oldSymbol) {
    // Symbol 4 reads record 3. Above 5 the two steps cancel out: 6 becomes 7 and then 6 again, so
    // those symbols read the record of their own number.
    const int32_t renumbered = oldSymbol == 4 ? 3 : (oldSymbol > 5 ? oldSymbol + 1 : oldSymbol);
    return renumbered > 6 ? renumbered - 1 : renumbered;
}

void checkCell(const VersionOneDiagram& d, const CellVersion10& cell) {
    if (cell.symbol > 0) require(inTable(classRecordOf(cell.symbol), d.symbols));
    // Zero and -1 to -4 are allowed without a symbol record; anything lower is refused.
    require(cell.symbol >= kLastWireStylePointer);
    // The packed record's arrays lie at odd offsets: read them element by element.
    for (size_t i = 0; i < 2; ++i) {
        const int16_t wireId = cell.wireIds[i];
        const int16_t terminalId = cell.terminalIds[i];
        require(wireId <= 0 || inTable(wireId, d.wireIds));
        require(terminalId <= 0 || inTable(terminalId, d.terminalIds));
    }
    require(cell.description <= 0 || inTable(cell.description, d.descriptions));
    // The sign is dropped for the check, so 12 and -12 both need a range 12. It is enough that one
    // of the two range tables has it.
    const int32_t assignment = std::abs(int32_t{cell.assignment});
    require(assignment == 0 || inTable(assignment, d.assignmentRanges) || inTable(assignment, d.commonPointRanges));
}

void checkReferences(const VersionOneDiagram& d) {
    for (const CellVersion10& cell : d.cells) checkCell(d, cell);
    checkRanges(d.drawRanges, d.draws.size());
    checkRanges(d.assignmentRanges, d.assignments.size());
    checkRanges(d.commonPointRanges, d.commonPoints.size());
    // Zero is accepted here, unlike in inTable, so a symbol may have no draw range.
    for (const LadSymbolShort& symbol : d.symbols) require(symbol.drawPointer >= 0 && static_cast<size_t>(symbol.drawPointer) <= d.drawRanges.size());
    // The position of a point that is not placed is ignored.
    for (const PowerPointShort& point : d.powerPoints) require(point.placed == 0 || inGrid(d, point.rung, point.side, point.column));
    for (const TransformerVersion10& t : d.transformers) {
        // A transformer needs a cell on either side of its own: at rung 5, column 3, side 1
        // requires rungs 4 and 6 in column 3, and side 0 requires columns 2 and 4 in rung 5.
        const int32_t rungStep = t.side == 1 ? 1 : 0;
        require(inGrid(d, t.rung - rungStep, t.side, t.column - (1 - rungStep)) &&
                inGrid(d, t.rung + rungStep, t.side, t.column + (1 - rungStep)));
        require(t.firstSecondary == 0 || inTable(t.firstSecondary, d.powerPoints));
    }
    for (const LadAssignmentShort& a : d.assignments) require(inGrid(d, a.rung, a.side, a.column));
    for (const CommonPointShort& p : d.commonPoints) require(inGrid(d, p.rung, p.side, p.column));
    for (const PanelButtonVersion101& button : d.panelButtons) {
        for (size_t slot = 0; slot < std::size(button.fields.rungs); ++slot) {
            // A slot with rung 0 is skipped, whatever its side and column hold.
            require(button.fields.rungs[slot] == 0 ||
                    inGrid(d, button.fields.rungs[slot], button.fields.sides[slot], button.fields.columns[slot]));
        }
    }
    for (const DrawingObjectShort& object : d.drawingObjects) {
        // For other kinds of object these values are not checked as text and font indexes.
        if (object.kind != tr10::kObjectTextBox) continue;
        require(object.values[tr10::kValueText] <= 0 || inTable(object.values[tr10::kValueText], d.drawingTexts));
        require(object.values[tr10::kValueFont] <= 0 || inTable(object.values[tr10::kValueFont], d.fontNames));
    }
}

void readBody(ByteCursor& in, VersionOneDiagram& d, const std::array<int16_t, kCountFields>& counts) {
    d.powerPoints = in.readMany<PowerPointShort>(counts[kPowerPoints]);
    d.transformers = in.readMany<TransformerVersion10>(counts[kTransformers]);
    // Two cells are stored for each grid position but one crossover byte: 10 rungs by 8 columns
    // give 160 cells and 80 crossovers.
    d.cells = in.readMany<CellVersion10>(int64_t{2} * d.rungs * d.columns);
    d.drawRanges = in.readMany<RangePair>(counts[kDrawRanges]);
    d.draws = in.readMany<SymbolDrawShort>(counts[kDraws]);
    d.symbols = in.readMany<LadSymbolShort>(counts[kSymbols]);
    d.crossovers = in.readMany<uint8_t>(int64_t{d.rungs} * d.columns);
    for (int table = 0; table < kOldTables; ++table) {
        const int64_t records = counts[kTableA + static_cast<size_t>(table)];
        // The records are not kept; reading them moves the cursor on to the assignments.
        in.readMany<std::array<char, kOldTableRecord>>(records);
    }
    d.assignments = in.readMany<LadAssignmentShort>(counts[kAssignments]);
    d.assignmentRanges = in.readMany<RangePair>(counts[kAssignmentRanges]);
    d.commonPoints = in.readMany<CommonPointShort>(counts[kCommonPoints]);
    d.commonPointRanges = in.readMany<RangePair>(counts[kCommonPointRanges]);
    // A version 1.0 file has no panel buttons, and its descriptions follow at once. Later versions
    // store a fixed number, without a count.
    if (d.version > kOldestWithPanelButtons) {
        for (int n = 0; n < kOldPanelButtons; ++n) d.panelButtons.push_back(readPanelButton(in));
    }
    d.descriptions = textList(in, counts[kDescriptions]);
    d.wireIds = textList(in, counts[kWireIds]);
    d.terminalIds = textList(in, counts[kTerminalIds]);
    // All three styles must be consumed, though only the first is kept.
    d.descriptionStyle = in.readMany<FontOptionsShort>(kTextStyles).front();
    d.drawingObjects = in.readMany<DrawingObjectShort>(counts[kDrawingObjects]);
    d.drawingTexts = textList(in, counts[kDrawingTexts]);
    d.fontNames = textList(in, counts[kFonts]);
}

}  // namespace version_one

VersionOneRead ReadVersionOneFile(std::string_view bytes) {
    using namespace version_one;
    VersionOneRead result;
    VersionOneDiagram& d = result.diagram;
    try {
        ByteCursor in(bytes);
        const auto header = in.read<FileKindHeader>();
        if (header.kind != kDiagramKind || header.checkValue != kCheckValue) {
            result.fault = VersionOneFault::NotADiagram;
            return result;
        }
        d.version = header.version;
        // These 100 bytes are dropped, but must be read to reach the counts.
        in.readMany<char>(kFixedTexts);
        const auto counts = in.read<std::array<int16_t, kCountFields>>();
        d.rungs = in.read<int16_t>();
        d.columns = in.read<int16_t>();
        // Tested before the counts, so a file with both faults is reported as BadSize.
        if (d.rungs < 1 || d.columns < 1) {
            result.fault = VersionOneFault::BadSize;
            return result;
        }
        // Negative counts are stopped here, before any of them is used as a table size.
        if (!std::isfinite(d.version) || std::any_of(counts.begin(), counts.end(), [](int16_t n) { return n < 0; })) {
            throw DamagedFile("bad count");
        }
        d.display = in.readMany<DisplayStructureShort>(kRecordsBeforeFirst).front();
        d.symbolSize = in.readMany<SymbolSizeStructureShort>(kRecordsBeforeFirst).front();
        d.crossoverConnection = in.read<uint8_t>();
        d.crossoverNoConnection = in.read<uint8_t>();
        readBody(in, d, counts);
        // This has to wait for the whole body, because cells point into tables stored after them.
        checkReferences(d);
    } catch (const DamagedFile&) {
        result.fault = VersionOneFault::Damaged;
        // Tables read before the failure are discarded, so no partly checked diagram is returned
        // with this fault.
        result.diagram = {};
    }
    return result;
}

}  // namespace projects
