// The power switch's screen cursor as the application's override cursor.

#include "app/simulation/screen_cursor.h"

#include <QApplication>

namespace simulation {

// A second hourglass replaces the first rather than stacking on it.
void ShowBusyScreenCursor() {
    if (qApp == nullptr) return;
    if (QApplication::overrideCursor() != nullptr) QApplication::changeOverrideCursor(Qt::WaitCursor);
    else QApplication::setOverrideCursor(Qt::WaitCursor);
}

void ShowDefaultScreenCursor() {
    if (qApp != nullptr && QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
}

} // namespace simulation
