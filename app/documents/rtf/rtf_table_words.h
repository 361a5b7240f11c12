// The control words of RTF's table rows and cells, as the RTF export writes them.
#pragma once

#include <QByteArray>
#include <QTextFormat>
#include <QTextFrameFormat>
#include <QTextTableCell>

namespace documents::rtf {

// The widest cell line RTF takes, in twips.
inline constexpr int kWidestLineTwips = 75;

// The lines round each cell of a table that shows them, as wide as the table's.
QByteArray TableLines(const QTextTableFormat& format);

// RTF's word for the kind of line; any kind RTF does not name is single.
QByteArray LineKindWord(QTextFrameFormat::BorderStyle style);

// The row's place between the margins and where the pane draws its table
// (table_widths.h), and its cells' padding: the left one as half the gap
// between them for older readers, and on each side in twips.
QByteArray RowStart(const QTextTableFormat& format);

// Where a cell puts its text between top and bottom, where that is not the top.
QByteArray CellAlignmentWord(QTextCharFormat::VerticalAlignment alignment);

// A cell spanning rows starts a merge down them in its first row and is merged into it below.
QByteArray VerticalMergeWord(const QTextTableCell& cell, int row);

// A cell's padding where it is not its table's. Word takes \clpadl for the
// top and \clpadt for the left side, and other readers follow it.
QByteArray CellPaddingWords(const QTextTableCell& cell, const QTextTableFormat& table);

} // namespace documents::rtf
