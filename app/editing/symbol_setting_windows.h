// What editing reaches of the simulation front end above it: the windows a
// symbol command opens to set one cell's assignment, delays, positions or
// sound. The simulation front end implements it; start-up registers it
// (Program().links.SymbolSettings).
#pragma once

#include <cstdint>

namespace editing {

// What the sound choice gave: cancelled, or the chosen channel (0 no sound).
struct SoundEffectChoice {
    bool canceled = true;
    int32_t channel = 0;
};

class SymbolSettingWindows {
public:
    // The assignment window for the cell, modal; it stores the assignment
    // itself. Set type 0 assignment, 1 switch group.
    virtual void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType,
                                      int32_t symbolClass, int32_t setType) const = 0;
    // The delay settings window, modal; it stores the times itself.
    virtual void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) const = 0;
    // The multi-position contact logic window, modal; it stores the position bits itself.
    virtual void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) const = 0;
    // The sound choice for a symbol of the class type, modal.
    virtual SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel) const = 0;

protected:
    // Registered, never owned through the interface.
    ~SymbolSettingWindows() = default;
};

} // namespace editing
