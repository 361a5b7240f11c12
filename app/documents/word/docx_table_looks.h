// The conditional formats of a table style (w:tblStylePr): the header and
// total rows, the first and last columns, the banded rows and columns and the
// corner cells, which a table's w:tblLook selects, each with its cells' run
// and paragraph properties, alignments, shading and borders.
#pragma once

#include "app/documents/word/docx_table_borders.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <Qt>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QXmlStreamReader;

namespace documents::docx {

// In the order Word lays them over one another, the last on top: a corner
// cell (north-west, north-east, south-west, south-east) over its row and column.
enum class TablePart {
    Band1Vert,
    Band2Vert,
    Band1Horz,
    Band2Horz,
    FirstColumn,
    LastColumn,
    FirstRow,
    LastRow,
    NwCell,
    NeCell,
    SwCell,
    SeCell
};

struct TableStylePart {
    QTextCharFormat characters;
    QTextBlockFormat spacing;
    std::optional<Qt::Alignment> alignment;  // its paragraphs' (w:pPr/w:jc)
    std::optional<QTextCharFormat::VerticalAlignment> cellAlignment;  // its cells' (w:tcPr/w:vAlign)
    std::optional<QColor> shading;
    WordBorders borders;  // round the part: its edges, and w:insideH and w:insideV between its cells
};

using TableStyleParts = std::map<TablePart, TableStylePart>;

// The part a w:tblStylePr's w:type names; none for a part we do not apply (the whole table).
std::optional<TablePart> TablePartOfType(const QString& type);

// The other style's parts over these: its properties win where it gives them.
void MergeTableStyleParts(TableStyleParts& parts, const TableStyleParts& over);

// Which parts a table takes from its style (w:tblLook): its attributes, else its w:val's bits; none when it gives none.
struct TableLook {
    bool firstRow = false;
    bool lastRow = false;
    bool firstColumn = false;
    bool lastColumn = false;
    bool rowBands = false;
    bool columnBands = false;
};
TableLook ReadTableLook(const QXmlStreamReader& xml);

// How many rows and columns each band spans (w:tblStyleRowBandSize,
// w:tblStyleColBandSize), of a table or its style; none where it gives none.
struct TableBandSizes {
    std::optional<int> rows;
    std::optional<int> columns;
    // The other's sizes where it gives them.
    void takeOver(const TableBandSizes& other);
};
// Reads a band size element the reader stands on into the sizes; false for any other element.
bool ReadTableBandSize(QXmlStreamReader& xml, TableBandSizes& sizes);

// A cell of a table, by its first row and column and its last column.
struct TableCellPlace {
    int rows = 0;
    int columns = 0;
    int row = 0;
    int column = 0;
    int lastColumn = 0;
};

using CellParts = std::vector<std::pair<TablePart, const TableStylePart*>>;

// The parts of the style that the look gives the cell, the one on top last:
// bands of the sizes given (one row or column each where none is), and a
// corner cell's part where the look takes both its row's and its column's.
CellParts PartsOfCell(const TableStyleParts& parts, const TableLook& look, const TableBandSizes& bands,
                      const TableCellPlace& cell);

// The sides the parts give the cell: a part's edges where the cell lies at
// the part's edge, its inside lines elsewhere.
WordBorders BordersOfParts(const CellParts& parts, const TableCellPlace& cell);

} // namespace documents::docx
