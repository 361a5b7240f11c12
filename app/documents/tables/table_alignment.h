// Tables that stand centred or at the right between the margins of their
// text, as Word and RTF files place them.
#pragma once

class QTextDocument;

namespace documents {

// Qt places a table centred or at the right of the text's column as though
// the column began at the text's left edge, too far right by the width of
// the text's left margin (half of it when centred): each such table of the
// text gets a right margin of that width, which Qt's placement takes off
// again. Called on a text whose margins are set, as they are laid out.
void FitAlignedTables(QTextDocument& text);

} // namespace documents
