// The assignment window's rows read from the diagram's cells.

#include "app/simulation/assignment_rows.h"

#include "app/simulation/cell_description.h"
#include "platform/text/cp1252.h"
#include "tr10.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace simulation {
namespace assignment_rows {

// Parents whose contacts are delayed: interval, recycling and latching relays.
constexpr std::array<int32_t, 4> kDelayedParentClasses = {10, 11, 13, 15};

// Scans the used part of the diagram and builds one row for a cell whose class is on the list, or
// two for a motor. ListAssignmentRows picks the cells, appendRows reads the columns of one cell,
// and fillType decides between a group and a class name and marks the current relation.
// CurrentRelationRow searches the finished rows afterwards, so it needs rows built for the same
// child. It depends on the sign of the assignment pointers, whereas fillType compares only their
// magnitudes.
QString className(int32_t symbolClass) {
    ClassStructure record{};
    GETCLASSSTRUCTURE(symbolClass, &record);
    // The view spans the whole fixed array, so a name that fills it without a terminator is still
    // read within bounds; otherwise the text is cut at the first null.
    const std::string_view name(record.name, sizeof record.name);
    return platform::text::fromCp1252(name.substr(0, name.find('\0'))).trimmed();
}

void fillGroup(AssignmentRow& row, int32_t group, int32_t childGroup) {
    row.group = group;
    row.type = group != 0 ? QString::number(group) : QStringLiteral("<Not Assigned>");
    // The test against 0 keeps two ungrouped cells from counting as members of the same group.
    row.current = group != 0 && group == childGroup;
}

// The Type column and the group of a cell of the class type.
void fillType(AssignmentRow& row, const AssignmentChild& child, int32_t classType) {
    const auto& [rung, side, column] = row.cell;
    const int32_t childPointer = GETLADINDEXASSIGNMENTPTR(child.rung, child.side, child.column);
    if (classType == kCommonPointClassType) {
        // Signs are dropped on both sides, so pointers 3 and -3 both belong to group 3.
        fillGroup(row, std::abs(row.pointer), std::abs(childPointer));
    } else if (classType == kSwitchClassType && child.isSwitchGrouping()) {
        fillGroup(row, GETLADINDEXASSIGNMENT2PTR(rung, side, column),
                  GETLADINDEXASSIGNMENT2PTR(child.rung, child.side, child.column));
    } else {
        row.type = className(row.parentClass);
        row.current = childPointer != 0 && std::abs(row.pointer) == std::abs(childPointer);
    }
}

void appendRows(std::vector<AssignmentRow>& rows, const AssignmentChild& child, const CellPosition& cell,
                int32_t symbol) {
    const auto& [rung, side, column] = cell;
    AssignmentRow row;
    row.cell = cell;
    row.parentClass = GETLADSYMBOLCLASS(symbol);
    row.pointer = GETLADINDEXASSIGNMENTPTR(rung, side, column);
    const int32_t classType = GETLADSYMBOLCLASSTYPE(symbol);
    fillType(row, child, classType);
    row.description = OneLineDescription(rung, side, column);
    if (row.description.isEmpty()) row.description = QStringLiteral("No Description");
    // The text puts the column before the side, unlike the cell's own order: cell {4, 1, 7} shows
    // as "4,7,Horizontal".
    row.position = QStringLiteral("%1,%2,%3").arg(rung).arg(column).arg(side == 1 ? "Horizontal" : "Vertical");
    if (classType != kMotorClassType) {
        const auto& delayed = kDelayedParentClasses;
        // A parent of class 11 gives option 1, one of class 12 gives option 0.
        row.option = std::find(delayed.begin(), delayed.end(), row.parentClass) != delayed.end() ? 1 : 0;
        rows.push_back(row);
        return;
    }
    row.motor = true;
    row.descriptionTail = kNormalRunTail;
    rows.push_back(row);
    // The first row is already copied into the list, so these changes shape only the second one,
    // which keeps the same cell, class, pointer and description.
    row.option = 1;
    row.type.clear();
    row.current = false;
    row.position.clear();
    row.descriptionTail = kOverloadedTail;
    rows.push_back(row);
}

bool isChild(const AssignmentChild& child, int32_t rung, int32_t side, int32_t column) {
    return rung == child.rung && side == child.side && column == child.column;
}

} // namespace assignment_rows

bool ClassListHolds(const QString& classList, int32_t symbolClass) {
    // Class 7 becomes "07" and is compared with whole tokens, so class 6 is not found in "61".
    // Tokens are not trimmed, so a blank after a comma would prevent a match.
    const QString token = QString::number(symbolClass).rightJustified(2, QLatin1Char('0'));
    return classList.split(QLatin1Char(',')).contains(token);
}

std::vector<AssignmentRow> ListAssignmentRows(const AssignmentChild& child, const QString& classList) {
    std::vector<AssignmentRow> rows;
    // Rungs and columns are scanned from 1 at the lowest, even when the engine reports a smaller
    // start; an end below the start gives an empty list.
    const int32_t firstRung = std::max(GETRUNGUSAGESTART(0, 0), 1);
    const int32_t firstColumn = std::max(GETRUNGUSAGESTART(0, 1), 1);
    for (int32_t rung = firstRung; rung <= GETRUNGUSAGEEND(0, 0); ++rung) {
        for (int32_t column = firstColumn; column <= GETRUNGUSAGEEND(0, 1); ++column) {
            for (int32_t side = 0; side <= 1; ++side) {
                if (assignment_rows::isChild(child, rung, side, column)) continue;
                const int32_t symbol = GETLADINDEXSYMBOLPTR(rung, side, column);
                // The symbol test comes first so that an empty cell is never asked for its class.
                if (symbol <= 0 || !ClassListHolds(classList, GETLADSYMBOLCLASS(symbol))) continue;
                assignment_rows::appendRows(rows, child, {rung, side, column}, symbol);
            }
        }
    }
    return rows;
}

int32_t CurrentRelationRow(const std::vector<AssignmentRow>& rows, const AssignmentChild& child,
                           const ChildRelation& relation) {
    const int32_t childPointer = GETLADINDEXASSIGNMENTPTR(child.rung, child.side, child.column);
    const auto current = [&](const AssignmentRow& row) {
        // Both rows of a motor hold the same cell, so the mode decides between them. An empty
        // parent equals no cell and matches neither.
        if (row.motor) return relation.parent == row.cell && row.option == relation.mode;
        if (child.symbolClass == kCommonPointClass) return childPointer > 0 && row.group == childPointer;
        // A child points to its parent with the negated pointer: -12 finds the row whose pointer
        // is 12, and 0 finds none.
        return childPointer < 0 && row.pointer == -childPointer;
    };
    const auto found = std::find_if(rows.begin(), rows.end(), current);
    return found == rows.end() ? -1 : static_cast<int32_t>(found - rows.begin());
}

} // namespace simulation
