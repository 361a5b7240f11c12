// The mouse wheel routed to the scrollable window under the cursor.

#include "app/forms/shell/wheel_router.h"

#include "app/base/event_handler.h"
#include "app/base/key_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

bool isInside(const QObject* object, const QWidget* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

bool listDroppedDown(const QComboBox* combo) { return combo->view() != nullptr && combo->view()->isVisible(); }

} // namespace

WheelRouter::WheelRouter(frmMain& window) : m_window(window) {}

void WheelRouter::watchWheel(QWidget* watched, std::function<bool(const Notch&)> handle) {
    HandleEvents(watched, this, [handle = std::move(handle)](QEvent* event) {
        if (event->type() != QEvent::Wheel) return false;
        const int32_t delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0) return false;
        return handle({delta > 0 ? 1 : -1, shell::CursorAndWindowUnderIt().window});
    });
}

// A combo keeps the wheel while its list is dropped down, and some also
// while the cursor is on them.
bool WheelRouter::keepsWheel(const QComboBox* combo, bool underCursorKeeps, const Notch& notch) const {
    return listDroppedDown(combo) || (underCursorKeeps && isInside(notch.under, combo));
}

void WheelRouter::Watch(QWidget* symbolLibraryWindow) {
    // A wheel event goes first to the widget under the cursor and up to its
    // parents while ignored; the pane pictures and bars scroll only through the router.
    const auto routeAndKeep = [this](const Notch& notch) {
        RouteMouseWheel(notch.under, notch.direction);
        return true;
    };
    const auto routeAndPass = [this](const Notch& notch) {
        RouteMouseWheel(notch.under, notch.direction);
        return false;
    };
    watchWheel(&m_window, routeAndPass);
    for (const int32_t pane : {0, 1}) {
        for (QWidget* scrolled : std::initializer_list<QWidget*>{m_window.picwindow[pane], m_window.VScrollWindow[pane],
                                                                  m_window.HScrollWindow[pane]}) {
            watchWheel(scrolled, routeAndKeep);
        }
        const QComboBox* combo = m_window.ZoomPercentComboBox[pane];
        watchWheel(m_window.ZoomPercentComboBox[pane], [this, pane, combo, routeAndKeep](const Notch& notch) {
            if (keepsWheel(combo, true, notch)) return false;
            m_window.picwindow[pane]->setFocus();
            return routeAndKeep(notch);
        });
    }
    if (symbolLibraryWindow == nullptr) return;
    m_libraryScroll = symbolLibraryWindow->findChild<QScrollBar*>("VScroll1");
    m_libraryPicture = symbolLibraryWindow->findChild<QWidget*>("Picture1(0)");
    watchWheel(symbolLibraryWindow, routeAndPass);
    const std::pair<const char*, bool> combos[] = {{"lstLibraries", false}, {"ZoomPercentCombo", true}};
    for (const auto& [name, keeps] : combos) {
        QComboBox* combo = symbolLibraryWindow->findChild<QComboBox*>(name);
        const bool underCursorKeeps = keeps;
        if (combo == nullptr) continue;
        watchWheel(combo, [this, combo, underCursorKeeps, symbolLibraryWindow, routeAndKeep](const Notch& notch) {
            if (keepsWheel(combo, underCursorKeeps, notch)) return false;
            symbolLibraryWindow->setFocus();
            return routeAndKeep(notch);
        });
    }
}

void WheelRouter::RouteMouseWheel(QWidget* under, int32_t direction) {
    if (GETMOUSEBUTTON() != 0 || under == nullptr) return;
    const int32_t sign = -direction;
    QScrollBar* bar = nullptr;
    for (const int32_t pane : {0, 1}) {
        if (under == m_window.picwindow[pane] || under == m_window.VScrollWindow[pane]) {
            bar = m_window.VScrollWindow[pane];
        }
        if (under == m_window.HScrollWindow[pane]) bar = m_window.HScrollWindow[pane];
    }
    if (under == m_libraryScroll || under == m_libraryPicture) bar = m_libraryScroll;
    if (bar == nullptr || !bar->isEnabled()) return;
    bar->setValue(std::clamp(bar->value() + sign * bar->singleStep(), 0, bar->maximum()));
}
