// The context menus of the diagram panes and of the documents: each is built
// afresh on the popup window's command bar from its kind and the cell's
// information, shown modally at the cursor and deleted again.
#pragma once

#include "app/base/cell_records.h"

#include <QString>
#include <cstdint>

class CommandBar;
class QAction;

namespace editing {

// One list of a context menu: the menu itself or one of its submenus.
struct MenuList {
    CommandBar& bar;
    int32_t id;

    // A command whose parameter is its id, or the parameter given.
    QAction* add(int32_t itemId, const QString& caption, bool groupStart = false) const;
    QAction* add(int32_t itemId, const QString& caption, bool groupStart, const QString& parameter) const;
    // A command whose parameter is a symbol command code.
    QAction* command(int32_t itemId, const QString& caption, int32_t code, bool groupStart = false) const;
    MenuList submenu(int32_t submenuId, const QString& caption, bool groupStart = false) const;
};

// Ticks the item when the condition holds.
void TickWhen(QAction* item, bool ticked);

// Builds the menu of the kind for the cell or document (an unknown kind
// gives an empty menu), shows it at the cursor and returns once it has
// closed and its command has run. The chosen item's parameter is then the
// menus' ContextCommandParameter, 0 when the menu closed without a choice.
// The four values go to the popup window's PRV_Info1 to PRV_Info4.
void ShowDiagramContextMenu(int32_t kind, const shell::CellInfo& info, int32_t info1, int32_t info2, int32_t info3,
                            int32_t info4);
// Adds the items of one section of the symbol menu; sections 0 and above 30 add nothing.
void AddSymbolMenuSection(const MenuList& menu, int32_t section, const shell::CellInfo& info);

} // namespace editing
