// The symbol menu icon of the main window: a small picture shown beside the
// symbol under the mouse that opens the symbol's context menu; the main
// window's icon carries these out while it lives.
#pragma once

#include <cstdint>

class QWidget;

namespace shell {

// The icon as the main window shows it; registered by the window's icon job while the window lives.
class SymbolMenuIconWindow {
public:
    virtual ~SymbolMenuIconWindow() = default;
    virtual void HideSymbolMenuIcon() = 0;
    virtual void StartSymbolMenuIconHideDelay() = 0;
    virtual void StopSymbolMenuIconHideTimers() = 0;
    virtual void PlaceSymbolMenuIcon(int32_t x, int32_t y) = 0;
    virtual int32_t SymbolMenuIconHeight() const = 0;
    virtual bool IsSymbolMenuIcon(const QWidget* window) const = 0;
};

// The routines below do nothing while no main window is there.

// Stops the icon's three timers and hides the icon and its shadow.
void HideSymbolMenuIcon();
// The pointer came to another cell part: the showing timer (2) and the
// showing-time timer (0) stop, the short hiding delay (1) starts.
void StartSymbolMenuIconHideDelay();
// Stops the two hiding timers (0 and 1).
void StopSymbolMenuIconHideTimers();
// Puts the icon, sized to its picture, at (x, y) twips of the main window's
// client area, its shadow 2 pixels lower right at the icon's size, and
// starts the showing timer.
void PlaceSymbolMenuIcon(int32_t x, int32_t y);
// The icon's height in twips; 0 without a main window.
int32_t SymbolMenuIconHeight();
// Whether the window is the icon or its shadow.
bool IsSymbolMenuIcon(const QWidget* window);

} // namespace shell
