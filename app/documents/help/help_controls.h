// How the context help tells which named control of a window lies under the
// cursor: a control counts with its inner widgets, within its own window.
#pragma once

#include <cstdint>
#include <span>

class QWidget;

namespace documents {

// A row of a window's item table: the control's object name and the item it gives.
struct HelpControl {
    enum class Match {
        // The control named exactly so ("Text1", "picColor(0)").
        Name,
        // Any element "name(k)" of the control array gives the item.
        AnyElement,
        // Element k of the control array gives the item + k.
        ElementOffset,
    };
    const char* name;
    int32_t item = 0;
    Match match = Match::Name;
};

// Whether the widget is the control or one of the control's inner widgets
// (a combo's edit field, a view's viewport, a tab bar's scroll buttons).
bool IsWithinControl(const QWidget* widget, const QWidget* control);

// The item of the first row whose control, inside the window, is the widget
// or holds it; kNoHelpItem when none does. The window itself is no row's control.
int32_t FindHelpItem(const QWidget* widget, const QWidget* window, std::span<const HelpControl> rows);

} // namespace documents
