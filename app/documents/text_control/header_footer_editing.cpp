// The moves between the main text and the header and footer parts.

#include "app/documents/text_control/header_footer_editing.h"

#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text.h"

#include <array>

namespace documents {
namespace header_footer_moves {

// A fixed table answers the move buttons: the lookup matches the button and the current part
// against its rows and hands back the target without touching the document. The toggle instead
// reads and changes the active part and the flags of the DocumentText it is given.
struct PartMove {
    int32_t button;
    int32_t from;
    int32_t to;
};

// Button 16 swaps header and footer within a pair; 17 and 18 cross between the pairs, keeping
// header with header and footer with footer.
constexpr std::array<PartMove, 8> kPartMoves = {{
    {16, kHeaderPart, kFooterPart},
    {16, kFooterPart, kHeaderPart},
    {16, kFirstPageHeaderPart, kFirstPageFooterPart},
    {16, kFirstPageFooterPart, kFirstPageHeaderPart},
    {17, kHeaderPart, kFirstPageHeaderPart},
    {17, kFooterPart, kFirstPageFooterPart},
    {18, kFirstPageHeaderPart, kHeaderPart},
    {18, kFirstPageFooterPart, kFooterPart},
}};

} // namespace header_footer_moves

using namespace header_footer_moves;

bool ToggleHeaderFooterEditing(DocumentText& text) {
    if (text.ActivePart() != kMainTextPart) {
        text.SetActivePart(kMainTextPart);
        return false;
    }
    // Comes before the flags are read below, since they decide which header opens; flags already
    // set stay as they are.
    if (text.HeaderFooterFlags() == 0) text.SetHeaderFooterFlags(kHeadersAndFootersFlags);
    const bool ownFirstPage = (text.HeaderFooterFlags() & kFirstPageHeaderPart) != 0;
    text.SetActivePart(ownFirstPage ? kFirstPageHeaderPart : kHeaderPart);
    return true;
}

int32_t HeaderFooterPartAfter(int32_t button, int32_t part) {
    for (const PartMove& move : kPartMoves) {
        if (move.button == button && move.from == part) return move.to;
    }
    return 0;
}

} // namespace documents
