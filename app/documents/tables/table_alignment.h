// Tables that stand centred or at the right between the margins of their
// text, as Word and RTF files place them.
#pragma once

class QTextDocument;

namespace documents {

// Qt places a table centred or at the right of the text's column as though
// the column began at the text's left edge: too far right by the width of
// the text's left margin (half of it when centred). Each such table of the
// text gets margins that take that off again and add up to nothing, so that
// its width stays: at the right, its left margin that width less and its
// right margin that width; centred, half of it each way. Called on a text
// whose margins are set, as it is laid out.
void FitAlignedTables(QTextDocument& text);

} // namespace documents
