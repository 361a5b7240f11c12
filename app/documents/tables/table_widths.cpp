// A table's column widths in twips from Qt's width constraints and its
// cells' padding, its lines and padding.

#include "app/documents/tables/table_widths.h"

#include "app/base/twips.h"
#include "app/documents/tables/table_padding.h"

#include <QColor>
#include <QTextFormat>
#include <QTextTable>
#include <QTextTableCell>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace documents {
namespace table_widths {

// A column that the others leave no room still shows.
constexpr double kLeastColumnTwips = 144;

bool isFixed(const QTextLength& length) { return length.type() == QTextLength::FixedLength; }
bool shares(const QTextLength& length) { return length.type() == QTextLength::VariableLength; }

// Fixed lengths are in pixels and percentages are of `whole`; a variable length counts 0 here, as
// its share is worked out once the others are known.
double twipsOf(const QTextLength& length, double whole) {
    if (isFixed(length)) return length.rawValue() * shell::TwipsPerPixel;
    return length.type() == QTextLength::PercentageLength ? whole * length.rawValue() / 100 : 0;
}

// A table without a width of its own is as wide as its columns when all are fixed, else as wide as
// the text.
double tableTwips(const QTextLength& own, const std::vector<QTextLength>& columns, int32_t textTwips) {
    if (!shares(own)) return twipsOf(own, textTwips);
    if (!std::all_of(columns.begin(), columns.end(), isFixed)) return textTwips;
    return std::accumulate(columns.begin(), columns.end(), 0.0,
                           [](double sum, const QTextLength& column) { return sum + twipsOf(column, 0); });
}

} // namespace table_widths

// Sharing columns split what the others and their own paddings leave, then each gets its padding
// back. With a table of 9000 twips, columns of 50 %, variable and variable, and paddings of 200
// and 400 on the last two, 5100 is taken, each share is 1950, and the widths are 4500, 2150 and
// 2350.
std::vector<int32_t> TableColumnTwips(const QTextTableFormat& format, int columns, int32_t textTwips,
                                      const std::vector<int32_t>& paddings) {
    using namespace table_widths;
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    // A default QTextLength is variable, so columns without a constraint share; constraints past
    // the last column are dropped.
    std::vector<QTextLength> lengths(static_cast<size_t>(std::max(columns, 0)));
    const qsizetype constrained = std::min<qsizetype>(constraints.size(), qsizetype(lengths.size()));
    std::copy_n(constraints.begin(), constrained, lengths.begin());
    const double table = tableTwips(format.width(), lengths, textTwips);
    double taken = 0;
    for (const QTextLength& length : lengths) taken += twipsOf(length, table);
    const auto sharing = std::count_if(lengths.begin(), lengths.end(), shares);
    const auto paddingOf = [&paddings](size_t column) { return column < paddings.size() ? paddings[column] : 0; };
    for (size_t column = 0; column < lengths.size(); ++column) {
        if (shares(lengths[column])) taken += paddingOf(column);
    }
    std::vector<int32_t> twips;
    for (size_t column = 0; column < lengths.size(); ++column) {
        const QTextLength& length = lengths[column];
        // The division runs only for a column that shares, so `sharing` is at least 1 there.
        const double width =
            shares(length) ? (table - taken) / double(sharing) + paddingOf(column) : twipsOf(length, table);
        // The least width is applied after sharing, so the columns can add up to more than the
        // table when the others fill it.
        twips.push_back(static_cast<int32_t>(std::lround(std::max(kLeastColumnTwips, width))));
    }
    return twips;
}

std::vector<int32_t> TableColumnTwips(const QTextTable& table, int32_t textTwips) {
    const QTextTableFormat format = table.format();
    std::vector<int32_t> paddings(static_cast<size_t>(table.columns()), 0);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // cellAt gives a merged cell at each place it covers; one spanning columns has its
            // left and right padding in different columns, so it counts for none.
            if (cell.columnSpan() > 1) continue;
            const CellPadding padding = PaddingOfCell(cell, format);
            int32_t& widest = paddings[static_cast<size_t>(column)];
            widest = std::max(widest, padding.left + padding.right);
        }
    }
    return TableColumnTwips(format, table.columns(), textTwips, paddings);
}

// The border width alone doesn't tell, because SetCellLines can keep a width while the style hides
// the lines.
bool ShowsCellLines(const QTextTableFormat& format) {
    return format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
}

void SetCellLines(QTextTableFormat& format, bool shown, qreal pixels) {
    format.setBorder(pixels);
    format.setBorderStyle(shown ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    format.setBorderCollapse(true);
}

QTextTableFormat WordProcessorTableFormat(bool lines, int32_t paddingTwips) {
    QTextTableFormat format;
    format.setBorderBrush(QColor(Qt::black));
    SetCellLines(format, lines, lines ? 1 : 0);
    format.setCellSpacing(0);
    // Negative twips leave Qt's default padding in place; 0 sets a padding of none.
    if (paddingTwips >= 0) format.setCellPadding(paddingTwips / double(shell::TwipsPerPixel));
    return format;
}

int32_t TableIndentTwips(const QTextTableFormat& format) {
    // Hidden lines add nothing even where the format keeps a width. A 10 pixel margin with a shown
    // 1 pixel border gives 11.5 pixels, to which the left padding is added in twips.
    const qreal lines = ShowsCellLines(format) ? 1.5 * format.border() : 0;
    return int32_t(std::lround((format.leftMargin() + lines) * shell::TwipsPerPixel)) + TablePadding(format).left;
}

// Where the sides differ this is the left one, which SetTablePadding stores as Qt's single
// padding.
int32_t CellPaddingTwips(const QTextTableFormat& format) {
    return int32_t(std::lround(format.cellPadding() * shell::TwipsPerPixel));
}

} // namespace documents
