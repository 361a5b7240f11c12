#include "app/shell/end_on_signal.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/startup.h"
#include "platform/kernel/end_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>

namespace shell {
namespace {

// How often the end closes a window with a loop of its own before it goes on regardless.
constexpr int kWindowCloseAttempts = 20;

// A window that runs a loop of its own: an open menu or a modal window.
QWidget* windowWithOwnLoop() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

// Such a window is closed first and the end comes back once its loop has
// returned: unloading inside it would leave its caller running on unloaded windows.
void endProgram(int attemptsLeft) {
    if (QWidget* window = windowWithOwnLoop(); window != nullptr && attemptsLeft > 0) {
        window->close();
        QTimer::singleShot(0, qApp, [attemptsLeft] { endProgram(attemptsLeft - 1); });
        return;
    }
    if (frmMain* main = Program().windows.MainWindow) {
        main->EndWithoutAsking();
    } else {
        QCoreApplication::exit(EXIT_SUCCESS);
    }
}

} // namespace

void EndOnSignals() {
    const int descriptor = platform::kernel::RouteEndSignalsToPipe();
    if (descriptor < 0) return;
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [descriptor] {
        while (platform::kernel::TakeEndSignal(descriptor) != 0) {
        }
        if (Program().flags.StartUpRunning) EndStartUpOnSignal();
        endProgram(kWindowCloseAttempts);
    });
}

} // namespace shell
