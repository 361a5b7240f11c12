// Tables as the writers of other word processors' formats give them: the
// widths of their columns on a page in twips, and their lines.
#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

class QTextTable;
class QTextTableFormat;

namespace documents {

// The columns as Qt lays the table out in a text of the width when their
// texts are alike: fixed ones as they are, percentages of the table's width,
// and the others sharing what those leave of it alike; every column at least
// a tenth of an inch wide. The table is as wide as its own width says, else
// as its columns when all are fixed, else as the text.
// Where `paddings` gives each column's padding (left and right together, in
// twips), the columns that share are each as much wider as their padding
// asks for, as Qt gives each its content's width with its padding first.
std::vector<int32_t> TableColumnTwips(const QTextTableFormat& format, int columns, int32_t textTwips,
                                      const std::vector<int32_t>& paddings = {});
// The table's columns so, each padded as the widest padding of its cells.
std::vector<int32_t> TableColumnTwips(const QTextTable& table, int32_t textTwips);

// Whether the table draws lines round its cells: they have a width and are not hidden.
bool ShowsCellLines(const QTextTableFormat& format);

// Lines of the pixels' width round every cell, one between two cells, or
// none; hidden lines keep their width for when they are shown again.
void SetCellLines(QTextTableFormat& format, bool shown, qreal pixels);

// A table as a word processor's file gives it: its cells touch, with one
// line of a pixel between them or none, and have the padding (twips; a
// negative one is Qt's own); a line that names no colour is black, the
// text's (Qt would draw it grey).
QTextTableFormat WordProcessorTableFormat(bool lines, int32_t paddingTwips);

// How far right of the text's margin a word processor is told to put the
// table (Word's w:tblInd, RTF's \trleft with the row's padding) for its left
// line to stand where the pane draws it, in twips: those readers put the
// first cell's text there and the line's middle its padding further left;
// the pane draws the line's middle one and a half line widths right of the
// table's own margin.
int32_t TableIndentTwips(const QTextTableFormat& format);

// The table's cell padding in whole twips.
int32_t CellPaddingTwips(const QTextTableFormat& format);

} // namespace documents
