// A table's padding per side on its format, and each cell's on the cell's
// format, where Qt's layout takes it side by side.

#include "app/documents/tables/table_padding.h"

#include "app/base/twips.h"

#include <QTextTable>
#include <QTextTableCell>
#include <QTextTableFormat>
#include <algorithm>

namespace documents {
namespace table_padding {
namespace {

// Qt's cell sides in the order of CellPadding's.
constexpr std::array<int, 4> kCellSideProperties{QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding,
                                                 QTextFormat::TableCellBottomPadding,
                                                 QTextFormat::TableCellRightPadding};
constexpr size_t kBottom = 2;

// The pixels of space after that a cell's bottom padding lays out over its own.
constexpr int kCarriedSpaceAfterProperty = QTextFormat::UserProperty + 64;

std::array<int32_t*, 4> sidesOf(CellPadding& padding) {
    return {&padding.top, &padding.left, &padding.bottom, &padding.right};
}


// The sides of the format's properties, less the space after its bottom
// carries (a cell's); those it lacks are the padding's.
CellPadding sidesOfFormat(const QTextFormat& format, const std::array<int, 4>& properties, double padding) {
    CellPadding sides;
    const std::array<int32_t*, 4> values = sidesOf(sides);
    for (size_t side = 0; side < values.size(); ++side) {
        const int property = properties[side];
        double pixels = format.hasProperty(property) ? format.doubleProperty(property) : padding;
        if (side == kBottom) pixels = std::max(pixels - format.doubleProperty(kCarriedSpaceAfterProperty), 0.0);
        *values[side] = shell::TwipsOfPixels(pixels);
    }
    return sides;
}

// The cell's format padded with the sides, its bottom laying out the carried
// pixels of space after too. A cell padded as its table's one padding, with
// none carried, has no sides of its own; any other has all four, so that a
// cell without them is one Qt added since.
QTextCharFormat paddedFormat(QTextCharFormat format, const CellPadding& padding, double carried,
                             const QTextTableFormat& table) {
    CellPadding sides = padding;
    const std::array<int32_t*, 4> values = sidesOf(sides);
    const int32_t alike = shell::TwipsOfPixels(table.cellPadding());
    const bool own = padding != CellPadding{alike, alike, alike, alike} || carried > 0;
    for (size_t side = 0; side < values.size(); ++side) {
        if (own) {
            const double carriedHere = side == kBottom ? carried : 0;
            format.setProperty(kCellSideProperties[side], shell::PixelsOfTwips(*values[side]) + carriedHere);
        } else {
            format.clearProperty(kCellSideProperties[side]);
        }
    }
    if (carried > 0) {
        format.setProperty(kCarriedSpaceAfterProperty, carried);
    } else {
        format.clearProperty(kCarriedSpaceAfterProperty);
    }
    return format;
}

template <typename Visit>
void forEachCell(QTextTable& table, Visit visit) {
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() == row && cell.column() == column) visit(cell);
        }
    }
}

// A cell's sides once its table's went from `before` to `after`: those that were the table's follow it.
CellPadding followingTable(CellPadding cell, CellPadding before, CellPadding after) {
    const std::array<int32_t*, 4> sides = sidesOf(cell);
    const std::array<int32_t*, 4> was = sidesOf(before);
    const std::array<int32_t*, 4> now = sidesOf(after);
    for (size_t side = 0; side < sides.size(); ++side) {
        if (*sides[side] == *was[side]) *sides[side] = *now[side];
    }
    return cell;
}

} // namespace
} // namespace table_padding

using namespace table_padding;

CellPadding TablePadding(const QTextTableFormat& format) {
    return sidesOfFormat(format, kTablePaddingProperties, format.cellPadding());
}

void SetTablePadding(QTextTableFormat& format, const CellPadding& padding) {
    format.setCellPadding(shell::PixelsOfTwips(padding.left));
    CellPadding sides = padding;
    const std::array<int32_t*, 4> values = sidesOf(sides);
    const bool alike = padding == CellPadding{padding.left, padding.left, padding.left, padding.left};
    for (size_t side = 0; side < values.size(); ++side) {
        if (alike) {
            format.clearProperty(kTablePaddingProperties[side]);
        } else {
            format.setProperty(kTablePaddingProperties[side], shell::PixelsOfTwips(*values[side]));
        }
    }
}

CellPadding PaddingOfCell(const QTextTableCell& cell, const QTextTableFormat& table) {
    return sidesOfFormat(cell.format(), kCellSideProperties, table.cellPadding());
}

void SetPaddingOfCell(QTextTableCell& cell, const CellPadding& padding, const QTextTableFormat& table) {
    const QTextCharFormat format = cell.format();
    cell.setFormat(paddedFormat(format, padding, format.doubleProperty(kCarriedSpaceAfterProperty), table));
}

QTextCharFormat WithSpaceAfterCarried(const QTextTableCell& cell, double pixels, const QTextTableFormat& table) {
    return paddedFormat(cell.format(), PaddingOfCell(cell, table), std::max(pixels, 0.0), table);
}

void PadNewCells(QTextTable& table) {
    const QTextTableFormat format = table.format();
    if (!format.hasProperty(kTablePaddingProperties[0])) return;
    forEachCell(table, [&format](QTextTableCell& cell) {
        if (!cell.format().hasProperty(kCellSideProperties[0])) SetPaddingOfCell(cell, TablePadding(format), format);
    });
}

void PadCells(QTextTable& table, const std::map<std::pair<int, int>, CellPadding>& own) {
    const QTextTableFormat format = table.format();
    forEachCell(table, [&](QTextTableCell& cell) {
        const auto found = own.find({cell.row(), cell.column()});
        SetPaddingOfCell(cell, found == own.end() ? TablePadding(format) : found->second, format);
    });
}

void ChangeTablePadding(QTextTable& table, const CellPadding& padding) {
    const QTextTableFormat before = table.format();
    QTextTableFormat after = before;
    SetTablePadding(after, padding);
    forEachCell(table, [&](QTextTableCell& cell) {
        SetPaddingOfCell(cell, followingTable(PaddingOfCell(cell, before), TablePadding(before), padding), after);
    });
    table.setFormat(after);
}

} // namespace documents
