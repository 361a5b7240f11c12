// A row's least height as room round its cells' one paragraph.

#include "app/documents/tables/table_row_heights.h"

#include "app/base/twips.h"
#include "app/documents/tables/table_padding.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace documents {
namespace {

bool holdsOneParagraph(const QTextTableCell& cell) {
    return cell.firstCursorPosition().block() == cell.lastCursorPosition().block();
}

// The pixels of the tallest font in the paragraph, as Qt lays a line of it
// out (the body font filling in what a format leaves open).
double tallestFontOf(const QTextBlock& block, const QFont& body) {
    const auto heightOf = [&body](const QTextCharFormat& format) {
        return std::ceil(QFontMetricsF(format.font().resolve(body)).height());
    };
    double tallest = heightOf(block.charFormat());
    for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
        if (part.fragment().isValid()) tallest = std::max(tallest, heightOf(part.fragment().charFormat()));
    }
    return tallest;
}

// The height the paragraph's one line takes: its font's, as its line
// spacing sets it.
double lineHeightOf(const QTextBlock& block, const QFont& body) {
    const QTextBlockFormat format = block.blockFormat();
    const double natural = tallestFontOf(block, body);
    if (!format.hasProperty(QTextFormat::LineHeight)) return natural;
    switch (format.lineHeightType()) {
    case QTextBlockFormat::FixedHeight: return format.lineHeight();
    case QTextBlockFormat::MinimumHeight: return std::max(natural, format.lineHeight());
    case QTextBlockFormat::ProportionalHeight: return natural * format.lineHeight() / 100;
    default: return natural;
    }
}

// How much of the room a cell has beside its text goes above it: none for
// text at the top, half for text in the middle, all for text at the bottom.
int32_t roomAbove(QTextCharFormat::VerticalAlignment place, int32_t room) {
    if (place == QTextCharFormat::AlignMiddle) return room / 2;
    return place == QTextCharFormat::AlignBottom ? room : 0;
}

} // namespace

void SetLeastRowHeight(QTextTable& table, int row, int32_t twips, const QFont& body) {
    if (row < 0 || row >= table.rows()) return;
    const QTextTableFormat tableFormat = table.format();
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row || cell.column() != column || cell.rowSpan() > 1 || !holdsOneParagraph(cell)) continue;
        const QTextBlock paragraph = cell.firstCursorPosition().block();
        const QTextBlockFormat spacing = paragraph.blockFormat();
        const double taken = spacing.topMargin() + lineHeightOf(paragraph, body) + spacing.bottomMargin();
        CellPadding padding = PaddingOfCell(cell, tableFormat);
        const double room = double(twips - padding.top - padding.bottom) / shell::TwipsPerPixel - taken;
        if (room <= 0) continue;
        const int32_t roomTwips = int32_t(std::lround(room * shell::TwipsPerPixel));
        const int32_t above = roomAbove(cell.format().verticalAlignment(), roomTwips);
        padding.top += above;
        padding.bottom += roomTwips - above;
        SetPaddingOfCell(cell, padding, tableFormat);
    }
}

} // namespace documents
