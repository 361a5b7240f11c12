// The skin's style sheets on the widgets that wear them: which widgets wear
// which element, and the sheets' colours at the skin's hue.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace shell {

// Dresses the window in the skin held in the program state, whether or not
// the skin counts as loaded yet; nothing when no skin is held.
void DressInSkin(QWidget* window, const QString& element);

// Every dressed window wears the sheets with their colours set to the hue
// (-1: the colours the sheets were written with).
void SetSkinSheetsHue(int32_t hue);

} // namespace shell
