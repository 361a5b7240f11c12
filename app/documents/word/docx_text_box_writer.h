// Text frames written into WordprocessingML as Word writes text boxes: an
// anchored or inline drawing of a shape that holds the text, with a VML text
// box for readers that know no such drawings.
#pragma once

#include "app/documents/frames/text_boxes.h"

#include <functional>

class QXmlStreamWriter;

namespace documents::docx {

// Declares the namespaces of the text boxes' shapes and of their VML on the element about to be started (the root).
void DeclareTextBoxNamespaces(QXmlStreamWriter& xml);

// Writes, in the run open, the text box of the shape: in its line where it
// stands in the flow, else placed as WriteAnchor places it; with its line,
// fill and insets; `writeText` writes its
// paragraphs, once for the shape and once for its VML. `number` tells the
// document's drawings apart (from 1).
void WriteTextBox(QXmlStreamWriter& xml, const TextBoxShape& shape, int number,
                  const std::function<void()>& writeText);

} // namespace documents::docx
