// Where a labelled list item's label and first line stand, as word
// processors place them: the label at the item's first-line indent (its text
// indent less its hanging), its text after it at the text indent, else at the
// next tab stop, or a space or nothing after the label, as its level says.
#pragma once

#include <QtGlobal>
#include <optional>

class QTextBlock;
class QTextDocument;

namespace documents {

// Whether the program draws the item's label: Qt draws those of the lists it
// numbers itself, and bullets whose level gives no character.
bool LabelDrawnByProgram(const QTextBlock& block);

// Starts each labelled item's first line where its text follows its label,
// a numbered heading's at its level's indent. Run once a file's text stands
// in the text it shows in, in its fonts; the first lines stay so till the
// next file comes in.
void PlaceListLabels(QTextDocument& text);

// How far before its first line's text an item's label of the width starts,
// in pixels, as its level aligns it at the item's first-line indent; none
// for a paragraph of no labelled list.
std::optional<qreal> ListLabelOffset(const QTextBlock& block, qreal labelWidth);

} // namespace documents
