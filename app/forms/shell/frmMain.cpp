// The main window.

#include "app/forms/shell/frmMain.h"

#include "tr10.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(QStringLiteral("Trellisande - engine version %1").arg(GETDLLVERSION()));
    resize(1024, 720);
}
