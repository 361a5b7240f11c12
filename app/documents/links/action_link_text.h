// The data text of a simulation action link: the marker, then groups of five
// numbers (class type, rung, column, side, action), all joined by commas.
#pragma once

#include "app/documents/links/marked_fields.h"
#include "tr10.h"

#include <QString>
#include <cstdint>

namespace documents {

// The actions of the link's data, group n in slot n (rung, side, column,
// class type, action), the count the number of groups; an empty record for
// data that is no valid link. Only the first ten groups fit the record's
// slots: of a longer link (never written by the program) those run.
PanelButtonStructure ParseActionLinkText(const QString& linkData);

// The five numbers of one group, the values EditActionLinkText reads and writes.
struct ActionLinkGroup {
    int32_t classType = 0;
    int32_t rung = 0;
    int32_t column = 0;
    int32_t position = 0;
    int32_t action = 0;
    friend bool operator==(const ActionLinkGroup&, const ActionLinkGroup&) = default;
};

// What EditActionLinkText does with the link's groups.
enum ActionLinkEditMode : int32_t {
    kCountGroups = 0,
    kReadGroup = 1,
    kReplaceGroup = 2,
    kAppendGroup = 3,
    kDeleteGroup = 4,
};

// Counts (the result), reads group n into values, replaces group n by
// values, appends values as a new group (the new count; 0 at ten groups) or
// deletes group n of the link's data; a rewritten text starts with the marker
// as kActionLinkMarker spells it and has no blanks. -1, the data unchanged,
// for data that is no valid link, a group out of range, or values a new group
// cannot have (class type, rung and column from 1, position 0 or 1, action
// from 0). Deleting the only group leaves the group 0,0,0,0,0.
int32_t EditActionLinkText(QString& linkData, int32_t mode, int32_t group, ActionLinkGroup& values);

} // namespace documents
