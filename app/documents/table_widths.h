// The widths of a table's columns on a page, in twips, for the writers of
// formats that give every column a length of its own.
#pragma once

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

} // namespace documents
