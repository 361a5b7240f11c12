// The lines of WordprocessingML tables: the borders a table style, a table
// (w:tblBorders) and a cell (w:tcBorders) give, resolved into each cell's own
// lines in the pane, and the cells' own lines written back as w:tcBorders.
#pragma once

#include "app/documents/tables/cell_lines.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

class QTextTable;
class QTextTableCellFormat;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace documents::docx {

// A table's edges and the lines between its rows and columns; a cell uses the first four.
enum class BorderEdge { Top, Left, Bottom, Right, InsideH, InsideV };

struct WordBorders {
    std::array<std::optional<CellLine>, 6> edges;  // by BorderEdge; none where it says nothing

    std::optional<CellLine>& operator[](BorderEdge edge) { return edges[static_cast<size_t>(edge)]; }
    const std::optional<CellLine>& operator[](BorderEdge edge) const { return edges[static_cast<size_t>(edge)]; }
    // The edges the other names take its lines; the rest stay.
    void takeOver(const WordBorders& other);
    bool empty() const {
        return std::none_of(edges.begin(), edges.end(),
                            [](const std::optional<CellLine>& line) { return line.has_value(); });
    }
};

// The sides inside the current element (w:tblBorders, w:tcBorders, w:pBdr's
// shape): w:val gives the kind ("nil" and "none" hide the side), w:sz the
// width in eighths of a point, w:color the colour ("auto" the text's).
WordBorders ReadWordBorders(QXmlStreamReader& xml);

// The lines of a table whose style the file names but does not hold: Word's own styles draw a grid.
WordBorders GridBorders();

// Gives the table the lines its borders and its cells' own borders (by row
// and column of the cell's first grid place) draw: a grid of one line alike
// everywhere stays the table's own; any other lines go to each cell's sides.
void LineCells(QTextTable& table, const WordBorders& borders,
               const std::map<std::pair<int, int>, WordBorders>& cellBorders);

// The cell's own lines as w:tcBorders; nothing when it has none.
void WriteCellBorders(QXmlStreamWriter& xml, const QTextTableCellFormat& format);

} // namespace documents::docx
