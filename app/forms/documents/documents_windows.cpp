// The text control's dialogs registered as the documents subsystem's window
// port: each shown modally over the control and gone when it closes.

#include "app/forms/documents/documents_windows.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/forms/documents/frmDocumentBullets.h"
#include "app/forms/documents/frmDocumentCharacter.h"
#include "app/forms/documents/frmDocumentFind.h"
#include "app/forms/documents/frmDocumentFrame.h"
#include "app/forms/documents/frmDocumentImage.h"
#include "app/forms/documents/frmDocumentPageSetup.h"
#include "app/forms/documents/frmDocumentParagraph.h"
#include "app/forms/documents/frmDocumentStyles.h"
#include "app/forms/documents/frmDocumentTable.h"
#include "app/forms/documents/frmDocumentTabs.h"
#include "app/forms/documents/frmHeaderFooter.h"
#include "app/forms/documents/frmHyperLink.h"

#include <memory>
#include <optional>
#include <utility>

namespace documents {
namespace documents_windows {

// Shows the dialog over the control's window; whether it was left with Ok.
bool showOver(DocumentTextControl& control, QDialog& dialog) {
    // The window flags are passed along because setParent without them would clear them and turn
    // the dialog into a child widget embedded in the window.
    dialog.setParent(control.window(), dialog.windowFlags());
    // exec returns only once the dialog is closed, so callers may keep the dialog on the stack and
    // read its fields afterwards.
    return dialog.exec() == QDialog::Accepted;
}

// Builds the dialog from the arguments and shows it over the control.
template <class Dialog, class... Arguments>
void showNew(DocumentTextControl& control, Arguments&&... arguments) {
    // The dialog lives just for this call and how it was left is dropped, so this suits dialogs
    // whose caller needs no result back.
    Dialog dialog(std::forward<Arguments>(arguments)...);
    showOver(control, dialog);
}

} // namespace documents_windows

using documents_windows::showNew;
using documents_windows::showOver;

// The first control is the one to show over; the second is handed to the dialog's constructor.
void DocumentsWindows::ShowFindDialog(DocumentTextControl& control) { showNew<frmDocumentFind>(control, control); }

void DocumentsWindows::ShowReplaceDialog(DocumentTextControl& control) {
    showNew<frmDocumentReplace>(control, control);
}

void DocumentsWindows::ShowCharacterDialog(DocumentTextControl& control) {
    showNew<frmDocumentCharacter>(control, control);
}

void DocumentsWindows::ShowParagraphDialog(DocumentTextControl& control) {
    // The ruler unit is read once, as the dialog opens, and handed to its constructor.
    showNew<frmDocumentParagraph>(control, control, control.RulerUnit());
}

void DocumentsWindows::ShowTabsDialog(DocumentTextControl& control) {
    showNew<frmDocumentTabs>(control, control, control.RulerUnit());
}

void DocumentsWindows::ShowStylesDialog(DocumentTextControl& control) { showNew<frmDocumentStyles>(control, control); }

void DocumentsWindows::ShowBulletsDialog(DocumentTextControl& control) {
    showNew<frmDocumentBullets>(control, control);
}

void DocumentsWindows::ShowTextFrameDialog(DocumentTextControl& control) {
    // An empty optional means there is nothing to edit, so the message takes the place of the
    // dialog.
    const std::optional<TextFrameSpec> frame = control.TextFrameAtCaret();
    if (!frame) {
        shell::AppMsgBox("Place the caret in a text frame to set its attributes.",
                         platform::user::MB_OK | platform::user::MB_ICONASTERISK);
        return;
    }
    frmDocumentFrame dialog(control, *frame);
    showOver(control, dialog);
}

void DocumentsWindows::ShowImageDialog(DocumentTextControl& control) {
    // The picture lookup is passed on unchecked, so this dialog opens whatever the caret stands
    // on, unlike those for frames and tables.
    showNew<frmDocumentImage>(control, control, control.ImageAtCaret());
}

// The page of the caret's section; the control refuses a page without room for text.
void DocumentsWindows::ShowPageSetupDialog(DocumentTextControl& control) {
    // The section number is taken once, before the dialog, so the page read and the page written
    // belong to the same section.
    const int32_t section = control.CurrentSection();
    frmDocumentPageSetup dialog(control.SectionPageOf(section), control.RulerUnit());
    // This dialog is given the page but not the control, so its result is written here, and just
    // when it was left with Ok.
    if (showOver(control, dialog)) control.SetSectionPage(section, dialog.Page());
}

void DocumentsWindows::ShowTableDialog(DocumentTextControl& control) {
    // Looked up before the dialog is built, as for text frames: the dialog is constructed from the
    // attributes found here.
    const std::optional<TableAttributes> table = control.TableAttributesAtCaret();
    if (!table) {
        shell::AppMsgBox("Place the caret in a table to set its attributes.",
                         platform::user::MB_OK | platform::user::MB_ICONASTERISK);
        return;
    }
    frmDocumentTable dialog(control, *table);
    showOver(control, dialog);
}

HyperlinkChoice DocumentsWindows::ShowHyperlinkDialog(DocumentTextControl& control, const QString& displayText,
                                                      const QString& targetPath) {
    // Setup fills the dialog before it is shown. The fields are copied into the result while the
    // dialog still exists, however it was closed, so the button index goes along with the texts.
    frmHyperLink dialog;
    dialog.Setup(displayText, targetPath);
    showOver(control, dialog);
    return {dialog.PRV_RetButtonIndex, dialog.PRV_RetDesc, dialog.PRV_RetPath};
}

HeaderFooterChoice DocumentsWindows::ShowHeaderFooterDialog(DocumentTextControl& control, int32_t measurementUnit,
                                                            int32_t headerTwips, int32_t footerTwips,
                                                            int32_t headerFooterSet) {
    frmHeaderFooter dialog;
    dialog.Setup(measurementUnit, headerTwips, footerTwips, headerFooterSet);
    showOver(control, dialog);
    // The values are returned after a cancel too. PRV_Cancel comes first in the result so that the
    // caller can tell, and the first page setting becomes a bool, any nonzero value counting as
    // true.
    return {dialog.PRV_Cancel, dialog.PRV_HeaderValue, dialog.PRV_FooterValue, dialog.PRV_FirstPageDifferent != 0};
}

void RegisterDocumentsWindows() {
    // Held by the program state through a shared pointer. The class has no fields of its own, so
    // registering again merely swaps in an equal object.
    shell::Program().windows.DocumentsWindows = std::make_shared<DocumentsWindows>();
}

} // namespace documents
