// The text control's dialogs registered as the documents subsystem's window
// port: each shown modally over the control and gone when it closes.

#include "app/forms/documents/documents_windows.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "app/documents/document_text_control.h"
#include "app/forms/documents/frmDocumentBullets.h"
#include "app/forms/documents/frmDocumentCharacter.h"
#include "app/forms/documents/frmDocumentFind.h"
#include "app/forms/documents/frmDocumentFrame.h"
#include "app/forms/documents/frmDocumentPageSetup.h"
#include "app/forms/documents/frmDocumentParagraph.h"
#include "app/forms/documents/frmDocumentStyles.h"
#include "app/forms/documents/frmDocumentTabs.h"

#include <memory>
#include <optional>

namespace documents {
namespace documents_windows {

// Shows the dialog over the control's window; whether it was left with Ok.
bool showOver(DocumentTextControl& control, QDialog& dialog) {
    dialog.setParent(control.window(), dialog.windowFlags());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace documents_windows

using documents_windows::showOver;

void DocumentsWindows::ShowFindDialog(DocumentTextControl& control) {
    frmDocumentFind dialog(control);
    showOver(control, dialog);
}

void DocumentsWindows::ShowReplaceDialog(DocumentTextControl& control) {
    frmDocumentReplace dialog(control);
    showOver(control, dialog);
}

void DocumentsWindows::ShowCharacterDialog(DocumentTextControl& control) {
    frmDocumentCharacter dialog(control);
    showOver(control, dialog);
}

void DocumentsWindows::ShowParagraphDialog(DocumentTextControl& control) {
    frmDocumentParagraph dialog(control, control.RulerUnit());
    showOver(control, dialog);
}

void DocumentsWindows::ShowTabsDialog(DocumentTextControl& control) {
    frmDocumentTabs dialog(control, control.RulerUnit());
    showOver(control, dialog);
}

void DocumentsWindows::ShowStylesDialog(DocumentTextControl& control) {
    frmDocumentStyles dialog(control);
    showOver(control, dialog);
}

void DocumentsWindows::ShowBulletsDialog(DocumentTextControl& control) {
    frmDocumentBullets dialog(control);
    showOver(control, dialog);
}

void DocumentsWindows::ShowTextFrameDialog(DocumentTextControl& control) {
    const std::optional<TextFrameSpec> frame = control.TextFrameAtCaret();
    if (!frame) {
        shell::AppMsgBox("Place the caret in a text frame to set its attributes.",
                         platform::user::MB_OK | platform::user::MB_ICONASTERISK);
        return;
    }
    frmDocumentFrame dialog(control, *frame);
    showOver(control, dialog);
}

// The page of the caret's section; the control refuses a page without room for text.
void DocumentsWindows::ShowPageSetupDialog(DocumentTextControl& control) {
    const int32_t section = control.CurrentSection();
    frmDocumentPageSetup dialog(control.SectionPageOf(section), control.RulerUnit());
    if (showOver(control, dialog)) control.SetSectionPage(section, dialog.Page());
}

void RegisterDocumentsWindows() {
    shell::Program().windows.DocumentsWindows = std::make_shared<DocumentsWindows>();
}

} // namespace documents
