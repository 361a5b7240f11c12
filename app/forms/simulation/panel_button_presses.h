// Presses on the panel buttons: a left press, or the space bar, on button n
// edits that button while the power is off, starts its actions while the
// power is on and does nothing after a trip; every other mouse button does
// nothing. No press counts while any button's work runs.
#pragma once

#include "app/base/power_run_memory.h"

#include <QObject>
#include <array>
#include <cstdint>

class QPushButton;
class QWidget;

class PanelButtonPresses : public QObject {
public:
    // Watches the window's buttons; the editor opens over the window.
    PanelButtonPresses(QWidget& window, const std::array<QPushButton*, shell::kPanelButtonCount>& buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a press on the button does by the power switch's state.
    void press(int32_t button);
    void mousePress(int32_t button, const QEvent& event);

    QWidget& m_window;
    std::array<QPushButton*, shell::kPanelButtonCount> m_buttons;
};
