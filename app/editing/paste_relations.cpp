// A pasted block's relations: each range of the file's records is appended
// behind the diagram's table and its cells pointed at the new range.

#include "app/editing/paste_relations.h"

#include "app/base/record_packers.h"

#include <algorithm>
#include <utility>

namespace editing::paste {

namespace {

// Rebuilds the links between pasted cells in three passes over the block: assignments, common
// points, then switch groups. Each pass reads the pointers from the file's cells, copies the range
// of records they name behind the diagram's table, shifts every record to the block's new place
// and writes the new range number into the cells concerned. The file's own range numbers are used
// only for looking records up and never reach the diagram. The last two passes share a set of
// handled slots, so a group named by several of its cells is made once.
constexpr int32_t kCommonPointClass = 6;
constexpr int32_t kSwitchClassType = 2;

// Ranges are inclusive and start at 1: 4..4 is one record and 4..3 none. Without the test on
// first, a blank 0..0 range would append the unused record 0.
bool hasRecords(const RangePair& range) { return range.first > 0 && range.last >= range.first; }

// A new range of the records appended behind the table's last.
template <class Record, class Store>
std::pair<int32_t, int32_t> appendRecords(int32_t upperBound, void (*size)(int32_t, int32_t), const RangePair& range,
                                          const std::vector<Record>& records, Store store) {
    // Numbering continues after the table's last entry. With an upper bound of 10 and the file
    // range 4..6, the new range is 11..13 and file record 5 is stored at 12.
    const int32_t first = std::max(upperBound, 0) + 1;
    const int32_t last = first + range.last - range.first;
    // The table must be grown before the loop, as store writes straight to the new numbers.
    size(last, 1);
    for (int32_t n = range.first; n <= range.last; ++n) store(first + n - range.first, records[static_cast<size_t>(n)]);
    return {first, last};
}

} // namespace

void RelationPaster::paste() {
    forEachPlace(m_block, [this](const Place& at) { pasteAssignments(at); });
    forEachPlace(m_block, [this](const Place& at) { pasteCommonPoints(at); });
    forEachPlace(m_block, [this](const Place& at) { pasteSwitchGroup(at); });
}

const LadSymbolShort* RelationPaster::fileSymbol(const LadIndexCellShort& cell) const {
    return cell.symbolPointer > 0 ? &m_c.cells.symbols[static_cast<size_t>(cell.symbolPointer)] : nullptr;
}

// Gives -1 for a cell without a symbol, so that it matches no class.
int32_t RelationPaster::classOf(const LadIndexCellShort& cell) const {
    const LadSymbolShort* symbol = fileSymbol(cell);
    return symbol != nullptr ? symbol->symbolClass : -1;
}

void RelationPaster::moveToBlock(int32_t& rung, int32_t& column) const {
    // File positions count from 1 here, hence the -1: with the block's first rung at 5, file rung
    // 1 becomes 5 and rung 3 becomes 7.
    rung += m_block.area.firstRung - 1;
    column += m_block.area.firstColumn - 1;
}

void RelationPaster::pasteAssignments(const Place& at) {
    const LadIndexCellShort& cell = m_cells[at.slot];
    // The assignmentPointer field has two meanings. For the common point class it numbers a common
    // point range, which pasteCommonPoints handles; for other classes it numbers an assignment
    // range. Cells with a pointer of 0 or below start no range of their own.
    if (cell.symbolPointer <= 0 || cell.assignmentPointer <= 0 || classOf(cell) == kCommonPointClass) return;
    const RangePair& range = m_c.cells.assignmentRanges[static_cast<size_t>(cell.assignmentPointer)];
    if (!hasRecords(range)) return;
    const int32_t index = std::max(GETUBLADASSIGNMENTPTRS(), 0) + 1;
    SIZELADASSIGNMENTPTRSARRAY(index, 1);
    const auto [first, last] = appendRecords(GETUBLADASSIGNMENT(), SIZELADASSIGNMENTARRAY, range, m_c.cells.assignments,
                                             [this, index](int32_t n, const LadAssignmentShort& child) {
                                                 LadAssignment moved = shell::UnpackAssignment(child);
                                                 moveToBlock(moved.rung, moved.column);
                                                 SETLADASSIGNMENTSTRUCTURE(n, &moved);
                                                 // Children carry the range number negated and the
                                                 // parent carries it positive, which tells the two
                                                 // ends of an assignment apart.
                                                 SETLADINDEXASSIGNMENTPTR(moved.rung, moved.side, moved.column, -index);
                                             });
    SETLADASSIGNMENTPTRSSTART(index, first);
    SETLADASSIGNMENTPTRSEND(index, last);
    SETLADINDEXASSIGNMENTPTR(at.rung, at.side, at.column, index);
}

void RelationPaster::pasteCommonPoints(const Place& at) {
    const LadIndexCellShort& cell = m_cells[at.slot];
    if (cell.symbolPointer <= 0 || cell.assignmentPointer <= 0 || classOf(cell) != kCommonPointClass) return;
    // A cell already reached as a member of an earlier group has its new pointer, so making the
    // range again would duplicate the group.
    if (!m_handled.insert(at.slot).second) return;
    const RangePair& range = m_c.cells.commonPointRanges[static_cast<size_t>(cell.assignmentPointer)];
    if (!hasRecords(range)) return;
    const int32_t index = std::max(GETUBCOMMONPOINTPTR(), 0) + 1;
    SIZECOMMONPOINTPTRARRAY(index, 1);
    const auto [first, last] = appendRecords(GETUBCOMMONPOINTS(), SIZECOMMONPOINTARRAY, range, m_c.cells.commonPoints,
                                             [this, index](int32_t n, const CommonPointShort& member) {
                                                 CommonPoint moved = shell::UnpackCommonPoint(member);
                                                 // The slot must be taken before moveToBlock, because
                                                 // slots are counted in file positions and the move
                                                 // turns the record into diagram positions.
                                                 m_handled.insert(m_c.cells.slot(moved.column, moved.side, moved.rung));
                                                 moveToBlock(moved.rung, moved.column);
                                                 SETCOMMONPOINTSTRUCTURE(n, &moved);
                                                 SETLADINDEXASSIGNMENTPTR(moved.rung, moved.side, moved.column, index);
                                             });
    SETCOMMONPOINTPTRSTART(index, first);
    SETCOMMONPOINTPTREND(index, last);
    SETLADINDEXASSIGNMENTPTR(at.rung, at.side, at.column, index);
}

void RelationPaster::pasteSwitchGroup(const Place& at) {
    const LadIndexCellShort& cell = m_cells[at.slot];
    const LadSymbolShort* symbol = fileSymbol(cell);
    if (symbol == nullptr || symbol->classType != kSwitchClassType || cell.secondAssignmentPointer <= 0) return;
    if (!m_handled.insert(at.slot).second) return;
    const RangePair& range = m_c.cells.switchRanges[static_cast<size_t>(cell.secondAssignmentPointer)];
    if (!hasRecords(range)) return;
    const int32_t group = GETSWITCHGROUPNEXTGROUPNUMBER();
    // The next group number may lie inside the table, so the larger value is taken to keep it from
    // shrinking. With an upper bound of 12, group 7 leaves it at 12 and group 13 raises it to 13.
    SIZELADSWITCHGROUPPTRSARRAY(std::max(GETUBSWITCHGROUPPTRS(), group), 1);
    const auto [first, last] = appendRecords(GETUBSWITCHGROUP(), SIZELADSWITCHGROUPARRAY, range, m_c.cells.switchMembers,
                                             [this, group](int32_t n, LadSwitchGroup member) {
                                                 m_handled.insert(m_c.cells.slot(member.column, member.side, member.rung));
                                                 moveToBlock(member.rung, member.column);
                                                 SETLADSWITCHGROUPSTRUCTURE(n, &member);
                                                 // Switch groups use the cell's second pointer, which
                                                 // leaves the assignment pointer set by the earlier
                                                 // passes untouched.
                                                 SETLADINDEXASSIGNMENT2PTR(member.rung, member.side, member.column, group);
                                             });
    SETLADSWITCHGROUPPTRSTART(group, first);
    SETLADSWITCHGROUPPTREND(group, last);
    SETLADINDEXASSIGNMENT2PTR(at.rung, at.side, at.column, group);
}

} // namespace editing::paste
