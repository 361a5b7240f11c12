/*
 * Tracks popups through QPointers, which turn null when their widget is destroyed, so lookups pass
 * over dead entries and the menu id lapses with its popup. Dead entries are swept out whenever
 * keep runs.
 */
#include "app/base/opened_popups.h"

#include <algorithm>

namespace shell {

void OpenedPopups::keep(QWidget* window) {
    std::erase_if(m_popups, [](const QPointer<QWidget>& popup) { return popup.isNull(); });
    if (window == nullptr || std::find(m_popups.begin(), m_popups.end(), window) != m_popups.end()) return;
    m_popups.emplace_back(window);
}

void OpenedPopups::opened(int32_t menuId, QWidget* popup) {
    m_menuId = menuId;
    m_menuPopup = popup;
    // Tells a menu that came without a popup, whose id stays valid, from one whose popup has died;
    // m_menuPopup is null in both cases.
    m_menuHasPopup = popup != nullptr;
    keep(popup);
}

void OpenedPopups::clear() {
    m_popups.clear();
    forgetMenuId();
}

void OpenedPopups::forgetMenuId() {
    m_menuId = 0;
    m_menuPopup.clear();
    m_menuHasPopup = false;
}

int32_t OpenedPopups::menuId() const { return m_menuHasPopup && m_menuPopup.isNull() ? 0 : m_menuId; }

bool OpenedPopups::holds(const QWidget* widget) const {
    if (widget == nullptr) return false;
    return std::any_of(m_popups.begin(), m_popups.end(), [widget](const QPointer<QWidget>& popup) {
        return !popup.isNull() && (widget == popup || popup->isAncestorOf(widget));
    });
}

} // namespace shell
