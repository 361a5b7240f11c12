// The program's start-up run in the test's own process on a run tree's
// folders, for the tests that follow start-up through its windows.
#pragma once

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/frmSplashScreen.h"
#include "app/shell/startup.h"
#include "platform/kernel/clock.h"
#include "tests/support/run_tree.h"
#include "tests/support/widget_application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <utility>
#include <vector>

namespace testing_support {

// The program's start-up in this process, on a run tree's folders, with the
// clock moved by every pass of the event loop; it ends by throwing, and the
// web addresses it opens are kept instead.
class InProcessStartUp {
public:
    explicit InProcessStartUp(const RunTree& tree) {
        testing_support::ensureWidgetApplication();
        const QProcessEnvironment environment = tree.environment();
        for (const char* name : {"XDG_DATA_DIRS", "XDG_DOCUMENTS_DIR", "HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            m_savedEnvironment.emplace_back(name, qgetenv(name));
            qputenv(name, environment.value(name).toLocal8Bit());
        }
        platform::kernel::useManualClock(0, {8, 0, 0, 0});
        reset();
    }
    ~InProcessStartUp() {
        delete shell::Program().windows.MainWindow;
        delete shell::Program().windows.SplashWindow;
        shell::Program().reset();
        platform::kernel::useSystemClock();
        for (const auto& [name, value] : m_savedEnvironment) qputenv(name, value);
    }
    InProcessStartUp(const InProcessStartUp&) = delete;
    InProcessStartUp& operator=(const InProcessStartUp&) = delete;

    // What one start leaves behind is gone before the next; the library
    // window goes with the main window that owns it.
    void reset() {
        delete shell::Program().windows.MainWindow;
        delete shell::Program().windows.SplashWindow;
        shell::Program().reset();
        shell::ProgramSeams& seams = shell::Program().seams;
        seams.EndProgram = [] { throw shell::StartupEnded(); };
        seams.ProcessEvents = [] {
            platform::kernel::advanceManualClock(10);
            QCoreApplication::processEvents();
        };
        seams.OpenWebAddress = [this](const QString& address) {
            opened.append(address);
            return 0;
        };
    }

    QStringList opened;

private:
    std::vector<std::pair<const char*, QByteArray>> m_savedEnvironment;
};

} // namespace testing_support
