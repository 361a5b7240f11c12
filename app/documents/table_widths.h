// Tables as the writers of other word processors' formats give them: the
// widths of their columns on a page in twips, their lines, and the block
// that Qt keeps before a table without showing it.
#pragma once

#include <QTextFrame>
#include <cstdint>
#include <vector>

class QTextTableFormat;

namespace documents {

// The columns as Qt lays the table out in a text of the width when their
// texts are alike: fixed ones as they are, percentages of the table's width,
// and the others sharing what those leave of it alike; every column at least
// a tenth of an inch wide. The table is as wide as its own width says, else
// as its columns when all are fixed, else as the text.
std::vector<int32_t> TableColumnTwips(const QTextTableFormat& format, int columns, int32_t textTwips);

// Whether the table draws lines round its cells: they have a width and are not hidden.
bool ShowsCellLines(const QTextTableFormat& format);

// Whether the iterator stands on an empty block just before a table, which
// Qt lays the table over: a file shows it as an empty paragraph, so writers
// leave it out, unless a table comes just before it too.
bool IsHiddenBeforeTable(QTextFrame::iterator it);

} // namespace documents
