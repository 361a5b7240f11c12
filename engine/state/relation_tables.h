// The relation tables in the engine state: symbol draw commands, common
// points, switch groups and assignments, each with its table of ranges.
#pragma once

#include "tr10/records.h"
#include "tr10/stored_records.h"

#include <vector>

namespace tr10::state {

// Every table starts as 0..0; record 0 holds no record.
struct RelationTables {
    std::vector<SymbolDrawShort> draws = std::vector<SymbolDrawShort>(1);
    std::vector<LadDrawPtrs> drawPtrs = std::vector<LadDrawPtrs>(1);
    std::vector<CommonPointShort> commonPoints = std::vector<CommonPointShort>(1);
    std::vector<CommonPointPtrs> commonPointPtrs = std::vector<CommonPointPtrs>(1);
    std::vector<LadSwitchGroup> switchGroups = std::vector<LadSwitchGroup>(1);
    std::vector<LadSwitchGroupPtrs> switchGroupPtrs = std::vector<LadSwitchGroupPtrs>(1);
    std::vector<LadAssignmentShort> assignments = std::vector<LadAssignmentShort>(1);
    std::vector<LadAssignmentPtrs> assignmentPtrs = std::vector<LadAssignmentPtrs>(1);
};

RelationTables& relations();

} // namespace tr10::state
