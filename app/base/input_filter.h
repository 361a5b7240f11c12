// The application-wide event filter that keeps the platform's input state:
// mouse buttons and the keys the program polls go down and up with Qt's
// events, Shift and Ctrl are as each mouse and key event of the window
// system reports them, the keys (and the buttons the window system has up)
// are released when a modal window opens or closes, and everything when the
// program loses the focus.
#pragma once

class QCoreApplication;

namespace shell {

// Installs the filter on the application, which owns it.
void installInputStateFilter(QCoreApplication* application);

} // namespace shell
