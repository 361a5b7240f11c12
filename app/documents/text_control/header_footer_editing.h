// Moving between a document's main text and its header and footer parts:
// the toggle of the header-and-footer button and the moves between parts.
#pragma once

#include <cstdint>

namespace documents {

class DocumentText;

// In the main text: a document without headers and footers gets a header
// and a footer, and the first-page header (when the set holds it) or the
// header becomes active; true then. Elsewhere: back to the main text; false.
bool ToggleHeaderFooterEditing(DocumentText& text);

// The part that a move button (16 header and footer, 17 to the first page's,
// 18 back from the first page's) goes to from the part; 0 when it stays.
int32_t HeaderFooterPartAfter(int32_t button, int32_t part);

} // namespace documents
