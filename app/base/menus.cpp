// The menu set and the shortcuts of each view.

#include "app/base/menus.h"

#include "app/base/command_bar.h"
#include "app/base/command_ids.h"
#include "app/base/program_state.h"
#include "app/base/view_state.h"
#include "tr10.h"

#include <QAction>
#include <QMenu>
#include <array>

namespace shell {
namespace {

using namespace commands;

constexpr int32_t kFirstDocumentPermissionSlot = 2;

constexpr int32_t kNoBinding = 0;
constexpr int32_t kKeepBinding = -1;

// A key and the command it runs in the diagram view and in the document views.
struct KeyBinding {
    char letter;
    int32_t diagram;
    int32_t document;
};
// The table order; Ctrl+L is bound in the diagram view only and keeps its
// binding in the document views. Ctrl+P prints what the view shows: the
// diagram, or the shown document (the documents' print items follow their
// "Print The Diagram..." in the views' order).
constexpr std::array<KeyBinding, 14> kKeyBindings = {{
    {'N', kNewProjectDefault, kDocumentNewProjectDefault},
    {'W', kNewProjectWizard, kDocumentNewProjectWizard},
    {'O', kOpenProject, kDocumentOpenProject},
    {'P', kPrintDiagram, kDocumentPrintDiagram},
    {'G', kGrabDiagramClip, kNoBinding},
    {'S', kSaveProject, kDocumentSaveProject},
    {'T', kExportDiagram, kNoBinding},
    {'L', kLogin, kKeepBinding},
    {'Z', kUndo, kDocumentUndo},
    {'Q', kRedo, kDocumentRedo},
    {'X', kCutDiagramSelection, kDocumentCut},
    {'C', kCopyDiagramSelection, kDocumentCopy},
    {'V', kPasteToDiagram, kDocumentPaste},
    {'A', kSelectUnselect, kDocumentSelectAll},
}};

// Whether the document of a view may be edited: its permission slot reads 0.
bool editable(int32_t view) {
    return view >= 1 && ACCESSPERMISSIONFLAG(0, kFirstDocumentPermissionSlot + view - 1, 0) == 0;
}

void showMenu(const CommandBar& bar, int32_t id, bool shown) {
    if (QMenu* menu = bar.menuOf(id)) menu->menuAction()->setVisible(shown);
}

void bindKeys(CommandBar& bar, int32_t view) {
    for (const KeyBinding& key : kKeyBindings) {
        if (view == 0) {
            bar.bindKey(key.letter, key.diagram);
        } else if (key.document != kKeepBinding) {
            bar.bindKey(key.letter, key.document == kDocumentPrintDiagram ? key.document + view : key.document);
        }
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
