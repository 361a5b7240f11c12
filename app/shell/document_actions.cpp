// The document actions on a document's text control.

#include "app/shell/document_actions.h"

#include "app/base/command_states.h"
#include "app/base/program_state.h"
#include "app/documents/links/action_links.h"
#include "app/documents/document_controls.h"
#include "app/documents/document_files.h"
#include "app/documents/document_images.h"
#include "app/documents/text_control/document_text.h"
#include "app/documents/bars/document_toolbar.h"
#include "app/documents/text_control/header_footer_editing.h"
#include "app/documents/tables/table_selection.h"
#include "app/forms/documents/frmMainDocumentTableDialog.h"
#include "app/forms/shell/frmMain.h"

namespace shell::document_actions {
namespace {

// Carries out menu actions on one document's text control, chosen by its kind. Most actions ask
// TextOf for the control and do nothing when it returns null, so callers needn't check the kind
// first. The control itself holds the state that the toggles flip. The last two actions pass the
// kind straight on to the documents subsystem.
constexpr int32_t kNumbersListFormat = 4;
constexpr int32_t kBulletsListFormat = 2;

} // namespace

documents::DocumentTextControl* TextOf(int32_t kind) {
    frmMain* window = Program().windows.MainWindow;
    // The window is tested before its documents are read. The valid kinds run from 0 to one below
    // the array's size, so a kind of -1 gives null.
    if (window == nullptr || kind < 0 || kind >= static_cast<int32_t>(window->Documents->txMainDocument.size())) {
        return nullptr;
    }
    return window->Documents->txMainDocument[static_cast<size_t>(kind)];
}

void cut(int32_t kind) {
    DocumentText* text = TextOf(kind);
    if (text != nullptr && text->CanCopy()) text->Cut();
}

void copy(int32_t kind) {
    DocumentText* text = TextOf(kind);
    if (text != nullptr && text->CanCopy()) text->Copy();
}

void paste(int32_t kind) {
    DocumentText* text = TextOf(kind);
    if (text != nullptr && text->CanPaste()) text->Paste();
}

void deleteSelection(int32_t kind) {
    DocumentText* text = TextOf(kind);
    if (text != nullptr && text->CanCopy()) text->DeleteSelection();
}

void viewMode(int32_t kind, int32_t mode) {
    if (DocumentText* text = TextOf(kind)) text->SetViewMode(mode);
    // This runs even when the kind has no control. Page layout passes the kind on, so kind 2 gives
    // 2; any other mode gives -1.
    UpdateDocumentFormatCommands(mode == documents::kPageLayoutView ? kind : -1);
}

void toggleControlCharacters(int32_t kind) {
    // The new state is the opposite of what the control reports, so there is no separate flag to
    // keep in step.
    if (DocumentText* text = TextOf(kind)) text->SetControlCharacters(!text->ControlCharacters());
}

void editHeaderOrMainText(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) documents::ToggleHeaderFooterEditing(*text);
}

void insertTextFrame(int32_t kind) {
    if (documents::DocumentTextControl* text = TextOf(kind)) documents::InsertTextFrameAtCaret(*text);
}

void insertInMainText(int32_t kind, void (DocumentText::*insert)()) {
    if (DocumentText* text = TextOf(kind)) {
        // The main text is made active first, so that a break chosen while a header or footer is
        // being edited goes into the main text.
        text->SetActivePart(documents::kMainTextPart);
        (text->*insert)();
    }
}

void numberedList(int32_t kind, int32_t listKind) {
    if (DocumentText* text = TextOf(kind)) {
        // The kind picks the numbering style and the format makes it a numbered list:
        // numberedList<5> sets kind 5, then format 4. Bullets set only the format.
        text->SetListKind(listKind);
        text->SetListFormat(kNumbersListFormat);
    }
}

void bullets(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) text->SetListFormat(kBulletsListFormat);
}

void tableDialog(int32_t kind) {
    frmMainDocumentTableDialog dialog(Program().windows.MainWindow);
    // The control must be handed over before exec, which returns only when the dialog has closed.
    dialog.tx = TextOf(kind);
    dialog.exec();
}

// Selecting the whole table first makes the row deletion remove it.
void deleteTable(int32_t kind) {
    if (documents::DocumentTextControl* text = TextOf(kind)) {
        documents::SelectTable(text);
        text->DeleteTableRows();
    }
}

void toggleGridLines(int32_t kind) {
    if (DocumentText* text = TextOf(kind)) text->SetTableGridLines(!text->TableGridLines());
}

void insertActionLink(int32_t kind) { documents::InsertDocumentActionLink(kind, "", ""); }
void imageProperties(int32_t kind) { documents::DocumentImageProperties(kind); }

} // namespace shell::document_actions
