// What the power switch reaches of the main window: the switch picture with
// its tool tip, the indicator above it, the diagram panes, the design-mode
// input poll and the power command's caption. The window's power-switch job
// registers one while it lives (Program().windows.PowerSwitch).
#pragma once

#include <QString>
#include <cstdint>

class QTimer;

namespace simulation {

class PowerSwitchWindow {
public:
    virtual ~PowerSwitchWindow() = default;
    // PowerSwitchImage(0): the picture of the id (13..20), its tool tip, and
    // whether it takes presses.
    virtual void ShowSwitchPicture(int32_t pictureId) = 0;
    virtual void SetSwitchTip(const QString& tip) = 0;
    virtual void SetSwitchEnabled(bool enabled) = 0;
    virtual bool SwitchEnabled() const = 0;
    // The back colour (0x00BBGGRR) of the indicator lblColor(0).
    virtual void SetIndicatorColour(int32_t colour) = 0;
    // Both diagram panes picwindow(0) and (1): enabled or not, and their
    // mouse pointer set to the default arrow.
    virtual void SetPanesEnabled(bool enabled) = 0;
    virtual void SetPanePointersToArrow() = 0;
    // The design-mode input poll's timer Timer2(0).
    virtual QTimer* InputPoll() = 0;
    // The caption of main-menu command 3.
    virtual void SetPowerCommandCaption(const QString& caption) = 0;
};

// The registered window, null while there is none; the power switch then
// changes only the engine and the program state.
PowerSwitchWindow* PowerWindow();
// Registers the window; unregistering the registered one also ends the
// simulation's passes, which hold its input poll.
void RegisterPowerSwitchWindow(PowerSwitchWindow* window);
void UnregisterPowerSwitchWindow(const PowerSwitchWindow* window);

} // namespace simulation
