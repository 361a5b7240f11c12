// Program entry: starts Qt, routes message boxes to the program's dialogs,
// feeds the input state from Qt's events and shows the main window.

#include "app/forms/shell/frmMain.h"
#include "app/shell/app_message_box.h"
#include "app/shell/fonts.h"
#include "app/shell/input_filter.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trellisande");
    shell::InstallFontSubstitutions();
    shell::installProgramMessageBoxPresenter();
    shell::installInputStateFilter(&application);
    frmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
