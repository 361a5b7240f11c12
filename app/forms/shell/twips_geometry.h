// Places and measures widgets in twips, the unit of the main window's layout
// formulas; a widget's geometry itself stays in whole pixels.
#pragma once

#include "app/base/twips.h"

#include <QWidget>
#include <algorithm>

namespace twips_geometry {

using shell::PixelsToTwips;
using shell::TwipsToPixels;

// A negative width or height becomes 0.
inline void Place(QWidget* widget, int32_t left, int32_t top, int32_t width, int32_t height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(TwipsToPixels(width), 0),
                        std::max(TwipsToPixels(height), 0));
}
inline void Move(QWidget* widget, int32_t left, int32_t top) { widget->move(TwipsToPixels(left), TwipsToPixels(top)); }
inline void SetWidth(QWidget* widget, int32_t width) {
    widget->resize(std::max(TwipsToPixels(width), 0), widget->height());
}
inline void SetHeight(QWidget* widget, int32_t height) {
    widget->resize(widget->width(), std::max(TwipsToPixels(height), 0));
}
// A length in pixels, in twips.
inline int32_t px(int32_t pixels) { return PixelsToTwips(pixels); }
inline int32_t Left(const QWidget* widget) { return PixelsToTwips(widget->x()); }
inline int32_t Top(const QWidget* widget) { return PixelsToTwips(widget->y()); }
inline int32_t Width(const QWidget* widget) { return PixelsToTwips(widget->width()); }
inline int32_t Height(const QWidget* widget) { return PixelsToTwips(widget->height()); }
inline int32_t Right(const QWidget* widget) { return Left(widget) + Width(widget); }
inline int32_t Bottom(const QWidget* widget) { return Top(widget) + Height(widget); }

} // namespace twips_geometry
