// The main window's menus as the shown view needs them: the diagram's menu
// set or the documents', and the Ctrl+letter shortcuts of the view.
#pragma once

#include <cstdint>

namespace shell {

// The menus of the two sets: diagram 1..9, documents 1001..1008.
enum MainMenuId : int32_t {
    kDiagramFileMenu = 1,
    kDiagramHelpMenu = 9,
    kDocumentFileMenu = 1001,
    kDocumentEditMenu = 1002,
    kDocumentViewMenu = 1003,
    kDocumentLabelMenu = 1004,
    kDocumentInsertMenu = 1005,
    kDocumentFormatMenu = 1006,
    kDocumentTableMenu = 1007,
    kDocumentHelpMenu = 1008,
};

// Shows the menu set of the view (0 the diagram, 1..4 a document), hides the
// other, and binds the view's shortcuts. A document's editing menus show only
// while its permission lets it be edited.
void ShowMenuSetForView(int32_t view);

} // namespace shell
