// What the command states read of the diagram: the permission slots, the
// power switch, the layers, the selection and the wire-label template.
#pragma once

#include <cstdint>

namespace command_inputs {

// Permission slots: 0 saving refused, 1 diagram locked, 2..5 the documents
// (0 editable, 1 view only, 2 hidden), 6 simulation refused.
enum PermissionSlot : int32_t {
    kSavingSlot = 0,
    kLockedSlot = 1,
    kFirstDocumentSlot = 2,
    kSimulationSlot = 6,
};
enum DocumentPermissionValue : int32_t { kEditable = 0, kViewOnly = 1, kHiddenDocument = 2 };

int32_t Permission(int32_t slot);
// The permission of a document kind: 0 main document, 1 wire labels, 2 workbook, 3 notes.
int32_t DocumentPermission(int32_t documentKind);
// The power switch is off or disabled.
bool PowerIdle();
bool PowerIs(int32_t state);
// The wire-label page names a template.
bool LabelTemplateChosen();
bool DiagramLocked();
bool SavingAllowed();

// The layers: shown, locked; the grid usable when shown and unlocked.
bool GridShown();
bool GridLocked();
bool GridUsable();
bool DrawingShown();
bool DrawingLocked();

// Cells highlighted; a drawing object selected with its handles, or a group's container.
bool CellsHighlighted();
bool ObjectsSelected();

} // namespace command_inputs
