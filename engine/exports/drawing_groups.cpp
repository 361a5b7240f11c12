// Exports: the group container, group numbers of drawing objects and cells,
// and the z-order of the drawing layer.

#include "tr10/drawing_groups.h"

#include "engine/model/cell_groups.h"
#include "engine/model/drawing_groups.h"
#include "engine/model/drawing_order.h"

#include <algorithm>

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace drawing_groups_exports {

// Passes group and z-order requests to the model, which holds the groups; nothing is stored here.
// The work done here is small: integer flags become booleans, booleans become 1 or 0, and paired
// exports pick their variant of one model function with a fixed flag. Drawing objects and cells
// have separate calls for highlighting, resetting and checking a group number. Swapping two
// objects is the one call that chooses between two sources for its table.
TR10_API int32_t CREATEDOGROUPCONTAINER(int32_t pane) {
    tr10::model::createGroupContainer(pane);
    // The result is 0 whatever happens, so it tells the caller nothing about the container.
    return 0;
}

TR10_API void DELETEDOGROUPCONTAINER(void) { tr10::model::deleteGroupContainer(); }

TR10_API int32_t HIGHLIGHTGROUPEDOBJECTS(int32_t group) { return tr10::model::highlightGroupedObjects(group); }

TR10_API void RESETHIGHLIGHTGROUPEDOBJECTS(int32_t group) { tr10::model::resetHighlightGroupedObjects(group); }

TR10_API int32_t ISAVALIDDRAWINGOBJECTGROUPNUMBER(int32_t group) { return tr10::model::isObjectGroup(group) ? 1 : 0; }

// Shares one model function with the last-in-group export; false asks about the first object of
// the group and true about the last.
TR10_API int32_t ISOBJECTFIRSTINGROUP(int32_t n) { return tr10::model::objectEndOfGroup(n, false); }

TR10_API int32_t ISOBJECTLASTINGROUP(int32_t n) { return tr10::model::objectEndOfGroup(n, true); }

TR10_API int32_t GETTOTALGROUPSHIGHLIGHTED(void) { return tr10::model::totalGroupsHighlighted(); }

TR10_API int32_t ISONLYONEGROUPHIGHLIGHTED(void) { return tr10::model::onlyOneGroupHighlighted(); }

TR10_API int32_t GETHIGHLIGHTEDDONUMBER(void) { return tr10::model::highlightedObjectNumber(); }

// Any nonzero flag counts as true, so -1 and 1 have the same effect.
TR10_API void SETGROUPLOCKTOGRIDVALUE(int32_t group, int32_t flag) { tr10::model::setGroupLockToGrid(group, flag != 0); }

TR10_API void CHANGEDRAWINGOBJECTGROUPNUMBER(int32_t oldGroup, int32_t newGroup) {
    tr10::model::changeObjectGroupNumber(oldGroup, newGroup);
}

TR10_API void SETGROUPNUMBERS(int32_t group) { tr10::model::setGroupNumbers(group); }

TR10_API void DELETEGROUPNUMBER(int32_t group) { tr10::model::deleteGroupNumber(group); }

TR10_API int32_t GETUNUSEDGROUPNUMBER(void) { return tr10::model::unusedGroupNumber(); }

TR10_API int32_t HIGHLIGHTGROUPEDCELLS(int32_t group) { return tr10::model::highlightGroupedCells(group); }

TR10_API void RESETHIGHLIGHTGROUPEDCELLS(int32_t group) { tr10::model::resetHighlightGroupedCells(group); }

TR10_API void CREATECELLGROUPNUMBERARRAY(void) { tr10::model::rebuildCellGroupList(); }

TR10_API void RESETCELLGROUPNUMBERARRAY(void) { tr10::model::resetCellGroupList(); }

TR10_API int32_t ISAVALIDCELLGROUPNUMBER(int32_t group) { return tr10::model::isCellGroup(group) ? 1 : 0; }

TR10_API void SWAPDRAWOBJECTSARRAYELEMENTS(int32_t table, int32_t i, int32_t j) {
    // The number is tried as the id of an engine table first. Just when that gives no objects is
    // it handed to objectsOfTable, so an engine id takes precedence.
    const tr10::model::ObjectTable engineTable = tr10::model::engineObjectTable(table);
    if (engineTable.objects) {
        tr10::model::swapObjects(engineTable, i, j);
    } else {
        // The larger index is passed so that the table obtained can cover both elements: for i = 2
        // and j = 7 it is asked for with 7, and index 2 lies below that.
        tr10::model::swapObjects(tr10::model::objectsOfTable(table, std::max(i, j)), i, j);
    }
}

// Top and bottom differ just in the flag, true for top, so a change to the model function affects
// both exports.
TR10_API void MOVEHIGHLIGHTEDDRAWINGOBJECTTOTOP(void) { tr10::model::moveSelectedObjects(true); }

TR10_API void MOVEHIGHLIGHTEDDRAWINGOBJECTTOBOTTOM(void) { tr10::model::moveSelectedObjects(false); }

} // namespace drawing_groups_exports
