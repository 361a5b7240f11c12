// Pending: the simulation front end's windows that a symbol command opens for
// one cell. Until they are built each notes its Setup calls
// (shell::NotePendingCall), shows nothing and changes nothing.
#pragma once

#include <cstdint>

namespace simulation {

// frmAssignment: Setup(rung, side, column, child class type, child class,
// set type) and SetTabRow(child class type, set type), shown modally; it
// stores the assignment itself. Set type 0 assignment, 1 switch group.
void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                          int32_t setType);
// frmDelaySetting: Setup(setup type, rung, side, column), shown modally; it stores the times itself.
void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column);
// frmMPContactLogic: Setup(rung, side, column), shown modally; it stores the position bits itself.
void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column);

// What frmSoundEffectSelect gave: cancelled, or the chosen channel (0 no sound).
struct SoundEffectChoice {
    bool canceled = true;
    int32_t channel = 0;
};
// frmSoundEffectSelect: Setup(class type, current channel), shown modally.
// Pending: cancelled.
SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel);

} // namespace simulation
