// The padding inside a table's cells on each side: the table's own, which
// its cells take, and a cell's own where a file gives it one of its own.
#pragma once

#include <QTextFormat>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

class QTextTable;
class QTextTableCell;
class QTextTableFormat;

namespace documents {

// Twips on each side of a cell's content.
struct CellPadding {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    friend bool operator==(const CellPadding&, const CellPadding&) = default;
};

// The table's sides are properties of its format of their own, as Qt keeps
// one padding for a table; they are there only where the sides differ, and
// Qt's one padding is the left side's, so that a table padded alike on all
// sides stays as the program made tables before.
inline constexpr std::array<int, 4> kTablePaddingProperties{
    QTextFormat::UserProperty + 60, QTextFormat::UserProperty + 61, QTextFormat::UserProperty + 62,
    QTextFormat::UserProperty + 63};

CellPadding TablePadding(const QTextTableFormat& format);
void SetTablePadding(QTextTableFormat& format, const CellPadding& padding);

// The padding a cell is given: its own sides (Qt's cell padding), else its
// table's one padding; less the space after that its bottom carries.
CellPadding PaddingOfCell(const QTextTableCell& cell, const QTextTableFormat& table);
// Gives the cell the sides; a cell padded alike on all sides as the table's
// one padding is left to it, unless its bottom carries a space after.
void SetPaddingOfCell(QTextTableCell& cell, const CellPadding& padding, const QTextTableFormat& table);

// Qt lays a cell's last paragraph out without its space after, which word
// processors draw: the cell's format with the pixels of that space laid out
// under its own bottom padding (0: none), which its padding leaves out.
QTextCharFormat WithSpaceAfterCarried(const QTextTableCell& cell, double pixels, const QTextTableFormat& table);

// Pads every cell of the table as its table, or with its own sides where
// `own` gives them by the cell's row and column.
void PadCells(QTextTable& table, const std::map<std::pair<int, int>, CellPadding>& own);

// Pads the cells Qt added to a table padded differently on its sides (a row
// or column inserted) as the table.
void PadNewCells(QTextTable& table);

// Gives the table the padding and each cell that took the table's side the new one; a side of a
// cell's own stays.
void ChangeTablePadding(QTextTable& table, const CellPadding& padding);

} // namespace documents
