// Qt mouse and key events to virtual-key states and the cursor position.

#include "app/base/input_filter.h"

#include "platform/user/input_state.h"
#include "platform/user/window_system_buttons.h"

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <array>
#include <optional>

namespace shell {
namespace {

using namespace platform::user;

// The keys of the keyboard that the table follows, Shift and Ctrl apart.
constexpr std::array<VirtualKey, 7> kPolledKeys = {VK_TAB, VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE};

std::optional<VirtualKey> buttonKey(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return VK_LBUTTON;
    case Qt::RightButton: return VK_RBUTTON;
    case Qt::MiddleButton: return VK_MBUTTON;
    default: return std::nullopt;
    }
}

std::optional<VirtualKey> keyboardKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: return std::nullopt;
    }
}

void record(std::optional<VirtualKey> key, bool down) {
    if (key) setKeyDown(*key, down);
}

void recordCursor(const QMouseEvent* event) {
    const QPoint position = event->globalPosition().toPoint();
    setCursorPosition({position.x(), position.y()});
}

void recordModifiers(Qt::KeyboardModifiers modifiers) {
    setKeyDown(VK_SHIFT, modifiers.testFlag(Qt::ShiftModifier));
    setKeyDown(VK_CONTROL, modifiers.testFlag(Qt::ControlModifier));
}

// Every mouse and key event from the window system says which of Shift and
// Ctrl are down; a key event of Shift or Ctrl itself may say it as it was
// before the event, so the key's own press or release is recorded after it.
// Events the program sends itself say nothing of the keyboard.
void recordModifiersOf(const QEvent* event) {
    if (event->spontaneous()) recordModifiers(static_cast<const QInputEvent*>(event)->modifiers());
}

// A modal window that opens or closes changes the windows whose releases Qt
// drops: a key or a button let go over a blocked window is never heard. The
// keys are taken as up, Shift and Ctrl and the mouse buttons as the window
// system has them now (the buttons stay as they were where it cannot say),
// and the change is noted, which ends the waits for a release begun before it.
void followModalChange() {
    for (const VirtualKey key : kPolledKeys) setKeyDown(key, false);
    recordModifiers(QGuiApplication::queryKeyboardModifiers());
    letGoOfButtonsUpInWindowSystem();
    noteModalWindowChange();
}

class InputStateFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
            recordCursor(static_cast<QMouseEvent*>(event));
            recordModifiersOf(event);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            recordCursor(static_cast<QMouseEvent*>(event));
            record(buttonKey(static_cast<QMouseEvent*>(event)->button()), true);
            recordModifiersOf(event);
            break;
        case QEvent::MouseButtonRelease:
            record(buttonKey(static_cast<QMouseEvent*>(event)->button()), false);
            recordModifiersOf(event);
            break;
        case QEvent::KeyPress:
            recordModifiersOf(event);
            record(keyboardKey(static_cast<QKeyEvent*>(event)->key()), true);
            break;
        case QEvent::KeyRelease: {
            // A held key repeats as release and press pairs; it stays down.
            const auto* key = static_cast<QKeyEvent*>(event);
            recordModifiersOf(event);
            if (!key->isAutoRepeat()) record(keyboardKey(key->key()), false);
            break;
        }
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            if (modalWindowChanged()) followModalChange();
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
                resetInputState();
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt tells each window it blocks or unblocks, also a window shown while a
    // modal one is up: only a change of the modal window on top counts.
    bool modalWindowChanged() {
        QWindow* top = QGuiApplication::modalWindow();
        if (top == m_modalOnTop) return false;
        m_modalOnTop = top;
        return true;
    }

    QPointer<QWindow> m_modalOnTop;
};

} // namespace

void installInputStateFilter(QCoreApplication* application) {
    application->installEventFilter(new InputStateFilter(application));
}

} // namespace shell
