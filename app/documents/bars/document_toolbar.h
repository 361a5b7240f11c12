// The document toolbar: what each of its buttons does to the shown
// document's text control.
#pragma once

#include <cstdint>

namespace documents {

class DocumentTextControl;

// A click of the button with its new pressed state. Every button but 19 is a
// push button: a release does nothing and a press sets it back up. Button 19
// toggles header and footer editing and is set down or up without a click.
void ribDocumentToolbar_Click(int32_t index, int32_t value);

// The toolbar's text frame at the caret: 2000 by 1000 twips, 100 twips from
// the text on each side, floating at the left with the text wrapped round it.
void InsertTextFrameAtCaret(DocumentTextControl& control);

} // namespace documents
