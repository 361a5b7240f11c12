// A document's hyperlinks: marked fields whose text the user clicks and whose
// data is the target that opens; inserted, edited and removed in their window.
#pragma once

#include <QString>
#include <cstdint>

namespace documents {

class DocumentTextControl;

// Colours the current field's text as a link (RGB(0, 0, 200), underlined) and
// puts the caret back; with keepTypingLook, typing there also goes on in the
// colour and underline it had before.
void ShowCurrentFieldAsLink(DocumentTextControl& control, bool keepTypingLook);

// Asks for a new link's texts and inserts it at the caret, never inside
// another link, in the link colour and underlined; typing after it goes on in
// the look that was in force before.
void InsertDocumentHyperlink(int32_t documentKind);
// Edits or removes the link at the caret (nothing without one); a removed
// link's text stays where it was.
void EditDocumentHyperlink(int32_t documentKind);
// A hyperlink was clicked: opens its target as the safe open allows; a
// failed open is told the user.
void OpenClickedHyperlink(const QString& target);

} // namespace documents
