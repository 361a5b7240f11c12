// A documents window port that only notes which dialog a text control asked
// for, so command tests see the dialog requested without opening it.
#pragma once

#include "app/base/pending_calls.h"
#include "app/documents/documents_window_port.h"

namespace testing_support {

// Stands in for the dialogs a text control can ask for: each call is passed to
// shell::NotePendingCall under a fixed name and returns at once, so no modal loop runs and the
// control is left untouched. The port holds no state of its own; what was asked for is read from
// the pending calls. The two dialogs that return a choice also note the values the control handed
// over, then give back a default-made one.
class NotingDocumentsPort : public documents::DocumentsWindowPort {
public:
    using Control = documents::DocumentTextControl;
    void ShowFindDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowFindDialog"); }
    void ShowReplaceDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowReplaceDialog"); }
    void ShowCharacterDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowCharacterDialog"); }
    void ShowParagraphDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowParagraphDialog"); }
    void ShowTabsDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowTabsDialog"); }
    void ShowStylesDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowStylesDialog"); }
    void ShowBulletsDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowBulletsDialog"); }
    void ShowTextFrameDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowTextFrameDialog"); }
    void ShowImageDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowImageDialog"); }
    void ShowPageSetupDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowPageSetupDialog"); }
    void ShowTableDialog(Control&) override { shell::NotePendingCall("DocumentsWindows.ShowTableDialog"); }
    // The text and path go into the note, so a test can check what the control offered the dialog
    // as well as that it asked. The caller goes on with an empty-braced choice, whatever was
    // passed in.
    documents::HyperlinkChoice ShowHyperlinkDialog(Control&, const QString& text, const QString& path) override {
        shell::NotePendingCall("DocumentsWindows.ShowHyperlinkDialog", text, path);
        return {};
    }
    // The four numbers are noted in the order of the parameters: unit, header, footer, set.
    // Swapping two of them would still compile, as all are int32_t, but would change the note.
    documents::HeaderFooterChoice ShowHeaderFooterDialog(Control&, int32_t unit, int32_t header, int32_t footer,
                                                         int32_t set) override {
        shell::NotePendingCall("DocumentsWindows.ShowHeaderFooterDialog", unit, header, footer, set);
        return {};
    }
};

} // namespace testing_support
