// The screen's size in twips.

#include "app/base/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {

ScreenTwips CurrentScreenTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize pixels = screen->size();
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

} // namespace shell
