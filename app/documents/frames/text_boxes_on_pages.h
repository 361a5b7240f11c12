// Text boxes a file places from the top edge of their page, moved down to
// that place once the text they stand in is laid out on pages.
#pragma once

class QTextDocument;

namespace documents {

// A text laid out on pages: each box of the main flow that its file placed
// from its page's top edge stands there on the page its paragraph is laid
// out on, where that lies below the place its paragraph gives it, as far as
// the page has room for it; else at that place. A box in a cell or in
// another box stands where they do.
void PlaceTextBoxesOnPages(QTextDocument& text);

} // namespace documents
