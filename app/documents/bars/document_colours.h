// The text and background colours of a document: the two swatches of the
// document button bar show them, and the colour dialog changes them.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace documents {

// The colour dialog over the owner, preset with the colour reference; the
// colour chosen, nothing when cancelled.
std::optional<int32_t> ChooseDocumentColour(int32_t preset, QWidget* owner);

// Paints swatch 0 with the document's text colour and swatch 1 with its
// background colour; an unset colour paints the skin's first colour. A kind
// below 0 (the diagram shown) paints nothing.
void ShowDocumentColours(int32_t documentKind);

// Which: 1 the text colour, any other the background colour of the shown
// document's selection. The colour dialog opens preset with the colour (0
// when unset); a chosen colour that differs, or any chosen colour over an
// unset one, is set. A cancel changes nothing.
void PickDocumentColour(int32_t documentKind, int32_t which);

} // namespace documents
