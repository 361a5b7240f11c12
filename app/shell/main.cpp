// Program entry: starts Qt, routes message boxes to Qt dialogs, feeds the
// input state from Qt's events and shows the main window.

#include "app/forms/frmMain.h"
#include "app/shell/fonts.h"
#include "app/shell/input_filter.h"
#include "app/shell/system_message_box.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trellisande");
    shell::InstallFontSubstitutions();
    platform::user::setMessageBoxPresenter(shell::presentSystemBox);
    shell::installInputStateFilter(&application);
    frmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
