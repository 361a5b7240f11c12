// The assignment window's store. The engine appends a child only to the last
// parent and renumbers parents and groups as they change, so every cell is
// read again after a call that may change its pointers, before it is used or
// stored: a stale record would undo the engine's change.

#include "app/simulation/assignment_procedure.h"

#include "app/base/app_message_box.h"
#include "app/editing/assignments.h"
#include "app/editing/edit_step.h"
#include "platform/user/message_box.h"
#include "tr10.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <string>

namespace simulation {
namespace assignment_storing {

using editing::EditStep;

constexpr int32_t kContactLimitOption = 0;

LadIndexCell cellAt(const CellPosition& at) {
    LadIndexCell cell{};
    GETLADINDEX(at[0], at[1], at[2], &cell);
    return cell;
}

CellPosition positionOf(const AssignmentChild& child) { return {child.rung, child.side, child.column}; }

void showRefusal(const QString& message) {
    shell::AppMsgBox(message, platform::user::MB_OK | platform::user::MB_ICONASTERISK);
}

void showTableFull() {
    showRefusal("The maximum number of assignments has been reached. This assignment cannot be added.");
}

// What joining a common-point group or a switch group calls.
struct GroupKind {
    int32_t (*groupOf)(int32_t rung, int32_t side, int32_t column);
    void (*removeMember)(int32_t rung, int32_t side, int32_t column);
    int32_t (*nextGroup)();
    int32_t (*addMember)(const CellPosition& at, int32_t symbolClass, int32_t group);
    void (*sort)();
    // A common point already in its parent's group stays as it is; a switch
    // is taken out and added again.
    bool keepsSameGroup;
};

const GroupKind kCommonPoints{
    GETLADINDEXASSIGNMENTPTR,
    DELETECOMMONPOINTGROUPMEMBER,
    GETCOMMONPOINTNEXTGROUPNUMBER,
    [](const CellPosition& at, int32_t, int32_t group) {
        return editing::AddCommonPointMember(at[0], at[1], at[2], group);
    },
    SORTCOMMONPOINTS,
    true,
};

const GroupKind kSwitchGroups{
    GETLADINDEXASSIGNMENT2PTR,
    DELETESWITCHGROUPMEMBER,
    GETSWITCHGROUPNEXTGROUPNUMBER,
    [](const CellPosition& at, int32_t symbolClass, int32_t group) {
        return editing::AddSwitchGroupMember(at[0], at[1], at[2], symbolClass, group);
    },
    SORTSWITCHGROUP,
    false,
};

int32_t groupAt(const GroupKind& kind, const CellPosition& at) { return kind.groupOf(at[0], at[1], at[2]); }

// The child joins the parent's group, or a new group with the parent when the
// parent has none. False when it stopped: nothing to do, or a full table.
bool joinGroup(const GroupKind& kind, const AssignmentChild& child, const CellPosition& parent, EditStep& step) {
    const CellPosition member = positionOf(child);
    const int32_t childGroup = groupAt(kind, member);
    if (kind.keepsSameGroup && childGroup > 0 && childGroup == groupAt(kind, parent)) return false;
    if (childGroup > 0) {
        kind.removeMember(member[0], member[1], member[2]);
        step.Changed();
    }
    int32_t group = groupAt(kind, parent);
    if (group <= 0) {
        group = kind.nextGroup();
        if (kind.addMember(parent, child.symbolClass, group) != 0) return false;
        step.Changed();
    }
    if (kind.addMember(member, child.symbolClass, group) != 0) return false;
    step.Changed();
    kind.sort();
    return true;
}

// The member of the reacting switch's group that is some parent's child
// (the switch itself or another); none for a switch outside any group.
std::optional<CellPosition> assignedGroupMember(const AssignmentChild& child) {
    if (!child.isReactingSwitch()) return std::nullopt;
    const int32_t group = GETLADINDEXASSIGNMENT2PTR(child.rung, child.side, child.column);
    const int32_t member = group > 0 ? ISANYMEMBEROFSWITCHGROUPASSIGNED(group) : 0;
    if (member <= 0) return std::nullopt;
    LadSwitchGroup record{};
    GETLADSWITCHGROUPSTRUCTURE(member, &record);
    return CellPosition{record.rung, record.side, record.column};
}

int32_t contactLimit(const LadIndexCell& parent) {
    if (parent.symbolPointer <= 0) return 0;
    LadSymbol symbol{};
    GETLADSYMBOLSTRUCTURE(parent.symbolPointer, &symbol);
    return symbol.propertyWords[kContactLimitOption];
}

// The parent's children once the old assignments that storing removes are
// gone: the child's own and that of its switch group's assigned member.
int32_t childrenAfterRemovals(const AssignmentChild& child, const CellPosition& parent) {
    const int32_t number = cellAt(parent).assignmentPointer;
    int32_t children = GETTOTALASSIGNMENTS(parent[0], parent[1], parent[2]);
    if (number <= 0) return children;
    const std::optional<CellPosition> member = assignedGroupMember(child);
    if (member && *member != positionOf(child) && cellAt(*member).assignmentPointer == -number) --children;
    if (cellAt(positionOf(child)).assignmentPointer == -number) --children;
    return children;
}

// True, after the message, when the parent may take no further contact.
bool refusedByContactLimit(const AssignmentChild& child, const CellPosition& parent) {
    const int32_t limit = contactLimit(cellAt(parent));
    if (limit <= 0 || childrenAfterRemovals(child, parent) < limit) return false;
    showRefusal(QStringLiteral("This item has reached it's maximum of %1 contact(s). Additional contacts may not be "
                               "added.")
                    .arg(limit));
    return true;
}

// A switch group carries at most one reaction assignment, and a child at most one parent.
void removeOldAssignments(const AssignmentChild& child, EditStep& step) {
    if (const std::optional<CellPosition> member = assignedGroupMember(child)) {
        editing::RemoveFromAssignment((*member)[0], (*member)[1], (*member)[2]);
        step.Changed();
    }
    if (cellAt(positionOf(child)).assignmentPointer < 0) {
        editing::RemoveFromAssignment(child.rung, child.side, child.column);
        step.Changed();
    }
}

// The parent with children becomes the last parent, which the engine appends to.
bool moveToEnd(const CellPosition& parent, EditStep& step) {
    if (cellAt(parent).assignmentPointer >= GETUBLADASSIGNMENTPTRS()) return true;
    editing::CreateAssignments(parent[0], parent[1], parent[2],
                               editing::DetachAssignmentGroup(parent[0], parent[1], parent[2]));
    step.Changed();
    // A full table stopped the move with its message.
    const int32_t moved = cellAt(parent).assignmentPointer;
    return moved > 0 && moved == GETUBLADASSIGNMENTPTRS();
}

// The child becomes the parent's newest child. False when refused.
bool addChild(const LadAssignment& record, const CellPosition& parent, EditStep& step) {
    int32_t result = 0;
    if (GETTOTALASSIGNMENTS(parent[0], parent[1], parent[2]) > 0) {
        if (!moveToEnd(parent, step)) return false;
        result = APPENDASSIGNMENT(&record);
    } else {
        result = CREATEFIRSTASSIGNMENT(parent[0], parent[1], parent[2], &record);
    }
    if (result == -1) {
        showTableFull();
        return false;
    }
    step.Changed();
    SORTASSIGNMENTS(cellAt(parent).assignmentPointer);
    return true;
}

// Description entry n as stored (Windows-1252, line breaks kept); "" for none.
std::string descriptionBytes(int32_t index) {
    if (index <= 0) return {};
    std::string text(static_cast<size_t>(std::max(GETDESCRIPTIONTEXTLENGTH(index), 0)), ' ');
    GETDESCRIPTIONTEXT(index, text.data());
    return text;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \r\n") == std::string::npos; }

// A contact without a description of its own (one with a description box)
// gets a new entry holding its parent's text, not a shared one.
void copyParentDescription(LadIndexCell& cell, const LadIndexCell& parent) {
    if (cell.descriptionText < 0 || !blank(descriptionBytes(cell.descriptionText))) return;
    const std::string text = descriptionBytes(parent.descriptionText);
    if (!blank(text)) cell.descriptionText = EDITELEMENTINDESCRIPTIONTEXTARRAY(0, text.c_str());
}

// The child becomes a child of the parent. False when it was refused.
bool assign(const AssignmentChild& child, const ChosenParent& parent, const ReactionDelays& delays, EditStep& step) {
    if (refusedByContactLimit(child, parent.cell)) return false;
    removeOldAssignments(child, step);
    LadAssignment record{};
    record.rung = child.rung;
    record.side = child.side;
    record.column = child.column;
    record.symbolClass = child.symbolClass;
    record.key = parent.option;
    if (!addChild(record, parent.cell, step)) return false;
    LadIndexCell cell = cellAt(positionOf(child));
    if (child.isReactingSwitch()) {
        cell.property1 = delays.activation;
        cell.property2 = StoredDeactivationDelay(delays);
    } else if (child.classType == kContactClassType) {
        copyParentDescription(cell, cellAt(parent.cell));
    }
    SETLADINDEX(child.rung, child.side, child.column, &cell);
    return true;
}

bool store(const AssignmentChild& child, const ChosenParent& parent, const ReactionDelays& delays, EditStep& step) {
    if (child.isCommonPoint()) return joinGroup(kCommonPoints, child, parent.cell, step);
    if (child.isSwitchGrouping()) return joinGroup(kSwitchGroups, child, parent.cell, step);
    return assign(child, parent, delays, step);
}

} // namespace assignment_storing

void AssignmentProcedure(const AssignmentChild& child, const ChosenParent& parent, const ReactionDelays& delays) {
    using namespace assignment_storing;
    EditStep step;
    if (!store(child, parent, delays, step)) return;
    // The next redraw marks the relation.
    SETGLBHIGHLIGHTGROUPPTR(0, cellAt(parent.cell).assignmentPointer);
    SETGLBHIGHLIGHTGROUPTYPES(0, child.symbolClass == kCommonPointClass ? 2 : 1);
}

} // namespace simulation
