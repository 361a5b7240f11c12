// Program entry: starts Qt, routes message boxes to Qt dialogs and shows the
// main window.

#include "app/forms/frmMain.h"
#include "app/shell/qt_message_box.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Trellisande");
    shell::installQtMessageBoxPresenter();
    frmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
