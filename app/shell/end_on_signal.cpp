#include "app/shell/end_on_signal.h"

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/projects/autosave.h"
#include "app/shell/startup.h"
#include "platform/kernel/end_signals.h"
#include "platform/user/input_state.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <memory>

namespace shell {
namespace {

// The level of QApplication::exec's loop; a loop above it belongs to a
// window or a wait that the program is in the middle of.
constexpr int kMainLoopLevel = 1;
// How long the end lets the windows with a loop of their own close before
// it leaves their loops, and how often it looks at them meanwhile.
constexpr int kClosingMilliseconds = 3000;
constexpr int kPaceMilliseconds = 50;

// A window that runs a loop of its own: an open menu or a modal window.
QWidget* windowWithOwnLoop() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::activeModalWidget();
}

bool inNestedLoop() { return QThread::currentThread()->loopLevel() > kMainLoopLevel; }

// The end asked for by a signal. The program is unloaded only once the main
// event loop has returned, with nothing of the program running beneath it:
// ending inside a handler (a message's own pass over the events once its box
// has closed, a job that lets events run) would unload windows that the
// handler and its callers still use, a message box owned by a tool window
// among them. So the main loop is left where it is about to wait for events,
// with no window of a loop of its own open. Until then such a window is
// closed now and then, as its close box would close it, which any pass over
// the events may do (the user's click could come there too); one that holds
// out past the closing time has its loop left instead, with all the others.
class PendingEnd {
public:
    // The watch lives as long as the context, which owns this end.
    void ask(QObject* context) {
        if (m_asked) return;
        m_asked = true;
        Program().flags.EndingWithoutAsking = true;
        // The waits for a release end (WaitInterruption), and no press or
        // key held so far starts anything more.
        platform::user::resetInputState();
        m_closing.setRemainingTime(kClosingMilliseconds);
        m_idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                  context, [this] { onLoopIdle(); });
        m_pace = new QTimer(context);
        QObject::connect(m_pace, &QTimer::timeout, context, [this] { closeWindowsWithOwnLoops(); });
        m_pace->start(kPaceMilliseconds);
    }

private:
    void onLoopIdle() {
        if (windowWithOwnLoop() == nullptr && !inNestedLoop()) leaveEveryLoop();
    }

    void closeWindowsWithOwnLoops() {
        QWidget* window = windowWithOwnLoop();
        if (window == nullptr && !inNestedLoop()) return;
        if (m_closing.hasExpired()) {
            leaveEveryLoop();
        } else if (window != nullptr) {
            window->close();
        }
    }

    // Every loop returns, the innermost first, as its code goes on;
    // RunEventLoop unloads the program once the main loop has returned.
    void leaveEveryLoop() {
        QObject::disconnect(m_idle);
        m_pace->stop();
        QCoreApplication::exit(EXIT_SUCCESS);
    }

    bool m_asked = false;
    QDeadlineTimer m_closing;
    QMetaObject::Connection m_idle;
    QTimer* m_pace = nullptr;
};

// The process ends from inside the main loop, not through the program's
// unload: the window system's library does so when its display has gone.
// No window can be reached any more; the diagram's changes are kept from its
// data, and the temporary folder is left with them for the next start.
void keepWorkOnExitFromMainLoop() {
    if (!Program().flags.MainLoopRunning || Program().windows.MainWindow == nullptr) return;
    Program().flags.MainLoopRunning = false;
    projects::KeepUnsavedChangesForRecovery();
}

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

int RunEventLoop() {
    // Registered once the program state exists, so that the state outlives the handler.
    std::atexit(keepWorkOnExitFromMainLoop);
    Program().flags.MainLoopRunning = true;
    const int exitCode = QApplication::exec();
    Program().flags.MainLoopRunning = false;
    if (frmMain* main = Program().windows.MainWindow; main != nullptr && Program().flags.EndingWithoutAsking) {
        main->EndWithoutAsking();
    }
    return exitCode;
}

} // namespace shell
