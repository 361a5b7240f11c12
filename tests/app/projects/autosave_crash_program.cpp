// A run of the program that is ended once it has autosaved: it starts as
// the program does on the folders of its environment, draws a wire with
// scripted input, ticks the poll on the manual clock until the autosave copy
// exists and saves pane 0's picture to the first path it is given. Given a
// second path, it then draws a second wire, which no copy holds yet, and
// saves the picture there too. It says "ready" and runs the program's event
// loop, which ends on a signal to end as the program's does.

#include "app/base/fonts.h"
#include "app/base/input_filter.h"
#include "app/base/program_state.h"
#include "app/editing/input_poll.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "app/shell/end_on_signal.h"
#include "app/shell/startup.h"
#include "app/shell/startup_seams.h"
#include "platform/kernel/clock.h"
#include "tests/support/scripted_input.h"
#include "tr10.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

namespace {

using shell::Program;

constexpr int32_t kConnectingLine = 7;

// A point of the pane over a connecting line of an empty cell below the
// rung, found as the engine finds it.
QPoint pointOverConnectingLine(QWidget& pane, int32_t belowRung) {
    for (int y = 2; y < pane.height(); y += 3) {
        for (int x = 2; x < pane.width(); x += 3) {
            const QPoint screen = pane.mapToGlobal(QPoint(x, y));
            platform::user::setCursorPosition({screen.x(), screen.y()});
            int32_t rung = 0, side = 0, column = 0, hot = 0;
            PaneRect box{};
            GETHOTAREA(static_cast<int32_t>(static_cast<PictureBox&>(pane).hWnd()), 0, 0, &rung, &side, &column, &hot,
                       &box, 0, 0);
            if (hot == kConnectingLine && rung > belowRung && column > 1) return {x, y};
        }
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) return 2;
    QApplication::setQuitOnLastWindowClosed(false);
    shell::InstallFontSubstitutions();
    shell::InstallMessageLogFromEnvironment();
    shell::installInputStateFilter(&application);
    platform::kernel::useManualClock(0, {9, 0, 0, 0});
    Program().seams.ProcessEvents = [] {
        platform::kernel::advanceManualClock(10);
        QCoreApplication::processEvents();
    };
    shell::StartProgram();
    frmMain* window = Program().windows.MainWindow;
    if (window == nullptr) return 3;
    PictureBox& pane = *window->picwindow[0];
    const auto drawWire = [&pane](int32_t belowRung) {
        testing_support::ScriptedInput input;
        input.play({{1, {}, &pane, pointOverConnectingLine(pane, belowRung), 3}});
        while (!input.done()) editing::TrackDiagramMouse();
    };
    drawWire(1);
    const QString copy = Program().ApplicationFolders.TempFolder + "/autosave.tmp";
    for (int minute = 0; minute < 10 && !QFile::exists(copy); ++minute) {
        platform::kernel::advanceManualClock(60 * 1000);
        editing::TrackDiagramMouse();
    }
    if (!QFile::exists(copy) || !shell::SaveStartUpPictures(QString::fromLocal8Bit(argv[1]))) return 4;
    if (argc == 3) {
        drawWire(3);
        if (!shell::SaveStartUpPictures(QString::fromLocal8Bit(argv[2]))) return 5;
    }
    shell::EndOnSignals();
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
