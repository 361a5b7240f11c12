// Writing a copy-data file: the cells of the highlighted block with their
// symbols, texts and relations renumbered into the file's own tables, the
// selected drawing objects at 100 %, the font names and multi-cell symbols.

#include "app/editing/copy_data_writer.h"

#include "app/base/app_message_box.h"
#include "app/base/cell_sides.h"
#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/editing/copy_commands.h"
#include "app/editing/copy_data_format.h"
#include "app/editing/highlight_area.h"
#include "outside/convert/tr10convert.h"
#include "platform/kernel/files.h"
#include "platform/text/blanks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace editing {

using shell::Program;

namespace copy_writer {

using namespace copy_data;
using namespace platform::user;
using tr10::kCellFirstOrdinarySymbol;
using tr10::kCellMultiCellSymbol;
using tr10::kCellPowerPoint;
using tr10::kCellWire;
using tr10::kObjectTextBox;
using tr10::kValueText;

// Copies the highlighted block and the selected drawing objects into one file image.
// CopyAreaToFile has a Collector read the engine into the tables of a CopyData, fileBytes lays
// those tables out in file order in memory, and writeWithRetry puts the finished bytes on disk.
// While collecting, engine indexes of symbols, cell texts, drawings and relations are replaced by
// positions in the file's own tables, where 0 means none. A value too large for its stored width
// throws Overflow, which CopyAreaToFile catches before the target file is touched. Records are
// appended byte for byte, hence the demand for a little-endian machine.
static_assert(std::endian::native == std::endian::little, "the file is written as the records lie in memory");

constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kSwitchClassType = 2;
constexpr int32_t kTransformerMiddle = 2;
// Selects the engine's table of ordinary drawing objects; kMultiCellSet selects the table behind
// the multi-cell symbols. The same object or text number means different things in the two sets.
constexpr int32_t kObjectSet = 0;
constexpr int32_t kMultiCellSet = 1;
// The pane number whose geometry is the 100 % one. Object corners and the symbol sizes in the
// fixed part are both taken from it, so they share one scale.
constexpr int32_t kFullSizePane = 2;
constexpr int32_t kSelected = 1;
constexpr int32_t kAlsoSelected = 2;
// A container counts as a selection when deciding whether there is anything to collect, but it is
// not itself written: selected() does not accept this status.
constexpr int32_t kGroupContainer = 4;
constexpr int32_t kPointsPerSet = 3;
// The long cell's wire styles of the left/top and right/bottom half.
constexpr size_t kLeftTopStyle = 4;
constexpr size_t kRightBottomStyle = 5;

constexpr char kLockedMessage[] = "A file needed for the copy process is currently in use by another user or is locked.";
constexpr char kUnknownErrorMessage[] =
    "An unknown error has occured during the copy process. Unable to continue copying symbols.";

// A value that does not fit the width the file stores it in.
struct Overflow {};

// Range check before the cast, so a value is refused rather than wrapped: 40000 as int16_t throws
// instead of becoming -25536. The int64_t parameter lets sizes and differences arrive unshortened.
template <class Narrow>
Narrow narrow(int64_t value) {
    if (value < std::numeric_limits<Narrow>::min() || value > std::numeric_limits<Narrow>::max()) throw Overflow{};
    return static_cast<Narrow>(value);
}

// The packers return an empty optional when a record cannot be packed. Turning that into Overflow
// lets one catch in CopyAreaToFile end the whole copy.
template <class Record>
Record packed(const std::optional<Record>& record) {
    if (!record) throw Overflow{};
    return *record;
}

// Counts are stored as the highest index: a table holding just its element 0 gives 0, an empty one
// gives -1. The limit is 32768 records, whose highest index 32767 still fits.
int16_t upperBound(size_t records) { return narrow<int16_t>(static_cast<int64_t>(records) - 1); }

// The file's bytes, built whole before anything goes to disk.
class Bytes {
public:
    // Copies the object's memory as it stands, padding included, so Record must be a plain
    // structure whose layout is the file's. A type that owns memory, such as std::string, must go
    // through putText instead.
    template <class Record>
    void put(const Record& record) {
        m_data.append(reinterpret_cast<const char*>(&record), sizeof(record));
    }
    template <class Record>
    void putAll(const std::vector<Record>& records) {
        for (const Record& record : records) put(record);
    }
    // A 16-bit length followed by the characters, with no terminator: "AB" becomes 02 00 41 42. A
    // text longer than 32767 characters throws.
    void putText(const std::string& text) {
        put(narrow<int16_t>(static_cast<int64_t>(text.size())));
        m_data.append(text);
    }
    void putTexts(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) putText(text);
    }
    // Element 0 is written along with the rest, so a reader has to take upper bound + 1 records. A
    // table without entries still costs the bound 0 and one zeroed record.
    template <class Record>
    void putCounted(const std::vector<Record>& records) {
        put(upperBound(records.size()));
        putAll(records);
    }
    void putCountedTexts(const std::vector<std::string>& texts) {
        put(upperBound(texts.size()));
        putTexts(texts);
    }
    // Rows 0..n of an (n, 1..k) table, column by column.
    template <size_t Columns>
    void putColumns(const std::vector<std::array<int16_t, Columns>>& rows) {
        // Rows {a0, b0} and {a1, b1} come out as a0 a1 b0 b1. No count is written, so the rows
        // must match one to one a table whose count precedes them in the file.
        for (size_t column = 0; column < Columns; ++column) {
            for (const auto& row : rows) put(row[column]);
        }
    }
    const std::string& data() const { return m_data; }

private:
    std::string m_data;
};

