// The dialogs of a document text control as the documents subsystem reaches
// them: one method per dialog, each working on the control it is given. The
// document windows implement it and start-up registers them; a control's
// dialog routine does nothing while no port is registered.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

class DocumentTextControl;

// The hyperlink window's answer: its button (0 Ok, 1 Cancel or closed, 3
// Delete) and, after Ok, the trimmed display text and target path.
struct HyperlinkChoice {
    int32_t buttonIndex = 1;
    QString displayText;
    QString targetPath;
};

// The header and footer window's answer: cancelled, or both distances in
// inches and whether the first page has a header and footer of its own.
struct HeaderFooterChoice {
    bool cancel = true;
    float headerInches = 0;
    float footerInches = 0;
    bool firstPageDifferent = false;
};

class DocumentsWindowPort {
public:
    virtual ~DocumentsWindowPort() = default;

    virtual void ShowFindDialog(DocumentTextControl& control) = 0;
    virtual void ShowReplaceDialog(DocumentTextControl& control) = 0;
    virtual void ShowCharacterDialog(DocumentTextControl& control) = 0;
    virtual void ShowParagraphDialog(DocumentTextControl& control) = 0;
    virtual void ShowTabsDialog(DocumentTextControl& control) = 0;
    virtual void ShowStylesDialog(DocumentTextControl& control) = 0;
    virtual void ShowBulletsDialog(DocumentTextControl& control) = 0;
    virtual void ShowTextFrameDialog(DocumentTextControl& control) = 0;
    // The selected picture's attributes and the control's image modes.
    virtual void ShowImageDialog(DocumentTextControl& control) = 0;
    // The page of the section at the caret, in the control's ruler unit.
    virtual void ShowPageSetupDialog(DocumentTextControl& control) = 0;
    // The attributes of the table at the caret.
    virtual void ShowTableDialog(DocumentTextControl& control) = 0;
    // The hyperlink window for the texts, a new link's when both are empty.
    virtual HyperlinkChoice ShowHyperlinkDialog(DocumentTextControl& control, const QString& displayText,
                                                const QString& targetPath) = 0;
    // The header and footer window over the control, for the distances in
    // twips shown in the unit (1 millimetres, else inches) and the control's
    // header and footer set.
    virtual HeaderFooterChoice ShowHeaderFooterDialog(DocumentTextControl& control, int32_t measurementUnit,
                                                      int32_t headerTwips, int32_t footerTwips,
                                                      int32_t headerFooterSet) = 0;
};

} // namespace documents
