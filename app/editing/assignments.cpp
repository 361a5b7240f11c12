// Assignment ranges, switch groups and common points: the engine appends a
// child only to the last range, so a range that changes is taken out and
// made again at the end.

#include "app/editing/assignments.h"

#include "app/base/app_message_box.h"
#include "app/editing/edit_step.h"

#include <algorithm>
#include <cstdlib>

namespace editing {
namespace assigning {

// A full common-point or switch-group table.
constexpr int32_t kGroupTableLimit = 32669;
// A cell of this symbol class keeps its group number in the field where other cells keep a range
// pointer.
constexpr int32_t kCommonPointClass = 6;

void showLimit(const QString& message) {
    shell::AppMsgBox(message, platform::user::MB_ICONEXCLAMATION, shell::kDefaultMessageTitle);
}

void showAssignmentLimit() {
    showLimit("The maximum number of assignments has been reached. Additional assignments cannot be added.");
}

// Lowers every cell's range pointer above k by one, towards zero; the group
// numbers of common points are no range pointers and stay.
void renumberRangesAbove(int32_t k) {
    // Cells are counted from 1 in rungs and columns, and each position has the two sides 0 and 1.
    for (int32_t rung = 1; rung <= GETUBLADINDEX(1); ++rung) {
        for (int32_t side = 0; side <= 1; ++side) {
            for (int32_t column = 1; column <= GETUBLADINDEX(3); ++column) {
                const int32_t pointer = GETLADINDEXASSIGNMENTPTR(rung, side, column);
                // A parent holds its range as a positive number, a child as the negative of it.
                // With k = 3, a 5 becomes 4 and a -5 becomes -4, while 3 and -3 stay.
                if (std::abs(pointer) <= k) continue;
                const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
                // The class is looked up only for a positive symbol pointer; other cells are
                // renumbered without asking.
                if (symbol > 0 && GETLADSYMBOLCLASS(symbol) == kCommonPointClass) continue;
                SETLADINDEXASSIGNMENTPTR(rung, side, column, pointer > 0 ? pointer - 1 : pointer + 1);
            }
        }
    }
}

// Moves the records after `last` down by count and shrinks the table.
void closeRecordGap(int32_t last, int32_t count) {
    // Copying upwards reads each record before its slot is overwritten. With last = 5, count = 2
    // and upper = 8, records 6, 7 and 8 go to 4, 5 and 6, and the table ends at 6.
    const int32_t upper = GETUBLADASSIGNMENT();
    for (int32_t n = last + 1; n <= upper; ++n) {
        LadAssignment record{};
        GETLADASSIGNMENTSTRUCTURE(n, &record);
        SETLADASSIGNMENTSTRUCTURE(n - count, &record);
    }
    SIZELADASSIGNMENTARRAY(upper - count, 1);
}

// Range j takes the bounds of range j + 1, lowered by count, from k on; one range fewer.
void closeRangeGap(int32_t k, int32_t count) {
    // With k = 2 and count = 3, a range 3 at records 8 to 9 becomes range 2 at 5 to 6. When k is
    // the last range the loop does nothing and only the table shrinks.
    const int32_t ranges = GETUBLADASSIGNMENTPTRS();
    for (int32_t j = k; j < ranges; ++j) {
        SETLADASSIGNMENTPTRSSTART(j, GETLADASSIGNMENTPTRSSTART(j + 1) - count);
        SETLADASSIGNMENTPTRSEND(j, GETLADASSIGNMENTPTRSEND(j + 1) - count);
    }
    SIZELADASSIGNMENTPTRSARRAY(ranges - 1, 1);
}

}  // namespace assigning

void CreateAssignments(int32_t rung, int32_t side, int32_t column, const std::vector<LadAssignment>& records) {
    if (records.empty()) return;
    if (CREATEFIRSTASSIGNMENT(rung, side, column, &records.front()) == -1) {
        assigning::showAssignmentLimit();
        return;
    }
    // The append names no range, so no other range may be started between the first record and the
    // last one.
    for (size_t n = 1; n < records.size(); ++n) {
        if (APPENDASSIGNMENT(&records[n]) == -1) {
            assigning::showAssignmentLimit();
            return;
        }
    }
}

int32_t AddCommonPointMember(int32_t rung, int32_t side, int32_t column, int32_t group) {
    // A negative upper bound counts as an empty table, so the first member is written at index 1.
    const int32_t n = std::max(GETUBCOMMONPOINTS(), 0);
    if (n >= assigning::kGroupTableLimit) {
        assigning::showLimit(
            "The maximum number of grouped common points has been reached. Additional common points cannot "
            "be added without first deleting some of the existing grouped common points.");
        return -1;
    }
    SIZECOMMONPOINTARRAY(n + 1, 1);
    const CommonPoint member{rung, side, column};
    SETCOMMONPOINTSTRUCTURE(n + 1, &member);
    // The group number is stored positive, like a parent's range, so only the symbol's class tells
    // the two apart.
    SETLADINDEXASSIGNMENTPTR(rung, side, column, group);
    return 0;
}

int32_t AddSwitchGroupMember(int32_t rung, int32_t side, int32_t column, int32_t symbolClass, int32_t group) {
    const int32_t n = std::max(GETUBSWITCHGROUP(), 0);
    if (n >= assigning::kGroupTableLimit) {
        assigning::showLimit(
            "The maximum number of grouped switches has been reached. Additional switches cannot be added "
            "without first deleting some of the existing grouped switches.");
        return -1;
    }
    SIZELADSWITCHGROUPARRAY(n + 1, 1);
    const LadSwitchGroup member{symbolClass, rung, side, column};
    SETLADSWITCHGROUPSTRUCTURE(n + 1, &member);
    // Switch groups have a pointer of their own, so joining one leaves the cell's assignment
    // pointer alone.
    SETLADINDEXASSIGNMENT2PTR(rung, side, column, group);
    return 0;
}

std::vector<LadAssignment> DetachAssignmentGroup(int32_t rung, int32_t side, int32_t column) {
    const int32_t k = GETLADINDEXASSIGNMENTPTR(rung, side, column);
    // Only a parent passes: a child's negative pointer, a zero or a number beyond the table gives
    // an empty result and changes nothing.
    if (k <= 0 || k > GETUBLADASSIGNMENTPTRS()) return {};
    const int32_t first = GETLADASSIGNMENTPTRSSTART(k);
    const int32_t last = GETLADASSIGNMENTPTRSEND(k);
    if (first < 1 || last < first || last > GETUBLADASSIGNMENT()) return {};
    std::vector<LadAssignment> records;
    for (int32_t n = first; n <= last; ++n) {
        LadAssignment& record = records.emplace_back();
        GETLADASSIGNMENTSTRUCTURE(n, &record);
        // The children are cleared here because number k is about to pass to the next range, and
        // an old -k would tie them to it.
        SETLADINDEXASSIGNMENTPTR(record.rung, record.side, record.column, 0);
    }
    const auto count = static_cast<int32_t>(records.size());
    assigning::closeRecordGap(last, count);
    assigning::closeRangeGap(k, count);
    SETLADINDEXASSIGNMENTPTR(rung, side, column, 0);
    // This follows the table change, so that each remaining pointer again names the range it named
    // before.
    assigning::renumberRangesAbove(k);
    const int32_t highlighted = GETGLBHIGHLIGHTGROUPPTR(0);
    if (highlighted > k) SETGLBHIGHLIGHTGROUPPTR(0, highlighted - 1);
    return records;
}

void RemoveFromAssignment(int32_t rung, int32_t side, int32_t column) {
    LadIndexCell child{};
    GETLADINDEX(rung, side, column, &child);
    if (child.assignmentPointer >= 0) return;
    const int32_t k = -child.assignmentPointer;
    // Part of its caller's edit, which decides about undo.
    EditStep::UndoUntouched().Changed();
    // The parent must be looked up while range k still exists; detaching gives its number away.
    int32_t parent[3] = {};
    if (GETPARENTPOSITIONFROMPTR(k, 0, parent) == 1) {
        std::vector<LadAssignment> records = DetachAssignmentGroup(parent[0], parent[1], parent[2]);
        std::erase_if(records, [&](const LadAssignment& record) {
            return record.rung == rung && record.side == side && record.column == column;
        });
        // If the child was the only record, the list is now empty, no range is made and the parent
        // keeps its zero pointer.
        CreateAssignments(parent[0], parent[1], parent[2], records);
    }
    // This copy was read before the range was detached and still holds the old negative pointer.
    // Writing it back without the zero would link the cell to a range again.
    child.assignmentPointer = 0;
    child.property1 = 0;
    child.property2 = 0;
    child.faultCode = 0;
    SETLADINDEX(rung, side, column, &child);
}

}  // namespace editing