// An engine text read through its blank-filled buffer.
std::string engineText(int32_t length, const std::function<void(char*)>& read) {
    // The length must be asked for first, because the engine writes straight into this buffer. A
    // negative length is taken as an empty text.
    std::string buffer(static_cast<size_t>(std::max(length, 0)), ' ');
    read(buffer.data());
    return buffer;
}

std::string descriptionText(int32_t n) {
    return engineText(GETDESCRIPTIONTEXTLENGTH(n), [n](char* buffer) { GETDESCRIPTIONTEXT(n, buffer); });
}
std::string terminalIdText(int32_t n) {
    return engineText(GETTERMINALIDTEXTLENGTH(n), [n](char* buffer) { GETTERMINALIDTEXT(n, buffer); });
}
std::string drawingText(int32_t set, int32_t n) {
    return engineText(GETDRAWINGTEXTLENGTH(set, n), [set, n](char* buffer) { GETDRAWINGTEXT(set, n, buffer); });
}
std::string fontName(int32_t n) {
    return engineText(GETFONTNAMELENGTH(n), [n](char* buffer) { GETFONTNAME(n, buffer); });
}

// The form in which names are compared: trailing blanks cut and letters raised by the Windows-1252
// rules, so "Relay  " and "RELAY" count as the same name.
std::string comparedName(std::string_view name) {
    std::string text(platform::text::trimTrailingBlanks(name));
    std::transform(text.begin(), text.end(), text.begin(), platform::text::upperCaseCp1252);
    return text;
}

// Library and name must both agree; drawings and other fields are not looked at. The views are
// built with explicit sizes because the names are fixed-width fields that need not end in a zero.
bool sameSymbol(const LadSymbolShort& a, const LadSymbolShort& b) {
    return comparedName({a.libraryName, sizeof(a.libraryName)}) == comparedName({b.libraryName, sizeof(b.libraryName)}) &&
           comparedName({a.name, sizeof(a.name)}) == comparedName({b.name, sizeof(b.name)});
}

LadIndexCell cellAt(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell cell{};
    GETLADINDEX(rung, side, column, &cell);
    return cell;
}

// A cell's symbol pointer is also used for special codes such as wire, power point or multi-cell
// symbol. Values from this limit upward are indexes into the engine's symbol table.
bool isSymbol(int32_t pointer) { return pointer >= kCellFirstOrdinarySymbol; }

// In switch mode the symbolClass argument is compared as a class type, not as a class. In the
// other mode assignments and common points share the assignmentPointer field, so the symbol's
// class has to separate an assignment 3 from a common-point group 3.
bool memberFits(const LadIndexCell& cell, int32_t pointer, int32_t symbolClass, int32_t mode) {
    if (!isSymbol(cell.symbolPointer)) return false;
    if (mode == kSwitchGroup) {
        return cell.secondAssignmentPointer == pointer &&
               (symbolClass != kSwitchClassType || GETLADSYMBOLCLASSTYPE(cell.symbolPointer) == kSwitchClassType);
    }
    if (cell.assignmentPointer != pointer) return false;
    const bool commonPoint = GETLADSYMBOLCLASS(cell.symbolPointer) == kCommonPointClass;
    return symbolClass == kCommonPointClass ? commonPoint : !commonPoint;
}

// Everything of the block the file holds, each table with its element 0.
struct CopyData {
    HighlightArea area{};
    // Unlike the tables behind it, this one is indexed by position. The slots of column 0 and rung
    // 0 exist but belong to no block cell, and they stay zero.
    std::vector<LadIndexCellShort> cells;
    std::vector<LadSymbolShort> symbols{1};
    std::vector<RangePair> drawRanges{1};
    std::vector<SymbolDrawShort> draws{1};
    std::vector<std::string> cellTexts{1};
    std::vector<uint8_t> crossovers;
    std::vector<LadAssignmentShort> assignments{1};
    std::vector<RangePair> assignmentRanges{1};
    std::vector<CommonPointShort> commonPoints{1};
    std::vector<RangePair> commonPointRanges{1};
    std::vector<LadSwitchGroup> switchMembers{1};
    std::vector<RangePair> switchRanges{1};
    // The lines and styles tables hold one row per power point, in the same order. Add to the
    // three together, since just this one is written with a count.
    std::vector<PowerPointShort> powerPoints{1};
    std::vector<std::array<int16_t, kPowerPointColumns>> powerPointLines{1};
    std::vector<std::array<int16_t, kPowerPointColumns>> powerPointStyles{1};
    // secondaryColours and transformerStyles run parallel to this table and rely on its count in
    // the file.
    std::vector<TransformerRecord> transformers{1};
    std::vector<std::array<int16_t, kSecondaryColours>> secondaryColours{1};
    std::vector<std::array<int16_t, kTransformerWireStyles>> transformerStyles{1};
    std::vector<DrawingObjectShort> objects{1};
    std::vector<GridReference> references{1};
    // Indexed by the engine's own text numbers, so the text values inside the copied objects stay
    // valid unchanged. It is empty until collectObjects finds a selection.
    std::vector<std::string> objectTexts;
    std::vector<MultiCellSymbol> multiCellSymbols;
    std::vector<DrawingObjectShort> multiCellObjects{1};
    std::vector<MultiCellSymbolObjectInfo> multiCellInfos{1};
    std::vector<std::string> multiCellTexts{1};
};

// Collects the block from the engine into the file's tables.
class Collector {
public:
    explicit Collector(const HighlightArea& area) { m_data.area = area; }

