// The text control's dialogs as the documents subsystem opens them: its
// window port, each dialog shown modally on the control it is given.
#pragma once

#include "app/documents/documents_window_port.h"

namespace documents {

class DocumentsWindows : public DocumentsWindowPort {
public:
    void ShowFindDialog(DocumentTextControl& control) override;
    void ShowReplaceDialog(DocumentTextControl& control) override;
    void ShowCharacterDialog(DocumentTextControl& control) override;
    void ShowParagraphDialog(DocumentTextControl& control) override;
    void ShowTabsDialog(DocumentTextControl& control) override;
    void ShowStylesDialog(DocumentTextControl& control) override;
    void ShowBulletsDialog(DocumentTextControl& control) override;
    // Says so when the caret is in no text frame.
    void ShowTextFrameDialog(DocumentTextControl& control) override;
    // Without a selected picture only the control's image modes can be set.
    void ShowImageDialog(DocumentTextControl& control) override;
    void ShowPageSetupDialog(DocumentTextControl& control) override;
    // Says so when the caret is in no table.
    void ShowTableDialog(DocumentTextControl& control) override;
    HyperlinkChoice ShowHyperlinkDialog(DocumentTextControl& control, const QString& displayText,
                                        const QString& targetPath) override;
    HeaderFooterChoice ShowHeaderFooterDialog(DocumentTextControl& control, int32_t measurementUnit,
                                              int32_t headerTwips, int32_t footerTwips,
                                              int32_t headerFooterSet) override;
};

// Makes these windows the documents subsystem's window port; start-up calls it.
void RegisterDocumentsWindows();

} // namespace documents
