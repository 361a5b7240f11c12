// The popups of a menu that the context help recognises under the mouse, and
// the id of the menu that opened last. Each popup is held only while it
// lives: a popup that is destroyed (a context menu cleared after it closed)
// is forgotten, and with it the menu id it was registered with.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace shell {

class OpenedPopups {
public:
    // Keeps a window that counts as opened from the start (the menu bar).
    void keep(QWidget* window);
    // Notes that the menu of the id opened with the popup (null when the menu has none).
    void opened(int32_t menuId, QWidget* popup);
    // Forgets every popup and the id.
    void clear();
    // Forgets the id only.
    void forgetMenuId();
    // The id of the menu opened last; 0 when none or when its popup is gone.
    int32_t menuId() const;
    // Whether the widget is one of the living popups or inside one.
    bool holds(const QWidget* widget) const;

private:
    std::vector<QPointer<QWidget>> m_popups;
    int32_t m_menuId = 0;
    // The popup the id came with; the id goes with it.
    QPointer<QWidget> m_menuPopup;
    bool m_menuHasPopup = false;
};

} // namespace shell