    // Cells come before objects because placing the objects writes their bounding box into the
    // area record. The result is moved out, so a Collector serves for one call.
    CopyData collect() {
        if (m_data.area.set != 0) collectCells();
        collectObjects();
        collectMultiCellSymbols();
        return std::move(m_data);
    }

private:
    const HighlightArea& area() const { return m_data.area; }
    // One more than the block's width, because columns count from 1 and column 0 keeps a slot of
    // its own in each row.
    int32_t columns() const { return area().width + 1; }
    // Positions become 1-based within the block: with firstRung 10, rung 12 turns into 3. Power
    // points and transformers use 0-based positions and do not go through here.
    int32_t relativeRung(int32_t rung) const { return rung - area().firstRung + 1; }
    int32_t relativeColumn(int32_t column) const { return column - area().firstColumn + 1; }

    // With width 3 and height 2, columns() is 4 and the table has 24 slots. Relative rung 2, side
    // 1, column 3 gives 3 + 4 * (1 + 2 * 2) = 23, the last one. A slot outside the table throws
    // instead of writing past it.
    LadIndexCellShort& storedCell(int32_t rung, int32_t side, int32_t column) {
        const int64_t slot =
            relativeColumn(column) + int64_t{columns()} * (side + 2 * int64_t{relativeRung(rung)});
        if (slot < 0 || slot >= static_cast<int64_t>(m_data.cells.size())) throw Overflow{};
        return m_data.cells[static_cast<size_t>(slot)];
    }

    // The visitor gets the cell fresh from the engine, not from m_data.cells. The relation passes
    // depend on this: they compare engine pointers even after the stored cells have been given
    // file indexes.
    void walk(const std::function<void(const BlockCell&, const LadIndexCell&)>& visit) const {
        WalkHighlightArea(area(), BlockPlace::AsSelected,
                          [&](const BlockCell& at) { visit(at, cellAt(at.rung, at.side, at.column)); });
    }

    // The pass that stores the cell records must run before the three relation passes, which patch
    // pointers inside those records; run later, it would overwrite their results.
    void collectCells() {
        m_data.cells.assign(static_cast<size_t>(columns()) * 2 * static_cast<size_t>(area().height + 1), {});
        walk([this](const BlockCell& at, const LadIndexCell& cell) { collectPowerPointSet(at, cell); });
        walk([this](const BlockCell& at, const LadIndexCell& cell) { collectTransformer(at, cell); });
        walk([this](const BlockCell& at, const LadIndexCell& cell) {
            storedCell(at.rung, at.side, at.column) = cellRecord(cell);
        });
        collectCrossovers();
        walk([this](const BlockCell& at, const LadIndexCell& cell) { collectAssignment(at, cell); });
        walk([this](const BlockCell& at, const LadIndexCell& cell) { collectCommonPoints(at, cell); });
        walk([this](const BlockCell& at, const LadIndexCell& cell) { collectSwitchGroup(at, cell); });
    }

    // --- cells, symbols, texts

    LadIndexCellShort cellRecord(LadIndexCell cell) {
        const int32_t pointer = cell.symbolPointer;
        // Stored with its texts and pointers as they are; the symbol itself travels in the
        // multi-cell block.
        if (pointer == kCellMultiCellSymbol) return packed(shell::PackLadderCell(cell));
        // These cells are left empty here because their content goes into the power-point and
        // transformer tables.
        if (pointer == kCellPowerPoint || ISCELLPARTOFXFMR(pointer) != 0) return {};
        if (pointer < kCellWire) return {};
        renumberTexts(cell);
        if (isSymbol(pointer)) {
            cell.symbolPointer = fileSymbol(pointer);
            // Cleared so that an engine number cannot reach the file. A cell whose partners lie
            // outside the block keeps this 0.
            cell.assignmentPointer = 0;  // set by the relation passes
        }
        return packed(shell::PackLadderCell(cell));
    }

    void renumberTexts(LadIndexCell& cell) {
        appendCellText(cell.descriptionText, descriptionText);
        appendCellText(cell.leftTopTerminalIdText, terminalIdText);
        appendCellText(cell.rightBottomTerminalIdText, terminalIdText);
    }

    // Replaces the index with the position of a newly appended copy; the first text gets 1, behind
    // the empty element 0. Indexes of 0 or below mean no text and are left alone. A text used by
    // two cells is stored twice.
    void appendCellText(int32_t& index, std::string (*text)(int32_t)) {
        if (index <= 0) return;
        m_data.cellTexts.push_back(text(index));
        index = static_cast<int32_t>(m_data.cellTexts.size()) - 1;
    }

    // A symbol already in the file's table is reused by name, so a block with ten equal symbols
    // stores one record and one set of drawings.
    int32_t fileSymbol(int32_t pointer) {
        LadSymbol symbol{};
        GETLADSYMBOLSTRUCTURE(pointer, &symbol);
        const LadSymbolShort named = packed(shell::PackSymbolRecord(symbol));
        if (const int32_t found = FindCopySymbol(m_data.symbols, named)) return found;
        const int32_t sourceRanges = symbol.drawPointer;
        // Must be taken before the ranges are appended, as it is the index the first of them will
        // get. With one element in drawRanges and 3 frames, the symbol owns ranges 1 to 6 and the
        // next new symbol starts at 7.
        symbol.drawPointer = static_cast<int32_t>(m_data.drawRanges.size());
        const int32_t ranges = 2 * GETCLASSMAXFRAMES(symbol.symbolClass);
        // The full number of ranges is appended even for a symbol without a drawing, as empty
        // ones, so the span behind drawPointer depends on the class alone.
        for (int32_t k = 0; k < ranges; ++k) appendDrawRange(sourceRanges > 0 ? sourceRanges + k : 0);
        m_data.symbols.push_back(packed(shell::PackSymbolRecord(symbol)));
        return static_cast<int32_t>(m_data.symbols.size()) - 1;
    }

