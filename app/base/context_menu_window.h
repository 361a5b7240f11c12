// What the context-menu builder needs of the hidden popup window: the
// command bar the menus are built on, the four values the command event
// reads, and the text controls the document menus are opened over.
#pragma once

#include <cstdint>

class CommandBar;

namespace documents {
class DocumentText;
}

namespace shell {

class ContextMenuWindow {
public:
    virtual ~ContextMenuWindow() = default;
    virtual CommandBar& ContextCommandBar() = 0;
    // The pane or document, and the cell, as the menu kind gives them.
    virtual void SetMenuInfo(int32_t info1, int32_t info2, int32_t info3, int32_t info4) = 0;
    // The text control of the document kind 0 to 3; null when there is none.
    virtual const documents::DocumentText* MenuDocument(int32_t kind) = 0;
};

} // namespace shell
