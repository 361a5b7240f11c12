// Text frames written into RTF as Word writes text boxes: a shape group at
// the box's place with its line, fill and insets, its paragraphs in its \shptxt.
#pragma once

#include "app/documents/frames/text_boxes.h"

#include <QByteArray>

namespace documents::rtf {

// The opening of the shape group of a text box of the shape in a column of
// the width in pixels, up to the start of its \shptxt, which its paragraphs
// follow: at its offset from the column's left, else aligned at its side;
// its drop below its paragraph's top, or its place on the page; the text
// wrapped round it where it floats, above and below it where it stands in
// the flow. `number` tells the document's shapes apart (from 0).
QByteArray TextBoxShapeOpening(const TextBoxShape& shape, double column, int number);

// Closes the \shptxt and shape groups TextBoxShapeOpening opened.
inline constexpr const char* kTextBoxShapeClosing = "}}}";

} // namespace documents::rtf
