// The main window's two input hooks as event filters: a press on any pane
// scroll bar resets the accelerated arrow step, and the mouse wheel goes to
// the scrollable window under the cursor rather than to the focused one.

#include "app/forms/shell/frmMain.h"

#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/user/input_state.h"
#include "tr10.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool isInside(const QObject* object, const QWidget* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

bool listDroppedDown(const QComboBox* combo) { return combo->view() != nullptr && combo->view()->isVisible(); }

} // namespace

void frmMain::RegisterMessageHooks(QWidget* symbolLibraryWindow) {
    m_symbolLibraryWindow = symbolLibraryWindow;
    // A wheel event goes first to the widget under the cursor and up to its
    // parents while ignored; the pane pictures and bars are watched so that
    // they scroll only through the router.
    std::vector<QWidget*> watched = {this, picwindow[0], picwindow[1], ZoomPercentComboBox[0], ZoomPercentComboBox[1]};
    for (QScrollBar* bar : {VScrollWindow[0], VScrollWindow[1], HScrollWindow[0], HScrollWindow[1]}) {
        watched.push_back(bar);
    }
    if (auto* library = qobject_cast<frmSymbolLibrary*>(symbolLibraryWindow)) {
        watched.insert(watched.end(), {library, library->lstLibraries, library->ZoomPercentCombo});
    }
    for (QWidget* widget : watched) widget->installEventFilter(this);
    m_hooksRegistered = true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    for (const int32_t pane : {0, 1}) {
        const QObject* edit = ZoomPercentComboBox[pane]->lineEdit();
        if (watched == edit && filterZoomCombo(pane, event)) return true;
    }
    if (watched == WindowDivider && filterDividerDrag(event)) return true;
    if (!m_hooksRegistered) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const std::array<QScrollBar*, 4> bars = {VScrollWindow[0], VScrollWindow[1], HScrollWindow[0],
                                                 HScrollWindow[1]};
        if (std::find(bars.begin(), bars.end(), watched) != bars.end()) {
            for (QScrollBar* bar : bars) bar->setSingleStep(1);
        }
    }
    if (event->type() == QEvent::Wheel) return filterWheel(watched, static_cast<QWheelEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// W, the window that got the wheel, is a pane zoom combo, the library list or
// zoom combo, or any other hooked window. A combo keeps the wheel only under
// the cursor or dropped down; elsewhere the window under the cursor scrolls.
bool frmMain::filterWheel(QObject* watched, QWheelEvent* event) {
    const int32_t delta = event->angleDelta().y();
    if (delta == 0) return false;
    const int32_t direction = delta > 0 ? 1 : -1;
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    QWidget* under = QApplication::widgetAt(cursor.x, cursor.y);
    const auto* library = qobject_cast<frmSymbolLibrary*>(m_symbolLibraryWindow);
    for (const int32_t pane : {0, 1}) {
        const QComboBox* combo = ZoomPercentComboBox[pane];
        if (!isInside(watched, combo)) continue;
        if (isInside(under, combo) || listDroppedDown(combo)) return false;
        picwindow[pane]->setFocus();
        RouteMouseWheel(under, direction);
        return true;
    }
    if (library != nullptr) {
        const QComboBox* list = library->lstLibraries;
        const QComboBox* zoom = library->ZoomPercentCombo;
        const bool onList = isInside(watched, list);
        const bool onZoom = isInside(watched, zoom);
        if (onList || onZoom) {
            if (listDroppedDown(onList ? list : zoom) || (onZoom && isInside(under, zoom))) return false;
                m_symbolLibraryWindow->setFocus();
            RouteMouseWheel(under, direction);
            return true;
        }
    }
    RouteMouseWheel(under, direction);
    // The pane bars and pictures scroll only through the router; other windows go on as usual.
    for (const int32_t pane : {0, 1}) {
        if (watched == picwindow[pane] || watched == VScrollWindow[pane] || watched == HScrollWindow[pane]) return true;
    }
    return false;
}

void frmMain::RouteMouseWheel(QWidget* under, int32_t direction) {
    if (GETMOUSEBUTTON() != 0 || under == nullptr) return;
    const int32_t sign = -direction;
    QScrollBar* bar = nullptr;
    if (under == picwindow[0] || under == VScrollWindow[0]) bar = VScrollWindow[0];
    if (under == picwindow[1] || under == VScrollWindow[1]) bar = VScrollWindow[1];
    if (under == HScrollWindow[0] || under == HScrollWindow[1]) bar = qobject_cast<QScrollBar*>(under);
    const auto* library = qobject_cast<frmSymbolLibrary*>(m_symbolLibraryWindow);
    if (library != nullptr && (under == library->VScroll1 || under == library->Picture1)) bar = library->VScroll1;
    if (bar == nullptr || !bar->isEnabled()) return;
    bar->setValue(std::clamp(bar->value() + sign * bar->singleStep(), 0, bar->maximum()));
}
