// A press on a panel button by the power switch's state, with the busy flags
// that keep a second press out while the first one's work runs.

#include "app/forms/simulation/panel_button_presses.h"

#include "app/base/program_state.h"
#include "app/forms/simulation/panel_button_editor.h"
#include "app/simulation/panel_button_display.h"
#include "app/simulation/panel_buttons.h"
#include "tr10.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int32_t kPanelButtonBusyFlag = 1;

} // namespace

PanelButtonPresses::PanelButtonPresses(QWidget& window,
                                       const std::array<QPushButton*, shell::kPanelButtonCount>& buttons)
    : QObject(&window), m_window(window), m_buttons(buttons) {
    for (QPushButton* button : m_buttons) button->installEventFilter(this);
}

// The buttons' own press handling is kept out: a button only acts through press().
bool PanelButtonPresses::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), watched);
    if (found == m_buttons.end()) return false;
    const auto button = static_cast<int32_t>(found - m_buttons.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress: mousePress(button, *event); return true;
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::MouseButtonRelease: m_buttons[button]->setDown(false); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) return false;
        if (event->type() == QEvent::KeyPress) press(button);
        return true;
    default: return false;
    }
}

// The button shows itself pressed while the left button stays down.
void PanelButtonPresses::mousePress(int32_t button, const QEvent& event) {
    if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return;
    m_buttons[button]->setDown(true);
    press(button);
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) m_buttons[button]->setDown(false);
}

// The busy flags are set for all buttons while one button's work runs. The
// editor's work ends here; a run ends later, and the run clears them then.
void PanelButtonPresses::press(int32_t button) {
    std::array<int32_t, shell::kPanelButtonCount>& busy = shell::Program().powerRun.PanelButtonBusy;
    if (busy[button] != 0) return;
    const int32_t state = GETGLBPOWERSWITCH();
    if (state == tr10::kPowerTripped) return;
    if (state == tr10::kPowerOn && !simulation::PanelButtonHasActions(button)) return;
    busy.fill(kPanelButtonBusyFlag);
    if (state == tr10::kPowerOn) {
        simulation::StartPanelButtonRun(button);
        return;
    }
    EditPanelButton(button, &m_window);
    busy = {};
}
