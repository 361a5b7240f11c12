// The hidden window whose command bar holds the context menus of the diagram
// panes and the documents, and what the menu builder leaves for the command
// event: the pane or document kind the menu was opened for, and its cell.
#pragma once

#include "app/base/context_menu_window.h"

#include <QWidget>
#include <cstdint>

class CommandBar;
class QMenuBar;

class frmPopupMenu : public QWidget, public shell::ContextMenuWindow {
    Q_OBJECT
public:
    explicit frmPopupMenu(QWidget* parent = nullptr);
    ~frmPopupMenu() override;

    CommandBar& ContextCommandBar() override { return *commandbarPopupMenu; }
    void SetMenuInfo(int32_t info1, int32_t info2, int32_t info3, int32_t info4) override;
    // The main window's document of the kind.
    const documents::DocumentText* MenuDocument(int32_t kind) override;

    CommandBar* commandbarPopupMenu = nullptr;
    // The pane (0 or 1) or the document kind; the cell's rung, side and column.
    int32_t PRV_Info1 = 0;
    int32_t PRV_Info2 = 0;
    int32_t PRV_Info3 = 0;
    int32_t PRV_Info4 = 0;

private:
    QMenuBar* m_menuBar = nullptr;
};