    // The drawing of a source range copied behind the previous ones; an
    // empty one is (0, -1), as the engine keeps it.
    void appendDrawRange(int32_t source) {
        RangePair range{};
        if (source > 0) GETLADDRAWPTRSSTRUCTURE(source, &range);
        RangePair stored{0, -1};
        if (range.first > 0 && range.last >= range.first) {
            // The lines are renumbered to where they land: with 5 records in draws, a source range
            // 40..42 is stored as 5..7.
            stored.first = narrow<int16_t>(static_cast<int64_t>(m_data.draws.size()));
            for (int32_t n = range.first; n <= range.last; ++n) {
                SymbolDraw draw{};
                GETLADDRAWSTRUCTURE(n, &draw);
                m_data.draws.push_back(packed(shell::PackDrawRecord(draw)));
            }
            stored.last = narrow<int16_t>(static_cast<int64_t>(m_data.draws.size()) - 1);
        }
        m_data.drawRanges.push_back(stored);
    }

    void collectCrossovers() {
        const HighlightArea& a = area();
        m_data.crossovers.assign(static_cast<size_t>(columns()) * static_cast<size_t>(a.height + 1), 0);
        // Entries run between neighbouring rungs and columns, so both loops stop one short: height
        // 3 starting on side 0 visits rungs 1 and 2. A block starting on side 1 begins with rung
        // 2. Entries not visited stay 0.
        for (int32_t i = a.firstSide == 0 ? 1 : 2; i <= a.height - 1; ++i) {
            for (int32_t j = 1; j <= a.side1CellsPerRow - 1; ++j) {
                const int32_t style = GETLADXOVER(a.firstRung + i - 1, a.firstColumn + j - 1);
                m_data.crossovers[static_cast<size_t>(j + columns() * i)] = narrow<uint8_t>(style);
            }
        }
    }

    // --- assignments, common points, switch groups

    std::vector<GroupMember> members(int32_t pointer, int32_t symbolClass, int32_t mode) const {
        std::vector<GroupMember> list;
        CollectGroupMembers(area(), pointer, symbolClass, mode, list);
        return list;
    }

    // The number the next range will receive. It is given to the cells first, so the range must be
    // pushed before another index is taken from the same table.
    int16_t nextIndex(const std::vector<RangePair>& ranges) const {
        return narrow<int16_t>(static_cast<int64_t>(ranges.size()));
    }

    // Appends the records and returns their first and last index: 3 records behind 4 existing ones
    // give {4, 6}. An empty list would give a last index below the first; the callers return
    // before that can happen.
    template <class Record>
    RangePair appendRange(std::vector<Record>& table, const std::vector<Record>& records) {
        const auto first = narrow<int16_t>(static_cast<int64_t>(table.size()));
        table.insert(table.end(), records.begin(), records.end());
        return {first, narrow<int16_t>(static_cast<int64_t>(table.size()) - 1)};
    }

    // Works from the parent, which holds the positive number, to its children, which hold the same
    // number negated. A parent with no child in the block is skipped and keeps the 0 set by
    // cellRecord.
    void collectAssignment(const BlockCell& at, const LadIndexCell& cell) {
        if (!isSymbol(cell.symbolPointer) || cell.assignmentPointer <= 0) return;
        const int32_t symbolClass = GETLADSYMBOLCLASS(cell.symbolPointer);
        if (symbolClass == kCommonPointClass) return;
        const std::vector<GroupMember> children = members(-cell.assignmentPointer, symbolClass, kAssignmentGroup);
        if (children.empty()) return;
        const int16_t index = nextIndex(m_data.assignmentRanges);
        std::vector<LadAssignmentShort> records;
        for (const GroupMember& child : children) {
            LadAssignment record{};
            GETLADASSIGNMENTSTRUCTURE(GETASSIGNMENTINDEXFROMCHILDPOSITION(child.rung, child.side, child.column),
                                      &record);
            record.rung = relativeRung(child.rung);
            record.column = relativeColumn(child.column);
            records.push_back(packed(shell::PackAssignment(record)));
            // The sign convention is kept with the file's number: for index 2 the parent is stored
            // as 2 and its children as -2.
            storedCell(child.rung, child.side, child.column).assignmentPointer = narrow<int16_t>(-index);
        }
        m_data.assignmentRanges.push_back(appendRange(m_data.assignments, records));
        storedCell(at.rung, at.side, at.column).assignmentPointer = index;
    }

    bool handled(const BlockCell& at) const { return m_handled.count({at.rung, at.side, at.column}) != 0; }
    void markHandled(const GroupMember& member) { m_handled.insert({member.rung, member.side, member.column}); }

