// Program entry: starts Qt, routes message boxes to Qt dialogs and shows the
// main window.

#include "app/forms/frmMain.h"
#include "app/shell/system_message_box.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trellisande");
    platform::user::setMessageBoxPresenter(shell::presentSystemBox);
    frmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
