// The least height of a table's row, which Word and RTF files give: Qt keeps
// no row height, so the row's cells hold it in their paragraphs' line height,
// which the program's own documents and both exports keep.
#pragma once

#include <cstdint>

class QTextTable;

namespace documents {

// Draws the row at least the twips tall: each cell starting in the row and
// holding one paragraph gets a line at least as tall as the row leaves it
// inside the cell's padding and the paragraph's space before it (Qt leaves
// out a cell's last space after). A taller line of its own stays, as does a
// line of a fixed height.
void SetLeastRowHeight(QTextTable& table, int row, int32_t twips);

} // namespace documents
