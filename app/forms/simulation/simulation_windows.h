// The simulation front end's windows as its routines reach them: its window
// port, each method defined beside the window it works on.
#pragma once

#include "app/simulation/simulation_window_port.h"

namespace simulation {

class SimulationWindows : public SimulationWindowPort {
public:
    shell::LoadedToolWindow LoadPanelButtonsWindow(QWidget* owner) override;
    void RefreshPanelButtonLabels() override;
    void SetPanelButtonsDisplayMode(int32_t mode) override;
    void ShowAssignmentWindow(int32_t rung, int32_t side, int32_t column, int32_t classType, int32_t symbolClass,
                              int32_t setType) override;
    void ShowDelaySettingWindow(int32_t setupType, int32_t rung, int32_t side, int32_t column) override;
    void ShowMPContactLogicWindow(int32_t rung, int32_t side, int32_t column) override;
    void ShowSoundEffectsSetup(int32_t setupType) override;
    editing::SoundEffectChoice SelectSoundEffect(int32_t classType, int32_t currentChannel) override;
    void ShowSoundEffectsVolumeSetup(int32_t setupType) override;
    void UpdateVolumeControlSettings() override;
    shell::LoadedToolWindow LoadVolumeControlsWindow(QWidget* owner) override;
};

// Makes these windows the simulation front end's window port; start-up calls it.
void RegisterSimulationWindows();

} // namespace simulation
