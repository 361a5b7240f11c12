// The context menus' window: never shown, it only owns their command bar.

#include "app/forms/shell/frmPopupMenu.h"

#include "app/base/command_bar.h"
#include "app/base/program_state.h"

#include <QMenuBar>

frmPopupMenu::frmPopupMenu(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmPopupMenu");
    setWindowTitle("PopUpMenus");
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName("PopupMenuBar");
    commandbarPopupMenu = new CommandBar(m_menuBar, nullptr, this);
    commandbarPopupMenu->setObjectName("commandbarPopupMenu");
    shell::Program().windows.PopupMenuWindow = this;
}

frmPopupMenu::~frmPopupMenu() {
    if (shell::Program().windows.PopupMenuWindow == this) shell::Program().windows.PopupMenuWindow = nullptr;
}
