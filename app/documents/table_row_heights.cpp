// A row's least height as the line height of its cells' one paragraph.

#include "app/documents/table_row_heights.h"

#include "app/base/twips.h"
#include "app/documents/table_padding.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

namespace documents {
namespace {

// Gives each cell that starts in the row and holds one paragraph a minimum line height, worked out
// from the row's height less the cell's padding and the paragraph's top margin.
bool holdsOneParagraph(const QTextTableCell& cell) {
    return cell.firstCursorPosition().block() == cell.lastCursorPosition().block();
}

// Qt lays the cell's last paragraph out without its space after it.
void raiseLine(QTextCursor cursor, double pixels) {
    QTextBlockFormat format = cursor.blockFormat();
    // The space before counts towards the row: 20 pixels with a top margin of 4 ask for a line of
    // 16.
    pixels -= format.topMargin();
    const bool ownLine = format.hasProperty(QTextFormat::LineHeight);
    if (pixels <= 0 || (ownLine && format.lineHeightType() == QTextBlockFormat::FixedHeight)) return;
    if (ownLine && format.lineHeightType() == QTextBlockFormat::MinimumHeight && format.lineHeight() >= pixels) return;
    format.setLineHeight(pixels, QTextBlockFormat::MinimumHeight);
    cursor.setBlockFormat(format);
}

} // namespace

void SetLeastRowHeight(QTextTable& table, int row, int32_t twips) {
    if (row < 0 || row >= table.rows()) return;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        // cellAt gives a merged cell for each position it covers, so only its first one counts; a
        // cell spanning several rows does not set this row's height alone.
        if (cell.row() != row || cell.column() != column || cell.rowSpan() > 1 || !holdsOneParagraph(cell)) continue;
        const CellPadding padding = PaddingOfCell(cell, table.format());
        raiseLine(cell.firstCursorPosition(), double(twips - padding.top - padding.bottom) / shell::TwipsPerPixel);
    }
}

} // namespace documents
