// The rows and columns of every table of a WordprocessingML part, found in a
// first pass so that each table is made whole at once: Qt adds rows to a
// table one by one only in time that grows with the square of its size.
#pragma once

#include <QByteArray>
#include <map>
#include <optional>

namespace documents::docx {

struct TableSize {
    int rows = 0;
    int columns = 0;  // the widest row's, cells that span counted by their span
};

// By the character offset at which each w:tbl start tag ends, as a
// QXmlStreamReader reading the same bytes reports it. Tables inside content
// that the reader skips are counted too: the offsets keep them apart. None
// for XML that is not well formed or nests elements more deeply than a
// document ever does.
std::optional<std::map<qint64, TableSize>> ScanTableSizes(const QByteArray& xml, int mostColumns);

} // namespace documents::docx
