// The text control's dialogs noted as pending calls under the control's
// command names instead of shown, for tests that walk many commands and
// check which routine each reaches.
#pragma once

#include "app/base/pending_calls.h"
#include "app/documents/documents_window_port.h"

#include <string>

namespace testing_support {

class RecordedDocumentDialogs : public documents::DocumentsWindowPort {
public:
    void ShowFindDialog(documents::DocumentTextControl&) override { note("ShowFindDialog"); }
    void ShowReplaceDialog(documents::DocumentTextControl&) override { note("ShowReplaceDialog"); }
    void ShowCharacterDialog(documents::DocumentTextControl&) override { note("ShowCharactersDialog"); }
    void ShowParagraphDialog(documents::DocumentTextControl&) override { note("ShowParagraphDialog"); }
    void ShowTabsDialog(documents::DocumentTextControl&) override { note("ShowTabsDialog"); }
    void ShowStylesDialog(documents::DocumentTextControl&) override { note("ShowStylesDialog"); }
    void ShowBulletsDialog(documents::DocumentTextControl&) override { note("ShowBulletAttributesDialog"); }
    void ShowTextFrameDialog(documents::DocumentTextControl&) override { note("ShowTextFramesDialog"); }
    void ShowPageSetupDialog(documents::DocumentTextControl&) override { note("ShowPageSetupDialog"); }

private:
    static void note(const char* dialog) { shell::NotePendingCall((std::string("DocumentText.") + dialog).c_str()); }
};

} // namespace testing_support
