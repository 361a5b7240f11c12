#include "app/shell/end_on_signal.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/startup.h"
#include "platform/kernel/end_signals.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cstdlib>
#include <memory>

namespace shell {
namespace {

// The level of QApplication::exec's loop; a loop above it belongs to a
// window or a wait that the program is in the middle of.
constexpr int kMainLoopLevel = 1;

// A window that runs a loop of its own: an open menu or a modal window.
QWidget* windowWithOwnLoop() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

void endProgram() {
    if (frmMain* main = Program().windows.MainWindow) {
        main->EndWithoutAsking();
    } else {
        QCoreApplication::exit(EXIT_SUCCESS);
    }
}

// The end asked for by a signal. It is carried out only where the main
// event loop is about to wait for events, with nothing of the program
// running beneath it: ending inside a handler (a message's own pass over the
// events once its box has closed, a job that lets events run) would unload
// windows that the handler and its callers still use, a message box owned by
// a tool window among them. A window with a loop of its own is closed first,
// each time its loop is idle, until the main loop is reached.
class PendingEnd {
public:
    // The watch lives as long as the context, which owns this end.
    void ask(QObject* context) {
        if (m_asked) return;
        m_asked = true;
        m_idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                  context, [this] { onLoopIdle(); });
    }

private:
    bool inNestedLoop() const { return QThread::currentThread()->loopLevel() > kMainLoopLevel; }

    void onLoopIdle() {
        if (m_attemptsLeft > 0 && (windowWithOwnLoop() != nullptr || inNestedLoop())) {
            --m_attemptsLeft;
            if (QWidget* window = windowWithOwnLoop()) window->close();
            return;
        }
        QObject::disconnect(m_idle);
        endProgram();
    }

    bool m_asked = false;
    // How often the end closes a window with a loop of its own before it goes on regardless.
    int m_attemptsLeft = 20;
    QMetaObject::Connection m_idle;
};

} // namespace

void EndOnSignals() {
    const int descriptor = platform::kernel::RouteEndSignalsToPipe();
    if (descriptor < 0) return;
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, qApp);
    auto end = std::make_shared<PendingEnd>();
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [descriptor, end, notifier] {
        while (platform::kernel::TakeEndSignal(descriptor) != 0) {
        }
        if (Program().flags.StartUpRunning) EndStartUpOnSignal();
        end->ask(notifier);
    });
}

} // namespace shell
