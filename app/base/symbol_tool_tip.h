// The symbol library's hover tip: what the library window does with the tip
// window, what the tip asks of the library, and the reset every window's
// activation calls. The tip and the library register themselves in the
// program state while they are loaded.
#pragma once

#include "platform/handles/handle_registry.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class QWidget;

namespace shell {

// Where the tip's parts go, in pixels of the tip: the picture, the class
// type's panel in its colours (0x00BBGGRR) and the name's panel; the tip is
// the size given.
struct SymbolTipLayout {
    QRect picture;
    QRect classPanel;
    QRect namePanel;
    QSize size;
    int32_t classBackColor = 0;
    int32_t classTextColor = 0;
};

// The tip window, as the library drives it.
class SymbolToolTip {
public:
    virtual ~SymbolToolTip() = default;

    // Moves and sizes the tip (screen pixels), shows it without taking the
    // activation and starts its timer, which hides it once the mouse leaves
    // the library's symbols.
    virtual void ShowTip(const QRect& place) = 0;
    // Clears the picture to the colour (0x00BBGGRR); the library then draws
    // the symbol's frames into the picture's device context.
    virtual void ClearPicture(int32_t backColor) = 0;
    virtual platform::Handle PictureDc() const = 0;
    // The two text panels below the picture.
    virtual void SetPanelTexts(const QString& first, const QString& second) = 0;
    // Hides the tip, stops its timer and clears its picture.
    virtual void HideTip() = 0;
    // Places the parts as given, from then on.
    virtual void LayOutTip(const SymbolTipLayout& layout) = 0;
    virtual bool TipShown() const = 0;
};

// The library window, as the tip asks it.
class SymbolToolTipHost {
public:
    virtual ~SymbolToolTipHost() = default;

    // Whether the library is shown and enabled, so that its tip may stay.
    virtual bool ShowsSymbolTips() const = 0;
    // Whether the control is the library's symbol picture or its selection box.
    virtual bool IsSymbolTipArea(const QWidget* control) const = 0;
    // Hides the tip and stops the library's hover timer.
    virtual void ResetToolTip() = 0;
};

// The library's ResetToolTip, as a window's activation calls it; nothing
// while no library is loaded.
void ResetSymbolToolTip();

} // namespace shell
