// The save-as dialog's list of library names: painting its lines and
// passing its input on to the dialog.

#include "app/forms/symbols/save_as_list.h"

#include "app/base/standard_colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace save_as_list {

// A colour 0x00BBGGRR as Qt's.
QColor qtColour(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

} // namespace save_as_list

SaveAsList::SaveAsList(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SaveAsList::ShowLines(std::vector<QString> names, int32_t highlightedRow, int32_t lineHeight) {
    m_names = std::move(names);
    m_highlightedRow = highlightedRow;
    m_lineHeight = std::max(lineHeight, 1);
    update();
}

// A plain line is grey on white, the highlighted one white on dark blue.
void SaveAsList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), save_as_list::qtColour(shell::QBColor(15)));
    for (size_t row = 0; row < m_names.size(); ++row) {
        const bool highlighted = static_cast<int32_t>(row) == m_highlightedRow;
        const QRect line(0, static_cast<int32_t>(row) * m_lineHeight, width(), m_lineHeight);
        painter.fillRect(line, save_as_list::qtColour(shell::QBColor(highlighted ? 1 : 15)));
        painter.setPen(save_as_list::qtColour(shell::QBColor(highlighted ? 15 : 8)));
        painter.drawText(line.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_names[row]);
    }
}

void SaveAsList::keyPressEvent(QKeyEvent* event) {
    if (!KeyDown || !KeyDown(event->key())) QWidget::keyPressEvent(event);
}

void SaveAsList::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (MouseDown) MouseDown(static_cast<int32_t>(event->position().y()));
}

void SaveAsList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (GotFocus) GotFocus();
}

void SaveAsList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (LostFocus) LostFocus();
}