    // Members of a common-point group all hold the same positive number, so there is no parent to
    // start from. The first member reached collects the whole group and marks it, which keeps the
    // later members from storing it again.
    void collectCommonPoints(const BlockCell& at, const LadIndexCell& cell) {
        if (!isSymbol(cell.symbolPointer) || cell.assignmentPointer <= 0 || handled(at)) return;
        if (GETLADSYMBOLCLASS(cell.symbolPointer) != kCommonPointClass) return;
        const std::vector<GroupMember> group = members(cell.assignmentPointer, kCommonPointClass, kAssignmentGroup);
        // One point alone joins nothing. Its stored pointer is already 0, so there is nothing to
        // undo.
        if (group.size() < 2) return;
        const int16_t index = nextIndex(m_data.commonPointRanges);
        std::vector<CommonPointShort> records;
        for (const GroupMember& member : group) {
            const CommonPoint point{relativeRung(member.rung), member.side, relativeColumn(member.column)};
            records.push_back(packed(shell::PackCommonPoint(point)));
            storedCell(member.rung, member.side, member.column).assignmentPointer = index;
            markHandled(member);
        }
        m_data.commonPointRanges.push_back(appendRange(m_data.commonPoints, records));
    }

    void collectSwitchGroup(const BlockCell& at, const LadIndexCell& cell) {
        if (!isSymbol(cell.symbolPointer) || cell.secondAssignmentPointer <= 0 || handled(at)) return;
        if (GETLADSYMBOLCLASSTYPE(cell.symbolPointer) != kSwitchClassType) return;
        const std::vector<GroupMember> group = members(cell.secondAssignmentPointer, kSwitchClassType, kSwitchGroup);
        if (group.size() < 2) {
            // cellRecord copied secondAssignmentPointer from the engine unchanged, unlike
            // assignmentPointer. A switch left without partners in the block must therefore be
            // cleared here, together with its fault code.
            LadIndexCellShort& stored = storedCell(at.rung, at.side, at.column);
            stored.secondAssignmentPointer = 0;
            stored.faultCode = 0;
            return;
        }
        const int16_t index = nextIndex(m_data.switchRanges);
        std::vector<LadSwitchGroup> records;
        for (const GroupMember& member : group) {
            // The class is looked up for each member, because a group is matched by class type and
            // its members may differ in class.
            const int32_t symbol = GETLADINDEXSYMBOLPTR(member.rung, member.side, member.column);
            records.push_back({GETLADSYMBOLCLASS(symbol), relativeRung(member.rung), member.side,
                               relativeColumn(member.column)});
            storedCell(member.rung, member.side, member.column).secondAssignmentPointer = index;
            markHandled(member);
        }
        m_data.switchRanges.push_back(appendRange(m_data.switchMembers, records));
    }

    // --- power points and transformers (0-based positions)

    std::pair<int16_t, int16_t> linesOf(int32_t rung, int32_t side, int32_t column) const {
        const LadIndexCell cell = cellAt(rung, side, column);
        return {narrow<int16_t>(cell.leftTopLine), narrow<int16_t>(cell.rightBottomLine)};
    }
    std::pair<int16_t, int16_t> stylesOf(int32_t rung, int32_t side, int32_t column) const {
        const LadIndexCell cell = cellAt(rung, side, column);
        return {cell.wireStyles[kLeftTopStyle], cell.wireStyles[kRightBottomStyle]};
    }

    void collectPowerPointSet(const BlockCell& at, const LadIndexCell& cell) {
        if (cell.symbolPointer != kCellPowerPoint) return;
        int32_t entry = 0, set = 0, terminal = 0;
        GETPOWERPOINTNUMBER(at.rung, at.side, at.column, &entry, &set, &terminal);
        // The walk can meet up to three points of one set; the insert succeeds for the first, so
        // the set is stored once.
        if (set <= 0 || !m_storedSets.insert(set).second) return;
        // Points are numbered through all sets in threes: set 2 covers points 4 to 6. The whole
        // set is stored, whichever of its points was met.
        for (int32_t n = (set - 1) * kPointsPerSet + 1; n <= set * kPointsPerSet; ++n) {
            PowerPoint point{};
            GETPOWERPOINTSTRUCTURE(n, &point);
            std::pair<int16_t, int16_t> lines{}, styles{};
            // Read while the position is still the engine's; the subtraction below makes it
            // relative. A point that is not placed has no cell to ask and gets zeros.
            if (point.placed != 0) {
                lines = linesOf(point.rung, point.side, point.column);
                styles = stylesOf(point.rung, point.side, point.column);
            }
            // These positions are 0-based: with firstRung 10, rung 12 becomes 2, where
            // relativeRung would give 3.
            point.rung -= area().firstRung;
            point.column -= area().firstColumn;
            m_data.powerPoints.push_back(packed(shell::PackPowerPoint(point)));
            m_data.powerPointLines.push_back({lines.first, lines.second});
            m_data.powerPointStyles.push_back({styles.first, styles.second});
        }
    }

