// The menu set and the shortcuts of each view.

#include "app/base/menus.h"

#include "app/base/command_bar.h"
#include "app/base/command_table.h"
#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "tr10.h"

#include <QAction>
#include <QMenu>

namespace shell {
namespace {

using namespace commands;

constexpr int32_t kFirstDocumentPermissionSlot = 2;

// Whether the document of a view may be edited: its permission slot reads 0.
bool editable(int32_t view) {
    return view >= 1 && ACCESSPERMISSIONFLAG(0, kFirstDocumentPermissionSlot + view - 1, 0) == 0;
}

void showMenu(const CommandBar& bar, int32_t id, bool shown) {
    if (QMenu* menu = bar.menuOf(id)) menu->menuAction()->setVisible(shown);
}

// Every letter of the table's shortcuts runs the view's command, or none.
void bindKeys(CommandBar& bar, int32_t view) {
    for (const Command& command : Commands()) {
        if (command.key.letter != 0) bar.bindKey(command.key.letter, ShortcutCommand(command.key.letter, view));
    }
}

} // namespace

void ShowMenuSetForView(int32_t view) {
    CommandBar* bar = Program().windows.MainMenu;
    if (bar == nullptr) return;
    const bool canEdit = editable(view);
    const bool textView = view == 1 || view == 3 || view == 4;
    for (int32_t id = kDiagramFileMenu; id <= kDiagramHelpMenu; ++id) {
        if (QAction* item = bar->find(id)) item->setVisible(view == 0);
    }
    showMenu(*bar, kDocumentFileMenu, view != 0);
    showMenu(*bar, kDocumentHelpMenu, view != 0);
    for (const int32_t id : {kDocumentEditMenu, kDocumentInsertMenu, kDocumentFormatMenu, kDocumentTableMenu}) {
        showMenu(*bar, id, textView && canEdit);
    }
    showMenu(*bar, kDocumentViewMenu, textView);
    showMenu(*bar, kDocumentLabelMenu, view == shell::kWireLabelsView && canEdit);
    bindKeys(*bar, view);
}

} // namespace shell
