// The power switch's controls on the main window.

#include "app/forms/shell/power_switch_controls.h"

#include "app/base/command_bar.h"
#include "app/base/skins.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/shell/power_switch_pictures.h"
#include "app/simulation/power_sequences.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int32_t kPowerCommand = 3;

// The button and Shift codes a MouseDown event passes: 1 left, 2 right, 4
// middle; Shift 1, Ctrl 2, Alt 4.
int32_t buttonCode(Qt::MouseButton button) {
    // Any button other than right and middle is reported as left.
    if (button == Qt::RightButton) return 2;
    if (button == Qt::MiddleButton) return 4;
    return 1;
}

int32_t shiftCode(Qt::KeyboardModifiers modifiers) {
    // The codes are bits and add up: Shift with Alt gives 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

// Registers itself last, once the switch is disabled and its presses are watched, so the
// simulation does not reach a half-prepared window.
PowerSwitchControls::PowerSwitchControls(frmMain& window) : m_window(window) {
    window.PowerSwitchImage->setEnabled(false);
    window.PowerSwitchImage->installEventFilter(this);
    simulation::RegisterPowerSwitchWindow(this);
}

// The registration holds a plain pointer to this object, so it has to end before the object does.
PowerSwitchControls::~PowerSwitchControls() { simulation::UnregisterPowerSwitchWindow(this); }

bool PowerSwitchControls::eventFilter(QObject* watched, QEvent* event) {
    // Everything but a press on the switch goes on to its normal handling.
    if (watched != m_window.PowerSwitchImage || event->type() != QEvent::MouseButtonPress) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = press->position().toPoint();
    // The position is in the switch's own coordinates, rounded to whole pixels.
    simulation::PowerSwitchImage_MouseDown(0, buttonCode(press->button()), shiftCode(press->modifiers()), at.x(),
                                           at.y());
    // Consumes the press, so the label itself does not see it.
    return true;
}

void PowerSwitchControls::ShowSwitchPicture(int32_t pictureId) {
    const QPixmap picture = PowerSwitchPicture(pictureId);
    // An id without a picture leaves the present one standing instead of blanking the switch.
    if (!picture.isNull()) m_window.PowerSwitchImage->setPixmap(picture);
}

void PowerSwitchControls::SetSwitchTip(const QString& tip) { m_window.PowerSwitchImage->setToolTip(tip); }

void PowerSwitchControls::SetSwitchEnabled(bool enabled) { m_window.PowerSwitchImage->setEnabled(enabled); }

bool PowerSwitchControls::SwitchEnabled() const { return m_window.PowerSwitchImage->isEnabled(); }

void PowerSwitchControls::SetIndicatorColour(int32_t colour) {
    QLabel* indicator = m_window.lblColor;
    QPalette palette = indicator->palette();
    palette.setColor(QPalette::Window, shell::QtColour(colour));
    indicator->setPalette(palette);
    // A label does not normally paint its own background, so without this the new palette colour
    // would not show.
    indicator->setAutoFillBackground(true);
}

void PowerSwitchControls::SetPanesEnabled(bool enabled) {
    // While the first pane is disabled, PaneScrolling::RestoreScrollBarFocus does nothing either.
    for (const int32_t pane : {0, 1}) m_window.picwindow[static_cast<size_t>(pane)]->setEnabled(enabled);
}

void PowerSwitchControls::SetPanePointersToArrow() {
    for (const int32_t pane : {0, 1}) m_window.picwindow[static_cast<size_t>(pane)]->setCursor(Qt::ArrowCursor);
}

// Hands out the window's own timer, so starting or stopping it through this pointer acts on the
// window directly.
QTimer* PowerSwitchControls::InputPoll() { return m_window.Timer2[0]; }

void PowerSwitchControls::SetPowerCommandCaption(const QString& caption) {
    m_window.commandbarMainMenu->setCaption(kPowerCommand, caption);
}
