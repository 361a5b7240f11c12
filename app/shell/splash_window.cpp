// The splash window kept in the program state while it is loaded.

#include "app/shell/splash_window.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmSplashScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace shell {
namespace {

frmSplashScreen*& splash() { return Program().windows.SplashWindow; }

// Centred on the screen itself: the splash has no caption to allow for.
void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect place = window->frameGeometry();
    place.moveCenter(screen->geometry().center());
    window->move(place.topLeft());
}

} // namespace

void LoadSplash() {
    if (splash() == nullptr) splash() = new frmSplashScreen();
}

void UnloadSplash() {
    delete splash();
    splash() = nullptr;
}

void ShowSplash() {
    LoadSplash();
    centreOnScreen(splash());
    splash()->show();
}

void HideSplash() {
    if (splash() != nullptr) splash()->hide();
}

} // namespace shell
