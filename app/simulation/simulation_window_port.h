// The windows of the simulation front end as its routines reach them: one
// method per window routine, named as the routine. The simulation windows
// implement it and start-up registers them; each routine of the same name
// passes its call on, doing nothing while no port is registered.
#pragma once

#include "app/base/tool_windows.h"
#include "app/editing/symbol_setting_windows.h"

#include <cstdint>

namespace simulation {

class SimulationWindowPort {
public:
    virtual ~SimulationWindowPort() = default;

    // The panel buttons window loaded modeless for the owner, with its handle.
    virtual shell::LoadedToolWindow LoadPanelButtonsWindow(QWidget* owner) = 0;
    // The panel buttons window; nothing while it is not loaded.
    virtual void RefreshPanelButtonLabels() = 0;
    virtual void SetPanelButtonsDisplayMode(int32_t mode) = 0;

    // The windows a symbol command opens for one cell, each modal and storing
    // what it sets itself: the assignment window (set type 0 assignment, 1
    // switch group), the delay settings window and the multi-position contact
    // logic window.
    virtual void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType,
                                      int32_t symbolClass, int32_t setType) = 0;
    virtual void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) = 0;
    virtual void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) = 0;

    // The sound-effect channel setup window over the diagram's channels
    // (setup type 1) or the project template's (0), modal.
    virtual void ShowSoundEffectsSetup(int32_t setupType) = 0;
    // The sound choice for a symbol of the class type, modal.
    virtual editing::SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel) = 0;
    // The volume window over the project template's channels (set-up type 0),
    // modal; and the open volume window refreshed from the channel records.
    virtual void ShowSoundEffectsVolumeSetup(int32_t setupType) = 0;
    virtual void UpdateVolumeControlSettings() = 0;
    // The volume window over the diagram's channels loaded modeless for the
    // owner, with its loaded marker.
    virtual shell::LoadedToolWindow LoadVolumeControlsWindow(QWidget* owner) = 0;
};

} // namespace simulation
