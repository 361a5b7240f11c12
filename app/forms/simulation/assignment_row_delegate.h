// How the assignment window draws a row of its list: three columns as wide
// as the column headers, each text centred, the selection in dark blue, an
// overloaded motor's row in dark red with a bracket joining it to the row
// of the motor's normal run.
#pragma once

#include <QStyledItemDelegate>
#include <array>
#include <cstdint>

class QListWidget;

class AssignmentRowDelegate : public QStyledItemDelegate {
public:
    // The headers whose widths give the columns'; the list the rows stand in.
    AssignmentRowDelegate(std::array<const QWidget*, 3> headers, QListWidget* list);

    // The columns' widths in pixels: the last narrower by a scroll bar when
    // more rows are listed than the list shows.
    std::array<int32_t, 3> ColumnWidths() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void drawBracket(QPainter* painter, const QRect& row, const std::array<int32_t, 3>& widths) const;

    std::array<const QWidget*, 3> m_headers;
    QListWidget* m_list;
};
