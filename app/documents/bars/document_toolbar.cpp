// The document toolbar's buttons on the shown document's text control.

#include "app/documents/bars/document_toolbar.h"

#include "app/base/command_states.h"
#include "app/base/program_state.h"
#include "app/documents/document_file_commands.h"
#include "app/documents/document_images.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/document_preview_opening.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/documents_window_port.h"
#include "app/documents/text_control/header_footer_editing.h"
#include "app/documents/links/hyperlinks.h"

#include <array>
#include <cmath>
#include <memory>

namespace documents {
namespace toolbar_buttons {

constexpr int32_t kPasteButton = 4;
constexpr int32_t kHeaderFooterButton = 19;
constexpr int32_t kHeaderFooterDialogButton = 15;
constexpr int32_t kTwipsPerInch = 1440;

int32_t shownKind() { return shell::Program().views.CurrentDocumentKind; }

// Step 7 of a button that changed the text: the undo and clipboard buttons follow.
void updateEditButtons(DocumentPaneWindow& window) {
    window.UpdateDocumentUndoCommands(shownKind());
    window.UpdateDocumentClipboardCommands(shownKind());
}

// Buttons 1, 3, 4, 6 and 7, each only when the control can.
struct EditButton {
    int32_t index;
    bool (DocumentTextControl::*can)() const;
    void (DocumentTextControl::*run)();
};

constexpr std::array<EditButton, 5> kEditButtons = {{
    {1, &DocumentTextControl::CanCopy, &DocumentTextControl::Cut},
    {3, &DocumentTextControl::CanCopy, &DocumentTextControl::Copy},
    {4, &DocumentTextControl::CanPaste, &DocumentTextControl::Paste},
    {6, &DocumentTextControl::CanUndo, &DocumentTextControl::undo},
    {7, &DocumentTextControl::CanRedo, &DocumentTextControl::redo},
}};

bool runEditButton(int32_t index, DocumentTextControl& control) {
    for (const EditButton& button : kEditButtons) {
        if (button.index != index) continue;
        if ((control.*button.can)()) (control.*button.run)();
        return true;
    }
    return false;
}

// Buttons 11 to 14.
bool runInsertButton(int32_t index, DocumentTextControl& control) {
    switch (index) {
    case 11: InsertDocumentHyperlink(shownKind()); return true;
    case 12: InsertImageIntoDocument(shownKind()); return true;
    case 13: InsertTextFrameAtCaret(control); return true;
    case 14: InsertFileIntoDocument(shownKind()); return true;
    default: return false;
    }
}

// Button 19: into the header or footer (the button stays down) or back to the main text.
void toggleHeaderFooter(DocumentPaneWindow& window, DocumentTextControl& control) {
    const bool editing = ToggleHeaderFooterEditing(control);
    if (!editing) shell::UpdateDocumentFormatCommands(-1, control.ViewMode() == kPageLayoutView);
    window.SetToolbarButtonDown(kHeaderFooterButton, editing);
}

// The part the set's change turns a remembered part into: a first page of its
// own moves the header and footer to the first page's, none moves them back.
int32_t partForSet(int32_t part, bool firstPageDifferent) {
    return HeaderFooterPartAfter(firstPageDifferent ? 17 : 18, part);
}

int32_t twipsOfInches(float inches) {
    return static_cast<int32_t>(std::lround(static_cast<double>(inches) * kTwipsPerInch));
}

// The header and footer window's answer for the control; a cancel while no window is registered.
HeaderFooterChoice askHeaderFooter(DocumentTextControl& control, int32_t set) {
    const std::shared_ptr<DocumentsWindowPort> port = shell::Program().windows.DocumentsWindows;
    if (!port) return {};
    return port->ShowHeaderFooterDialog(control, shell::Program().Settings.measurementScale,
                                        control.HeaderFooterDistance(kHeaderPart),
                                        control.HeaderFooterDistance(kFooterPart), set);
}

// Button 15: the header and footer window; after a cancel, header and footer editing stays left.
void editHeaderFooterProperties(DocumentTextControl& control) {
    int32_t part = control.ActivePart();
    const int32_t set = control.HeaderFooterFlags();
    control.SetActivePart(kLeaveHeaderFooterPart);
    const HeaderFooterChoice choice = askHeaderFooter(control, set);
    if (choice.cancel) return;
    control.SetHeaderFooterDistance(kHeaderPart, twipsOfInches(choice.headerInches));
    control.SetHeaderFooterDistance(kFooterPart, twipsOfInches(choice.footerInches));
    const int32_t newSet = choice.firstPageDifferent ? kAllHeaderFooterParts : kHeadersAndFootersFlags;
    control.SetHeaderFooterFlags(newSet);
    const int32_t moved = newSet != set ? partForSet(part, choice.firstPageDifferent) : 0;
    control.SetActivePart(moved != 0 ? moved : part);
    shell::UpdateDocumentFormatCommands(shownKind(), false);
}

// Buttons 2, 8, 15 to 18: each stops after its work.
bool runViewButton(int32_t index, DocumentTextControl& control) {
    if (index == 2) {
        control.ShowReplaceDialog();
    } else if (index == 8) {
        if (const DocumentPreviewOpening* preview = shell::Program().links.DocumentPreview) {
            preview->ShowDocumentPrintPreview(shownKind());
        }
    } else if (index >= 16 && index <= 18) {
        const int32_t next = HeaderFooterPartAfter(index, control.ActivePart());
        if (next != 0) control.SetActivePart(next);
    } else {
        return false;
    }
    return true;
}

} // namespace toolbar_buttons

using namespace toolbar_buttons;

// At the caret (-1), alignment 1, at 0, 0, wrap mode 3.
void InsertTextFrameAtCaret(DocumentTextControl& control) {
    TextFrameSpec frame;
    frame.position = -1;
    frame.alignment = 1;
    frame.x = frame.y = 0;
    frame.width = 2000;
    frame.height = 1000;
    frame.wrapMode = 3;
    frame.leftDistance = frame.topDistance = frame.rightDistance = frame.bottomDistance = 100;
    control.InsertTextFrameWith(frame);
}

void ribDocumentToolbar_Click(int32_t index, int32_t value) {
    DocumentPaneWindow* window = shell::Program().windows.DocumentPanes;
    DocumentTextControl* control = DocumentControlOf(shownKind());
    if (window == nullptr || control == nullptr) return;
    // Another program may have put something on the clipboard since the caret
    // last moved: the menu's Paste, which clicks the button, asks anew.
    if (index == kPasteButton) window->UpdateDocumentClipboardCommands(shownKind());
    if (!window->ToolbarButtonEnabled(index)) return;
    if (index == kHeaderFooterButton) {
        toggleHeaderFooter(*window, *control);
        return;
    }
    if (!value) return;
    window->SetToolbarButtonDown(index, false);
    if (runViewButton(index, *control)) return;
    if (index == kHeaderFooterDialogButton) {
        editHeaderFooterProperties(*control);
    } else if (!runEditButton(index, *control) && !runInsertButton(index, *control)) {
        return;
    }
    updateEditButtons(*window);
}

} // namespace documents
