// The message box's owner and its place over it.

#include "app/shell/message_placement.h"

#include "app/base/program_state.h"
#include "app/base/registered_window.h"
#include "app/forms/shell/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace shell {
namespace {

// The start that keeps a run of the length inside [first, first + room).
int keptInside(int start, int length, int first, int room) {
    return std::clamp(start, first, std::max(first, first + room - length));
}

// The window's frame around its client area.
QMargins frameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The box's frame: its own once the window system has framed it, else one
// as its owner's, as the window system frames both alike.
QMargins frameOf(const QWidget& box, const QWidget* owner) {
    const QMargins own = frameMargins(box);
    return own.isNull() && owner != nullptr ? frameMargins(*owner) : own;
}

// A window's position is that of its frame.
void placeOverOwner(QWidget& box, const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    const QRect over = owner != nullptr ? owner->frameGeometry() : room;
    QRect placed = QRect(QPoint(0, 0), box.size()).marginsAdded(frameOf(box, owner));
    placed.moveCenter(over.center());
    box.move(keptInside(placed.x(), placed.width(), room.x(), room.width()),
             keptInside(placed.y(), placed.height(), room.y(), room.height()));
}

// Places the box again when it shows, before the window system maps it. The
// owner is the box's parent and outlives it.
class PlacedWhenShown : public QObject {
public:
    PlacedWhenShown(QWidget& box, const QWidget* owner) : QObject(&box), m_box(box), m_owner(owner) {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::Show) placeOverOwner(m_box, m_owner);
        return false;
    }

private:
    QWidget& m_box;
    const QWidget* m_owner;
};

} // namespace

QWidget* MessageOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* commands = WidgetOf(Program().windows.CommandWindow);
    if (commands != nullptr && commands->isVisible()) return commands;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* main = Program().windows.MainWindow;
    return main != nullptr && main->isVisible() ? main : nullptr;
}

void OpenOverOwner(QWidget& box, const QWidget* owner) {
    placeOverOwner(box, owner);
    new PlacedWhenShown(box, owner);  // a child of the box, which deletes it
}

} // namespace shell
