// Inserting, editing and opening hyperlinks on a document's text control.

#include "app/documents/links/hyperlinks.h"

#include "app/base/app_message_box.h"
#include "app/base/program_state.h"
#include "app/documents/document_pane_window.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/documents_window_port.h"
#include "app/documents/links/link_targets.h"
#include "app/documents/links/marked_fields.h"

namespace documents {
namespace hyperlinks {

// Asks the hyperlink window for a text and a target and stores them in a marked field of the
// document's text control. Inserting and editing both make the field current before setting its
// text, attributes or look, because those calls act on the current field. Opening a clicked link
// needs only its target and touches no control.
constexpr int32_t kLinkEditAttribute = 1;
constexpr int32_t kOkButton = 0;
// The action editor answers 2 for its delete button, so the two windows' codes are not
// interchangeable.
constexpr int32_t kDeleteButton = 3;

// The window's answer; a cancel while no window is registered.
HyperlinkChoice askForLink(DocumentTextControl& control, const QString& text, const QString& path) {
    const auto& windows = shell::Program().windows.DocumentsWindows;
    return windows ? windows->ShowHyperlinkDialog(control, text, path) : HyperlinkChoice{};
}

void setLinkAttributes(DocumentTextControl& control, const QString& path) {
    control.SetFieldEditAttribute(kLinkEditAttribute);
    control.SetFieldType(kLinkFieldType);
    control.SetFieldData(path);
}

} // namespace hyperlinks

void ShowCurrentFieldAsLink(DocumentTextControl& control, bool keepTypingLook) {
    // Colouring works through the selection, which moves the caret, so the cursor is saved whole
    // and put back afterwards.
    const QTextCursor caret = control.textCursor();
    // Colour and underline are read before the selection moves to the link, while they still
    // describe the look at the caret.
    const int32_t colour = control.TextColour();
    const bool underlined = control.Underline();
    control.SetSelection(control.FieldStart(), control.FieldLength());
    control.SetTextColour(kLinkTextColour);
    control.SetUnderline(true);
    control.setTextCursor(caret);
    if (!keepTypingLook) return;
    // These must follow the caret's return; with the field still selected they would undo the link
    // look just given.
    control.SetTextColour(colour);
    control.SetUnderline(underlined);
}

void InsertDocumentHyperlink(int32_t documentKind) {
    using namespace hyperlinks;
    DocumentTextControl* control = DocumentControlOf(documentKind);
    if (control == nullptr) return;
    if (control->FieldIdAtCaret() != 0) {
        shell::AppMsgBox("A hyperlink cannot be inserted inside another link. Please move the cursor outside the link.",
                         platform::user::MB_ICONASTERISK);
        return;
    }
    const HyperlinkChoice choice = askForLink(*control, QString(), QString());
    // Every other answer, delete included, inserts nothing.
    if (choice.buttonIndex != kOkButton) return;
    const int32_t id = control->InsertField(choice.displayText);
    if (id == 0) return;
    control->SetCurrentField(id);
    setLinkAttributes(*control, choice.targetPath);
    ShowCurrentFieldAsLink(*control, true);
}

void EditDocumentHyperlink(int32_t documentKind) {
    using namespace hyperlinks;
    DocumentTextControl* control = DocumentControlOf(documentKind);
    // A missing control also gives 0, so the one test below covers both cases.
    const int32_t id = control ? control->FieldIdAtCaret() : 0;
    if (id == 0) return;
    control->SetCurrentField(id);
    const HyperlinkChoice choice = askForLink(*control, control->FieldText(), control->FieldData());
    if (choice.buttonIndex == kOkButton) {
        control->SetFieldText(choice.displayText);
        control->SetFieldEditAttribute(kLinkEditAttribute);
        control->SetFieldData(choice.targetPath);
    } else if (choice.buttonIndex == kDeleteButton) {
        control->DeleteField();
    }
}

// Action links run in the simulation and are never opened.
void OpenClickedHyperlink(const QString& target) {
    // DocumentLinkClicked already sorts out action links; this keeps the rule for any other
    // caller.
    if (IsActionLinkData(target)) return;
    // Only Failed brings up the message; every other result ends quietly.
    if (OpenLinkTarget(target) != LinkOpenResult::Failed) return;
    shell::AppMsgBox("An error occurred while trying to open the link.", platform::user::MB_ICONEXCLAMATION);
}

} // namespace documents