    void collectTransformer(const BlockCell& at, const LadIndexCell& cell) {
        // Reacting to the middle cell alone makes a three-cell transformer appear once, and gives
        // a fixed point from which both neighbours are found.
        if (ISCELLPARTOFXFMR(cell.symbolPointer) != kTransformerMiddle) return;
        Xfmr transformer{};
        ACCESSXFMRSTRUCTURE(GETXFMRINDEXFROMLOCATION(at.rung, at.side, at.column), &transformer, 0);
        // The three cells run down side 1 or along side 0.
        const int32_t rungStep = at.side == shell::kRungSide ? 1 : 0;
        const int32_t columnStep = 1 - rungStep;
        TransformerRecord record{};
        // Steps back from the middle to the first cell. For a transformer running down, with its
        // middle on rung 12 and firstRung 10, this gives 12 - 1 - 10 = 1, while the column step is
        // 0.
        record.firstRung = narrow<int16_t>(at.rung - rungStep - area().firstRung);
        record.run = narrow<uint8_t>(1 - at.side);
        record.firstColumn = narrow<int16_t>(at.column - columnStep - area().firstColumn);
        record.type = narrow<uint8_t>(transformer.type);
        record.primaryWinding = narrow<uint8_t>(transformer.labelled);
        record.rotation = narrow<uint8_t>(transformer.rotated);
        record.enabled = narrow<uint8_t>(transformer.enabled);
        record.firstSecondary = narrow<uint8_t>(transformer.firstSecondary);
        for (size_t k = 0; k < std::size(record.terminalLabels); ++k) {
            std::memcpy(record.terminalLabels[k], transformer.terminalLabels[k], sizeof(record.terminalLabels[k]));
        }
        m_data.transformers.push_back(record);
        std::array<int16_t, kSecondaryColours> colours{};
        // The secondary points are consecutive power-point numbers starting at firstSecondary, and
        // their colours are stored in that order.
        for (int32_t k = 0; k < kSecondaryColours; ++k) {
            colours[static_cast<size_t>(k)] =
                narrow<int16_t>(GETPOWERPOINTCOLORINDEX(transformer.firstSecondary + k));
        }
        m_data.secondaryColours.push_back(colours);
        std::array<int16_t, kTransformerWireStyles> styles{};
        // k - 1 runs over -1, 0 and 1, that is the first, middle and last cell. Each fills two
        // neighbouring entries, so the last cell lands in 4 and 5.
        for (int32_t k = 0; k < 3; ++k) {
            const auto [leftTop, rightBottom] =
                stylesOf(at.rung + (k - 1) * rungStep, at.side, at.column + (k - 1) * columnStep);
            styles[static_cast<size_t>(2 * k)] = leftTop;
            styles[static_cast<size_t>(2 * k + 1)] = rightBottom;
        }
        m_data.transformerStyles.push_back(styles);
    }

    // --- drawing objects

    static bool selected(int32_t status) { return status == kSelected || status == kAlsoSelected; }

    // Invalid objects are removed before the count is taken, so the numbers used by both loops
    // refer to the table as it stands afterwards.
    void collectObjects() {
        REMOVEINVALIDDRAWINGOBJECTS();
        const int32_t count = GETUBDRAWINGOBJECTS(kObjectSet);
        bool anySelection = false;
        for (int32_t n = 1; n <= count; ++n) {
            const int32_t status = GETDRAWINGOBJECTSTATUS(kObjectSet, n);
            anySelection = anySelection || selected(status) || status == kGroupContainer;
        }
        if (!anySelection) return;
        m_data.objectTexts.assign(static_cast<size_t>(std::max(GETUBDRAWINGTEXT(kObjectSet), 0)) + 1, {});
        // Must precede the reading of the objects: their corner values are recomputed for the
        // full-size pane, and collectObject copies whatever values are current.
        SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(kFullSizePane);
        for (int32_t n = 1; n <= count; ++n) {
            if (selected(GETDRAWINGOBJECTSTATUS(kObjectSet, n))) collectObject(n);
        }
        // Back to the panes' own geometry, pane 0 last as the diagram keeps it.
        for (const int32_t pane : {1, 0}) SETALLDRAWINGOBJECTVALUESFROMGRIDREFERENCE(pane);
        if (m_data.objects.size() > 1) placeObjectsInArea();
    }

    void collectObject(int32_t n) {
        DrawingObject object{};
        GETDRAWINGOBJECTSTRUCTURE(kObjectSet, n, &object);
        GridReference reference{};
        GETDRAWINGOBJECTGRIDREFERENCESTRUCTURE(n, &reference);
        const int32_t text = object.values[kValueText];
        // A text number beyond the table is not followed. Texts of objects that are not selected
        // remain empty strings, which keeps the numbering intact.
        if (object.kind == kObjectTextBox && text > 0 && text < static_cast<int32_t>(m_data.objectTexts.size())) {
            m_data.objectTexts[static_cast<size_t>(text)] = drawingText(kObjectSet, text);
        }
        m_data.objects.push_back(packed(shell::PackDrawingObject(object)));
        m_data.references.push_back(reference);
    }

