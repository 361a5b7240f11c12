// The diagram's permission slots, power switch, layers, selection and label
// template as the command states read them.

#include "app/forms/shell/command_inputs.h"

#include "app/base/program_state.h"
#include "tr10.h"

#include <QString>

namespace command_inputs {
namespace {

// Answers the command states' questions by asking the diagram library or the program state anew on
// each call. Nothing is cached, so an answer holds only until the next change.
constexpr int32_t kSelectedObject = 1;
constexpr int32_t kGroupContainer = 4;

} // namespace

int32_t Permission(int32_t slot) { return ACCESSPERMISSIONFLAG(0, slot, 0); }

// Kinds 0 to 3 map to slots 2 to 5, so the workbook, kind 2, reads slot 4. The kind is not
// checked: 4 would read the simulation slot.
int32_t DocumentPermission(int32_t documentKind) { return Permission(kFirstDocumentSlot + documentKind); }

bool PowerIdle() {
    const int32_t power = GETGLBPOWERSWITCH();
    return power == tr10::kPowerOff || power == tr10::kPowerDisabled;
}

bool PowerIs(int32_t state) { return GETGLBPOWERSWITCH() == state; }

bool LabelTemplateChosen() {
    LabelDocument labels{};
    ACCESSLABELDOCUMENT(0, &labels);
    // The name is a fixed-length field read at its full size, so a name of blanks only counts as
    // no template.
    return !QString::fromLatin1(labels.name, sizeof labels.name).trimmed().isEmpty();
}

bool DiagramLocked() { return Permission(kLockedSlot) != 0; }
// Unlike the lock, this slot records a refusal, so zero means allowed.
bool SavingAllowed() { return Permission(kSavingSlot) == 0; }

bool GridShown() { return GETGLBDISPLAYGRIDLAYER() != 0; }
bool GridLocked() { return GETGLBDISPLAYGRIDLAYERLOCK() != 0; }
bool GridUsable() { return GridShown() && !GridLocked(); }
bool DrawingShown() { return GETGLBDISPLAYDRAWINGLAYER() != 0; }
bool DrawingLocked() { return GETGLBDISPLAYDRAWINGLAYERLOCK() != 0; }

bool CellsHighlighted() { return shell::Program().CurrentHighlightArea.set != 0; }

bool ObjectsSelected() {
    return FINDOBJECTWITHSTATUS(GETDRAWINGOBJECTARRAYPTR(0), GETUBDRAWINGOBJECTS(0), 0,
                                kSelectedObject | kGroupContainer, 0) > 0;
}

} // namespace command_inputs
