// The least height of a table's row, which Word and RTF files give: Qt keeps
// no row height, so the row's cells hold it as room round their text (their
// padding), which the program's own documents and both exports keep. The
// text stays where its cell puts it, at the top of its row, in the middle or
// at the bottom, as word processors draw it.
#pragma once

#include <cstdint>

class QFont;
class QTextTable;

namespace documents {

// Draws the row at least the twips tall: each cell starting in the row and
// holding one paragraph is padded below its line (above it, or half above
// and half below, where it puts its text at the bottom or in the middle) so
// far that the cell, with its paragraph's space after (which the pane lays
// out under the padding, paragraph_spacing.h), is that tall. A cell as tall
// already keeps its padding. `body` is the font of text whose format names none.
void SetLeastRowHeight(QTextTable& table, int row, int32_t twips, const QFont& body);

} // namespace documents
