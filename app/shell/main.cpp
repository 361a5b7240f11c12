// Program entry: starts Qt and the watch for the system's signal to end,
// routes message boxes to the program's dialogs, feeds the input state from
// Qt's events, runs the start-up and then the main window's events until the
// main window has unloaded (on a close, on the signal, or after an unattended
// start).

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/end_on_signal.h"
#include "app/shell/program_services.h"
#include "app/shell/startup.h"
#include "app/shell/startup_seams.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::InstallProgramServices(application);
    shell::RunProgram();
    // An unattended start ends as a close of the main window does: the settings
    // are saved and the temporary files removed.
    const QString picture = shell::QuitAfterStartUpPath();
    const bool pictureSaved = picture.isEmpty() || shell::SaveStartUpPictures(picture);
    if (!picture.isEmpty() || shell::CloseAfterStartUp()) {
        frmMain* mainWindow = shell::Program().windows.MainWindow;
        if (mainWindow == nullptr) return EXIT_FAILURE;
        QTimer::singleShot(0, mainWindow, &QWidget::close);
    }
    const int ended = shell::RunEventLoop();
    return pictureSaved ? ended : EXIT_FAILURE;
}
