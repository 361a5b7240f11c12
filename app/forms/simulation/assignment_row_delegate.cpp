// The assignment list's rows drawn column by column.

#include "app/forms/simulation/assignment_row_delegate.h"

#include "app/base/skins.h"
#include "app/base/standard_colors.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

namespace assignment_row_drawing {

// Paints each list row from one string whose three columns are separated by "|". Column widths are
// read from the header widgets at every paint, so rows stay aligned when a header changes. The
// order of painting matters: row background first, then the bracket where the first column is
// empty, then each text on its own patch of background, and the focus frame on top.
constexpr int32_t kDarkBlue = 1;
constexpr int32_t kDarkRed = 4;
constexpr int32_t kRowsShownWithoutScrollBar = 9;
constexpr int32_t kScrollBarWidth = 17;

QColor standardColour(int32_t n) { return shell::QtColour(shell::QBColor(n)); }

} // namespace assignment_row_drawing

// The list owns the delegate as its parent; the headers are only pointed to and must live as long
// as rows are drawn.
AssignmentRowDelegate::AssignmentRowDelegate(std::array<const QWidget*, 3> headers, QListWidget* list)
    : QStyledItemDelegate(list), m_headers(headers), m_list(list) {}

std::array<int32_t, 3> AssignmentRowDelegate::ColumnWidths() const {
    std::array<int32_t, 3> widths{};
    for (size_t n = 0; n < widths.size(); ++n) widths[n] = m_headers[n]->width();
    using namespace assignment_row_drawing;
    // With ten rows a last header of 100 pixels gives a column of 83; with nine it stays 100.
    if (m_list->count() > kRowsShownWithoutScrollBar) widths[2] -= kScrollBarWidth;
    return widths;
}

QSize AssignmentRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {m_list->viewport()->width(), option.fontMetrics.height() + 2};
}

// The text of each column is drawn on the row's background, so that the
// bracket's line passes behind it.
void AssignmentRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    using namespace assignment_row_drawing;
    const QString text = index.data().toString();
    const QStringList columns = text.split(QLatin1Char('|'));
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor back = selected ? standardColour(kDarkBlue) : option.palette.color(QPalette::Base);
    // Selection outranks the overload colour, so a selected overloaded row uses the highlighted
    // text colour.
    const QColor fore = selected                                ? option.palette.color(QPalette::HighlightedText)
                        : text.contains(QLatin1String("[Overloaded]")) ? standardColour(kDarkRed)
                                                                       : standardColour(kDarkBlue);
    painter->save();
    painter->fillRect(option.rect, back);
    const std::array<int32_t, 3> widths = ColumnWidths();
    if (columns.value(0).isEmpty()) drawBracket(painter, option.rect, widths);
    painter->setFont(option.font);
    int32_t left = option.rect.left();
    for (size_t n = 0; n < widths.size(); ++n) {
        const QRect cell(left, option.rect.top(), widths[n], option.rect.height());
        // A missing column yields an empty string, so a short row draws blanks instead of reading
        // past the list.
        const QString column = columns.value(static_cast<int>(n));
        const QRect used = painter->fontMetrics().boundingRect(cell, Qt::AlignCenter | Qt::TextSingleLine, column);
        // The patch interrupts the bracket's line just behind the text. It is cut to the cell so
        // that long text can't erase a neighbour, and empty columns are left out to keep the line
        // whole.
        if (!column.isEmpty()) painter->fillRect(used.intersected(cell), back);
        painter->setPen(fore);
        painter->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, column);
        left += widths[n];
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.rect = option.rect;
        focus.state = option.state;
        focus.backgroundColor = back;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_list);
    }
    // Gives the painter back without this row's font and pen.
    painter->restore();
}

// From the middle of the Type column at the row's top down to the row's
// middle, across to the middle of the Position column and up to the top.
void AssignmentRowDelegate::drawBracket(QPainter* painter, const QRect& row,
                                        const std::array<int32_t, 3>& widths) const {
    // With widths 100, 150 and 83 and a row at left 0, top 40, height 18, the line runs from (50,
    // 40) to (50, 49), (291, 49) and (291, 40). Both ends touch the top edge, so the bracket opens
    // towards the row above.
    const int32_t typeMiddle = row.left() + widths[0] / 2;
    const int32_t positionMiddle = row.left() + widths[0] + widths[1] + widths[2] / 2;
    const int32_t middle = row.top() + row.height() / 2;
    using namespace assignment_row_drawing;
    painter->setPen(QPen(standardColour(kDarkRed), 1));
    const QPoint corners[] = {{typeMiddle, row.top()}, {typeMiddle, middle}, {positionMiddle, middle},
                              {positionMiddle, row.top()}};
    painter->drawPolyline(corners, 4);
}
