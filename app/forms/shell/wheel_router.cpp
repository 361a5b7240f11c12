// The mouse wheel routed to the scrollable window under the cursor.

#include "app/forms/shell/wheel_router.h"

#include "app/base/event_handler.h"
#include "app/base/key_state.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tr10.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Turns wheel events into scroll bar moves. watchWheel reduces an event to a direction and the
// window under the cursor; RouteMouseWheel asks stepFor, and through it previewStepFor, which bar
// belongs to that window and how far to move it. Handlers return true to keep an event and false
// to let it go on. Watch covers the main window and the symbol library, while AddWheelWindow and
// RemoveWheelWindow attach and release one preview window at a time.
bool isInside(const QObject* object, const QWidget* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

bool listDroppedDown(const QComboBox* combo) { return combo->view() != nullptr && combo->view()->isVisible(); }

} // namespace

// The router registers itself in the program state, replacing a router registered earlier.
WheelRouter::WheelRouter(frmMain& window) : m_window(window) { shell::Program().windows.MainWheel = this; }

WheelRouter::~WheelRouter() {
    // Clears the entry only if it still names this router, so a newer one stays registered.
    if (shell::Program().windows.MainWheel == this) shell::Program().windows.MainWheel = nullptr;
}

// A null widget is skipped, so results of findChild can be passed in unchecked. The owner is
// separate from the watched widget so that a group of handlers can be dropped together.
void WheelRouter::watchWheel(QWidget* watched, QObject* owner, std::function<bool(const Notch&)> handle) {
    if (watched == nullptr) return;
    HandleEvents(watched, owner, [handle = std::move(handle)](QEvent* event) {
        if (event->type() != QEvent::Wheel) return false;
        const int32_t delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Purely horizontal wheel movement has no vertical part and passes on untouched.
        if (delta == 0) return false;
        // Only the sign of the movement counts: deltas of 120 and 240 both become one step. The
        // target is the window under the cursor at that moment, which need not be the watched
        // widget.
        return handle({delta > 0 ? 1 : -1, shell::CursorAndWindowUnderIt().window});
    });
}

// A combo keeps the wheel while its list is dropped down, and some also
// while the cursor is on them.
bool WheelRouter::keepsWheel(const QComboBox* combo, bool underCursorKeeps, const Notch& notch) const {
    // The parent walk makes a child of the combo, such as its edit field, count as the combo
    // itself.
    return listDroppedDown(combo) || (underCursorKeeps && isInside(notch.under, combo));
}

// The library window may be null, in which case just the main window is watched.
void WheelRouter::Watch(QWidget* symbolLibraryWindow) {
    // A wheel event goes first to the widget under the cursor and up to its
    // parents while ignored; the pane pictures and bars scroll only through the router.
    const auto routeAndKeep = [this](const Notch& notch) {
        RouteMouseWheel(notch.under, notch.direction);
        return true;
    };
    // For whole windows, whose other children may still need the event. The parts that scroll use
    // the keeping variant, so a notch does not climb on to the window's handler and scroll a
    // second time.
    const auto routeAndPass = [this](const Notch& notch) {
        RouteMouseWheel(notch.under, notch.direction);
        return false;
    };
    watchWheel(&m_window, this, routeAndPass);
    for (const int32_t pane : {0, 1}) {
        for (QWidget* scrolled : std::initializer_list<QWidget*>{m_window.picwindow[pane], m_window.VScrollWindow[pane],
                                                                  m_window.HScrollWindow[pane]}) {
            watchWheel(scrolled, this, routeAndKeep);
        }
        const QComboBox* combo = m_window.ZoomPercentComboBox[pane];
        watchWheel(m_window.ZoomPercentComboBox[pane], this, [this, pane, combo, routeAndKeep](const Notch& notch) {
            if (keepsWheel(combo, true, notch)) return false;
            // Focus leaves the combo for its pane before the notch is routed by what lies under
            // the cursor.
            m_window.picwindow[pane]->setFocus();
            return routeAndKeep(notch);
        });
    }
    if (symbolLibraryWindow == nullptr) return;
    // Both are looked up by object name and may come back null; stepFor tests the bar before using
    // it.
    m_libraryScroll = symbolLibraryWindow->findChild<QScrollBar*>("VScroll1");
    m_libraryPicture = symbolLibraryWindow->findChild<QWidget*>("Picture1(0)");
    watchWheel(symbolLibraryWindow, this, routeAndPass);
    // The flag tells whether the combo also keeps the wheel while the cursor is merely on it; the
    // library list keeps it just while dropped down.
    const std::pair<const char*, bool> combos[] = {{"lstLibraries", false}, {"ZoomPercentCombo", true}};
    for (const auto& [name, keeps] : combos) {
        QComboBox* combo = symbolLibraryWindow->findChild<QComboBox*>(name);
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const bool underCursorKeeps = keeps;
        if (combo == nullptr) continue;
        watchWheel(combo, this, [this, combo, underCursorKeeps, symbolLibraryWindow, routeAndKeep](const Notch& notch) {
            if (keepsWheel(combo, underCursorKeeps, notch)) return false;
            symbolLibraryWindow->setFocus();
            return routeAndKeep(notch);
        });
    }
}

