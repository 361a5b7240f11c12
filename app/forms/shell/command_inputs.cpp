// The diagram's permission slots, power switch and label template as the command states read them.

#include "app/forms/shell/command_inputs.h"

#include "tr10.h"

#include <QString>

namespace command_inputs {

int32_t Permission(int32_t slot) { return ACCESSPERMISSIONFLAG(0, slot, 0); }

int32_t DocumentPermission(int32_t documentKind) { return Permission(kFirstDocumentSlot + documentKind); }

bool PowerIdle() {
    const int32_t power = GETGLBPOWERSWITCH();
    return power == tr10::kPowerOff || power == tr10::kPowerDisabled;
}

bool LabelTemplateChosen() {
    LabelDocument labels{};
    ACCESSLABELDOCUMENT(0, &labels);
    return !QString::fromLatin1(labels.name, sizeof labels.name).trimmed().isEmpty();
}

} // namespace command_inputs