    // The objects' 100 % bounding box goes into pane 0's outline; without
    // cells their anchors become relative to their smallest column and rung.
    void placeObjectsInArea() {
        // The smallest and largest possible values are swapped in as starting points, so the first
        // object sets all four sides. Corners may come in either order: (30, 10) and (5, 40) give
        // the box 5, 10, 30, 40.
        std::array<int32_t, 4> box{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                                   std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
        for (size_t n = 1; n < m_data.objects.size(); ++n) {
            const int16_t* corner = m_data.objects[n].values;
            box = {std::min({box[0], int32_t{corner[0]}, int32_t{corner[2]}}),
                   std::min({box[1], int32_t{corner[1]}, int32_t{corner[3]}}),
                   std::max({box[2], int32_t{corner[0]}, int32_t{corner[2]}}),
                   std::max({box[3], int32_t{corner[1]}, int32_t{corner[3]}})};
        }
        // Changes the collector's own copy of the area; the program's highlight area is not
        // affected.
        std::copy(box.begin(), box.end(), m_data.area.outlineRects[0]);
        if (m_data.area.set == 0) makeReferencesRelative();
    }

    void makeReferencesRelative() {
        int32_t column = std::numeric_limits<int32_t>::max();
        int32_t rung = std::numeric_limits<int32_t>::max();
        // Starts at 1 because the zeros of element 0 would pull both minimums down to 0. The
        // minimums must be complete before the second loop subtracts: columns 7 and 9 become 0 and
        // 2.
        for (size_t n = 1; n < m_data.references.size(); ++n) {
            for (size_t point = 0; point < 2; ++point) {
                column = std::min(column, m_data.references[n].columns[point]);
                rung = std::min(rung, m_data.references[n].rungs[point]);
            }
        }
        for (size_t n = 1; n < m_data.references.size(); ++n) {
            for (size_t point = 0; point < 2; ++point) {
                m_data.references[n].columns[point] -= column;
                m_data.references[n].rungs[point] -= rung;
            }
        }
    }

    // --- multi-cell symbols

    void collectMultiCellSymbols() {
        for (int32_t n = 1; n <= GETUBMULTICELLSYMBOLS(); ++n) {
            MultiCellSymbol symbol{};
            GETMULTICELLSYMBOLSTRUCTURE(n, &symbol);
            // The highlight of the symbol's first cell decides for the whole symbol; its other
            // cells are not tested.
            if (GETLADINDEXHIGHLIGHT(symbol.firstRung, shell::kRungSide, symbol.firstColumn) == 0) continue;
            symbol.firstRung = relativeRung(symbol.firstRung);
            symbol.firstColumn = relativeColumn(symbol.firstColumn);
            for (MultiCellObjectRange& range : symbol.objectRanges) {
                // The symbol is a local copy, so its ranges can be pointed at the file's table.
                // Empty ranges are kept as they are.
                if (range.first > 0 && range.last >= range.first) range = appendMultiCellObjects(range);
            }
            m_data.multiCellSymbols.push_back(symbol);
        }
    }

    // Copies objects, infos and texts so that object n and info n stay a pair. With 4 objects
    // stored, a source range 11..13 becomes {4, 6}.
    MultiCellObjectRange appendMultiCellObjects(const MultiCellObjectRange& range) {
        const auto first = static_cast<int32_t>(m_data.multiCellObjects.size());
        for (int32_t n = range.first; n <= range.last; ++n) {
            DrawingObject object{};
            GETDRAWINGOBJECTSTRUCTURE(kMultiCellSet, n, &object);
            // A reference into the object, so the new text number is in place when the object is
            // packed below. These texts are renumbered compactly, unlike those of the ordinary
            // objects.
            int32_t& text = object.values[kValueText];
            if (object.kind == kObjectTextBox && text > 0) {
                m_data.multiCellTexts.push_back(drawingText(kMultiCellSet, text));
                text = static_cast<int32_t>(m_data.multiCellTexts.size()) - 1;
            }
            MultiCellSymbolObjectInfo info{};
            GETMULTICELLSYMBOLOBJECTINFOSTRUCTURE(n, &info);
            m_data.multiCellObjects.push_back(packed(shell::PackDrawingObject(object)));
            m_data.multiCellInfos.push_back(info);
        }
        return {first, static_cast<int32_t>(m_data.multiCellObjects.size()) - 1};
    }

    CopyData m_data;
    // Engine positions (rung, side, column) of cells whose group is already stored. The
    // common-point and switch passes both add to it and consult it.
    std::set<std::tuple<int32_t, int32_t, int32_t>> m_handled;
    std::set<int32_t> m_storedSets;
};

// --- the bytes

FixedPart fixedPart(const FileKindHeader& header, const CopyData& data) {
    FixedPart part{};
    part.header = header;
    std::memset(part.name, ' ', sizeof(part.name));
    part.cellsFlag = narrow<int16_t>(data.area.set);
    // Because of element 0, the upper bound is also the number of copied objects, and 0 says that
    // no object block follows.
    part.objectCount = upperBound(data.objects.size());
    SymbolSizeStructure sizes{};
    GETDLLSYMBOLSIZESTRUCTURE(&sizes, kFullSizePane);
    const SymbolSizeStructureShort stored = packed(shell::PackSymbolSize(sizes));
    part.horizontalLineLength = stored.horizontalLineLength;
    part.verticalLineLength = stored.verticalLineLength;
    return part;
}

// The order of these calls is the file layout and must change together with the reader. Cells and
// crossovers carry no count, as their sizes follow from the area record. The column tables take
// their row numbers from the powerPoints or transformers table written before them.
void putCellBlock(Bytes& out, const CopyData& data) {
    out.put(data.area);
    out.putAll(data.cells);
    out.putCounted(data.symbols);
    out.putCounted(data.drawRanges);
    out.putCounted(data.draws);
    out.putCountedTexts(data.cellTexts);
    out.putAll(data.crossovers);
    out.putCounted(data.assignments);
    out.putCounted(data.assignmentRanges);
    out.putCounted(data.commonPoints);
    out.putCounted(data.commonPointRanges);
    out.putCounted(data.switchMembers);
    out.putCounted(data.switchRanges);
    out.putCounted(data.powerPoints);
    out.putColumns(data.powerPointLines);
    out.putColumns(data.powerPointStyles);
    out.putCounted(data.transformers);
    out.putColumns(data.secondaryColours);
    out.putColumns(data.transformerStyles);
}

// The bounds stand together ahead of the tables, which is why putCounted is not used. One bound
// covers both objects and references, so the two must have equal length.
void putObjectBlock(Bytes& out, const CopyData& data) {
    out.put(upperBound(data.objects.size()));
    out.put(upperBound(data.objectTexts.size()));
    out.put(int16_t{0});
    out.putAll(data.objects);
    out.putAll(data.references);
    out.putTexts(data.objectTexts);
}

void putFontNames(Bytes& out) {
    const int32_t fonts = std::max(GETUBFONTTABLE(), 0);
    out.put(narrow<int16_t>(fonts));
    // Entry 0 is written as an empty text without asking the engine, so a table of 2 fonts yields
    // three texts and font numbers can be used as indexes.
    for (int32_t n = 0; n <= fonts; ++n) out.putText(n == 0 ? std::string() : fontName(n));
}

void putMultiCellBlock(Bytes& out, const CopyData& data) {
    // A true 32-bit count, not an upper bound, since this table has no element 0. Without symbols
    // the block consists of this 0 alone.
    out.put(narrow<int32_t>(static_cast<int64_t>(data.multiCellSymbols.size())));
    out.putAll(data.multiCellSymbols);
    if (data.multiCellSymbols.empty()) return;
    out.put(upperBound(data.multiCellObjects.size()));
    out.put(upperBound(data.multiCellTexts.size()));
    // With nothing but element 0, the tables are omitted altogether; the bound 0 written above
    // tells a reader so.
    if (data.multiCellObjects.size() > 1) {
        out.putAll(data.multiCellObjects);
        out.putAll(data.multiCellInfos);
    }
    if (data.multiCellTexts.size() > 1) out.putTexts(data.multiCellTexts);
}

// The conditions for the two optional blocks must agree with cellsFlag and objectCount in the
// fixed part, as those are what announces them.
std::string fileBytes(const FileKindHeader& header, const CopyData& data) {
    Bytes out;
    out.put(fixedPart(header, data));
    if (data.area.set != 0) putCellBlock(out, data);
    if (data.objects.size() > 1) putObjectBlock(out, data);
    putFontNames(out);
    putMultiCellBlock(out, data);
    return out.data();
}

// Replaces the file with the bytes; 0 or the error number.
int32_t replaceFile(const QString& path, const std::string& bytes) {
    namespace kernel = platform::kernel;
    kernel::ReplacingFile file(shell::localPath(path));
    if (const int32_t error = file.open()) return error;
    if (const int32_t error = kernel::writeFile(file.handle(), bytes.data(), static_cast<int64_t>(bytes.size()))) {
        return error;
    }
    return file.commit();
}

// Writes until it succeeds or the user cancels; false when cancelled.
bool writeWithRetry(const QString& path, const std::string& bytes) {
    while (replaceFile(path, bytes) != 0) {
        if (shell::AppMsgBox(kLockedMessage, MB_RETRYCANCEL | MB_ICONEXCLAMATION) != IDRETRY) return false;
    }
    return true;
}

}  // namespace copy_writer

