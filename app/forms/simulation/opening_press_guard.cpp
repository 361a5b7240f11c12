// The opening press of a window kept out of it. A window opened by a mouse
// press does not wait for the release with an event loop of its own: the
// release, drags of that press and a double click begun with it are dropped
// as they arrive. The release of the opening press often never reaches the
// window (the window under the press keeps it), so a double click counts
// only after a click of the window's own has ended.

#include "app/forms/simulation/opening_press_guard.h"

#include "tr10.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

OpeningPressGuard::OpeningPressGuard(QWidget* window) : QObject(window), m_window(window) {
    m_openingPressHeld = GETMOUSEBUTTON() != 0;
    m_watchDoubleClick = m_openingPressHeld;
    if (m_openingPressHeld) QCoreApplication::instance()->installEventFilter(this);
}

OpeningPressGuard::~OpeningPressGuard() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

bool OpeningPressGuard::isInWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && !m_window.isNull() && (widget == m_window || m_window->isAncestorOf(widget));
}

bool OpeningPressGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!m_openingPressHeld && !m_watchDoubleClick) return false;
    if (!isInWindow(watched)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (m_openingPressHeld) {
            m_openingPressHeld = false;
            return true;
        }
        m_watchDoubleClick = false;
        return false;
    case QEvent::MouseMove: return m_openingPressHeld;
    case QEvent::MouseButtonPress:
        // The opening press was released elsewhere.
        m_openingPressHeld = false;
        return false;
    case QEvent::MouseButtonDblClick: {
        const bool opening = m_watchDoubleClick;
        m_watchDoubleClick = false;
        m_openingPressHeld = false;
        return opening;
    }
    default: return false;
    }
}
