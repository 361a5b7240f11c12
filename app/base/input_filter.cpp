// Qt mouse and key events to virtual-key states and the cursor position.

#include "app/base/input_filter.h"

#include "platform/user/input_state.h"

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <optional>

namespace shell {
namespace {

using namespace platform::user;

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

class InputStateFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove: recordCursor(static_cast<QMouseEvent*>(event)); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            recordCursor(static_cast<QMouseEvent*>(event));
            record(buttonKey(static_cast<QMouseEvent*>(event)->button()), true);
            break;
        case QEvent::MouseButtonRelease: record(buttonKey(static_cast<QMouseEvent*>(event)->button()), false); break;
        case QEvent::KeyPress: record(keyboardKey(static_cast<QKeyEvent*>(event)->key()), true); break;
        case QEvent::KeyRelease: {
            // A held key repeats as release and press pairs; it stays down.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) record(keyboardKey(key->key()), false);
            break;
        }
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
                resetInputState();
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installInputStateFilter(QCoreApplication* application) {
    application->installEventFilter(new InputStateFilter(application));
}

} // namespace shell