// The search begins at 1, so 0 is free to mean not found and a match on the placeholder is
// impossible.
int32_t FindCopySymbol(std::span<const LadSymbolShort> symbols, const LadSymbolShort& symbol) {
    for (size_t n = 1; n < symbols.size(); ++n) {
        if (copy_writer::sameSymbol(symbols[n], symbol)) return static_cast<int32_t>(n);
    }
    return 0;
}

// Lists the matching cells in walk order and returns their number; earlier contents of members are
// dropped. Pass the number negated to find the children of an assignment. Cells outside the area
// are not considered.
int32_t CollectGroupMembers(const HighlightArea& area, int32_t pointer, int32_t symbolClass, int32_t mode,
                            std::vector<GroupMember>& members) {
    members.clear();
    WalkHighlightArea(area, BlockPlace::AsSelected, [&](const BlockCell& at) {
        if (copy_writer::memberFits(copy_writer::cellAt(at.rung, at.side, at.column), pointer, symbolClass, mode)) {
            members.push_back({at.rung, at.side, at.column});
        }
    });
    return static_cast<int32_t>(members.size());
}

int32_t CountGroupMembers(const HighlightArea& area, int32_t pointer, int32_t symbolClass, int32_t mode) {
    std::vector<GroupMember> members;
    return CollectGroupMembers(area, pointer, symbolClass, mode, members);
}

int32_t CopyAreaToFile(const QString& path, const FileKindHeader& header) {
    using namespace copy_writer;
    // Asked before anything is collected, because a set is stored whole and its points are placed
    // relative to the block.
    if (ISPOWERPOINTSETPARTIALLYHIGHLIGHTED() != 0) {
        shell::AppMsgBox(kPartialPowerPointSetMessage, MB_OK | MB_ICONEXCLAMATION);
        return kCopyRefusedPartialSet;
    }
    if (Program().views.MainView != 0) return kCopiedNothing;
    try {
        const CopyData data = Collector(Program().CurrentHighlightArea).collect();
        const bool cells = data.area.set != 0;
        const bool objects = data.objects.size() > 1;
        if (!cells && !objects) return kCopiedNothing;
        // All narrowing is finished once this returns, so an Overflow cannot leave a half-written
        // file behind.
        const std::string bytes = fileBytes(header, data);
        if (!writeWithRetry(path, bytes)) {
            // Cancelling resets the copy-data kind to 0, as the overflow branch below does, so
            // both failures leave the same state.
            SetCopyDataKind(0);
            return kCopyFileError;
        }
        // The two results are added, so a caller can tell cells, objects or both from the one
        // number.
        return (cells ? kCopiedCells : 0) + (objects ? kCopiedObjects : 0);
    } catch (const Overflow&) {
        shell::AppMsgBox(kUnknownErrorMessage, MB_OK | MB_ICONEXCLAMATION);
        SetCopyDataKind(0);
        return kCopyFileError;
    }
}

}  // namespace editing
