// Program entry: starts Qt, routes message boxes to the program's dialogs,
// feeds the input state from Qt's events, runs the start-up and then the
// main window's events.

#include "app/base/fonts.h"
#include "app/base/input_filter.h"
#include "app/shell/message_presenter.h"
#include "app/shell/program_file_browser.h"
#include "app/shell/startup.h"
#include "app/shell/startup_seams.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trellisande");
    shell::InstallFontSubstitutions();
    shell::installProgramMessageBoxPresenter();
    shell::InstallProgramFileBrowser();
    shell::InstallMessageLogFromEnvironment();
    shell::installInputStateFilter(&application);
    shell::RunProgram();
    const QString picture = shell::QuitAfterStartUpPath();
    if (!picture.isEmpty()) return shell::SaveStartUpPictures(picture) ? 0 : 1;
    return QApplication::exec();
}
