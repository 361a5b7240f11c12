// The shading of table cells: the cells a selection spans across a table,
// and each cell's background as a colour reference (0x00BBGGRR), which the
// Word and RTF exports write as the cell's shading.
#pragma once

#include <QTextTableCell>
#include <cstdint>
#include <optional>
#include <vector>

class QTextCursor;

namespace documents {

// The cells of a selection across cells of one table, row by row; none when
// the selection lies within one cell or outside tables.
std::vector<QTextTableCell> SelectedCells(const QTextCursor& cursor);

// Every cell of the caret's table, row by row; none outside tables.
std::vector<QTextTableCell> CellsOfTable(const QTextCursor& cursor);

// The cell's background, kNoColour for none.
int32_t CellShading(const QTextTableCell& cell);
// The background the cells share (kNoColour for none); nothing when they differ.
std::optional<int32_t> CommonShading(const std::vector<QTextTableCell>& cells);
// Gives each cell the background; kNoColour takes it off.
void ShadeCells(const std::vector<QTextTableCell>& cells, int32_t colour);

} // namespace documents
