// The context menus' window: never shown, it only owns their command bar.

#include "app/forms/shell/frmPopupMenu.h"

#include "app/base/command_bar.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/forms/shell/frmMain.h"

#include <QMenuBar>

// Builds the command bar on a menu bar and enters the window in the program's state under two
// pointers, which the destructor takes out again. SetMenuInfo keeps four numbers about the opened
// menu, and MenuDocument turns a document kind into the main window's text.
frmPopupMenu::frmPopupMenu(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmPopupMenu");
    setWindowTitle("PopUpMenus");
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName("PopupMenuBar");
    commandbarPopupMenu = new CommandBar(m_menuBar, nullptr, this);
    commandbarPopupMenu->setObjectName("commandbarPopupMenu");
    shell::Program().windows.PopupMenuWindow = this;
    shell::Program().windows.ContextMenus = this;
}

frmPopupMenu::~frmPopupMenu() {
    shell::ProgramWindows& windows = shell::Program().windows;
    // Each pointer is cleared only while it still names this window, so a later window's entry
    // survives.
    if (windows.PopupMenuWindow == this) windows.PopupMenuWindow = nullptr;
    if (windows.ContextMenus == this) windows.ContextMenus = nullptr;
}

void frmPopupMenu::SetMenuInfo(int32_t info1, int32_t info2, int32_t info3, int32_t info4) {
    PRV_Info1 = info1;
    PRV_Info2 = info2;
    PRV_Info3 = info3;
    PRV_Info4 = info4;
}

const documents::DocumentText* frmPopupMenu::MenuDocument(int32_t kind) {
    const frmMain* window = shell::Program().windows.MainWindow;
    // Negative kinds are refused here because the cast to size_t below would make them huge
    // indexes.
    if (window == nullptr || kind < 0 || kind >= static_cast<int32_t>(window->Documents->txMainDocument.size())) {
        return nullptr;
    }
    return window->Documents->txMainDocument[static_cast<size_t>(kind)];
}
