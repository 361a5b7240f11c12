// The pending windows of the symbol commands: each notes its Setup calls.

#include "app/simulation/symbol_windows_pending.h"

#include "app/base/pending_calls.h"

namespace simulation {

using shell::NotePendingCall;

void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                          int32_t setType) {
    NotePendingCall("frmAssignment.Setup", rung, side, column, classType, symbolClass, setType);
    NotePendingCall("frmAssignment.SetTabRow", classType, setType);
}

void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("frmDelaySetting.Setup", setupType, rung, side, column);
}

void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) {
    NotePendingCall("frmMPContactLogic.Setup", rung, side, column);
}

SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel) {
    NotePendingCall("frmSoundEffectSelect.Setup", classType, currentChannel);
    return {};
}

} // namespace simulation