// The window must not be null. A second call replaces the earlier preview.
void WheelRouter::AddWheelWindow(QWidget* window) {
    m_preview = window;
    m_previewFrame = window->findChild<QWidget*>("picOverview(0)");
    m_previewPicture = window->findChild<QWidget*>("picOverview(1)");
    m_previewVertical = window->findChild<QScrollBar*>("VScroll1(1)");
    m_previewHorizontal = window->findChild<QScrollBar*>("HScroll1(1)");
    // The preview's handlers get an owner of their own, so they can be released without touching
    // those of the main window. Assigning a new one destroys the previous owner.
    m_previewWatcher = std::make_unique<QObject>();
    watchWheel(window, m_previewWatcher.get(), [this](const Notch& notch) {
        RouteMouseWheel(notch.under, notch.direction);
        return false;
    });
    // The bars would scroll themselves by their own step: the overview scrolls through the router alone.
    for (QWidget* scrolled : std::initializer_list<QWidget*>{m_previewFrame, m_previewPicture, m_previewVertical,
                                                              m_previewHorizontal}) {
        watchWheel(scrolled, m_previewWatcher.get(), [this](const Notch& notch) {
            RouteMouseWheel(notch.under, notch.direction);
            return true;
        });
    }
}

void WheelRouter::RemoveWheelWindow(QWidget* window) {
    // A window that is not the current preview is ignored, so a late call for a replaced one does
    // not detach its successor.
    if (m_preview != window) return;
    m_previewWatcher.reset();
    // previewStepFor tests this pointer first, so clearing it is enough to stop routing to the
    // preview.
    m_preview = nullptr;
}

WheelRouter::WheelStep WheelRouter::previewStepFor(const QWidget* under) const {
    if (m_preview == nullptr) return {};
    QScrollBar* vertical = m_previewVertical.data();
    const bool overVertical = under == m_previewFrame.data() || under == m_previewPicture.data() || under == vertical;
    // Here a notch moves a whole page step, where the panes and the library move a single step.
    // While the vertical bar is hidden, the frame and picture scroll nothing.
    if (overVertical && vertical != nullptr && vertical->isVisible()) return {vertical, vertical->pageStep()};
    QScrollBar* horizontal = m_previewHorizontal.data();
    if (horizontal != nullptr && under == horizontal) return {horizontal, horizontal->pageStep()};
    return {};
}

// Over a pane's picture the wheel scrolls vertically; the horizontal bar moves only with the
// cursor on the bar itself. An empty result means that nothing scrolls.
WheelRouter::WheelStep WheelRouter::stepFor(const QWidget* under) const {
    for (const int32_t pane : {0, 1}) {
        QScrollBar* vertical = m_window.VScrollWindow[pane];
        if (under == m_window.picwindow[pane] || under == vertical) return {vertical, vertical->singleStep()};
    }
    for (const int32_t pane : {0, 1}) {
        QScrollBar* horizontal = m_window.HScrollWindow[pane];
        if (under == horizontal) return {horizontal, horizontal->singleStep()};
    }
    if (m_libraryScroll != nullptr && (under == m_libraryScroll || under == m_libraryPicture)) {
        return {m_libraryScroll, m_libraryScroll->singleStep()};
    }
    return previewStepFor(under);
}

void WheelRouter::RouteMouseWheel(QWidget* under, int32_t direction) {
    // Nothing scrolls while a mouse button is held, so the view does not shift during a drag.
    if (GETMOUSEBUTTON() != 0 || under == nullptr) return;
    const WheelStep target = stepFor(under);
    if (target.bar == nullptr || !target.bar->isEnabled()) return;
    QScrollBar* bar = target.bar;
    // Wheel up is direction 1 and lowers the value: from 10 with step 3 it goes to 7, and down to
    // 13. The clamp stops at the ends, so 2 goes up to 0, not -1.
    bar->setValue(std::clamp(bar->value() - direction * target.step, 0, bar->maximum()));
}
