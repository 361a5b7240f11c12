// The main window's power switch: a press on PowerSwitchImage(0) runs the
// power-switch operation, and the switch picture, the indicator lblColor(0),
// the panes, the input poll and the power command are what the operation
// reaches of the window, registered while this job lives.
#pragma once

#include "app/simulation/power_switch_window.h"

#include <QObject>

class frmMain;

class PowerSwitchControls : public QObject, public simulation::PowerSwitchWindow {
public:
    // Watches presses on the switch, which starts disabled until start-up enables it.
    explicit PowerSwitchControls(frmMain& window);
    ~PowerSwitchControls() override;
    PowerSwitchControls(const PowerSwitchControls&) = delete;
    PowerSwitchControls& operator=(const PowerSwitchControls&) = delete;

    void ShowSwitchPicture(int32_t pictureId) override;
    void SetSwitchTip(const QString& tip) override;
    void SetSwitchEnabled(bool enabled) override;
    bool SwitchEnabled() const override;
    void SetIndicatorColour(int32_t colour) override;
    void SetPanesEnabled(bool enabled) override;
    void SetPanePointersToArrow() override;
    QTimer* InputPoll() override;
    void SetPowerCommandCaption(const QString& caption) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain& m_window;
};
