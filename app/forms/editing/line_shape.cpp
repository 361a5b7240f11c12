// The line shape: a transparent widget over the line's box that paints it.

#include "app/forms/editing/line_shape.h"

#include "app/base/skins.h"

#include <QPainter>

// Paints one line between two points of the parent, in a widget just large enough to hold it.
// Mouse events pass through to whatever lies beneath, and each setter requests a repaint.
LineShape::LineShape(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::SetEnds(QPoint start, QPoint end) {
    m_start = start;
    m_end = end;
    // A line from (4, 5) to (10, 5) spans 7 by 1 pixels, and the extra pixel makes the widget 8 by
    // 2.
    setGeometry(QRect(start, end).normalized().adjusted(0, 0, 1, 1));
    update();
}

void LineShape::SetBorderStyle(int32_t style) {
    m_style = style;
    update();
}

void LineShape::SetBorderColor(int32_t colour) {
    m_colour = colour;
    update();
}

namespace {

Qt::PenStyle penStyleOf(int32_t borderStyle) {
    switch (borderStyle) {
    case LineShape::kDashed: return Qt::DashLine;
    case LineShape::kDotted: return Qt::DotLine;
    case LineShape::kDashDot: return Qt::DashDotLine;
    case LineShape::kDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Width 0 is Qt's cosmetic pen, one pixel wide under any scaling.
    QPen pen(shell::QtColour(m_colour), 0, penStyleOf(m_style));
    painter.setPen(pen);
    painter.drawLine(m_start - pos(), m_end - pos());
}
