// The CAD control's view: a widget that shows a CAD document through the
// one painter, with its zoom commands and the rubber band of a window zoom.

#include "app/forms/output/cad_view.h"

#include "app/output/cad_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Draws a CAD document from a view made of a centre point and a number of drawing units per pixel;
// the zoom commands change only these. Painting maps through the transform they give, and the
// mouse maps back through its inverse. A window zoom starts with its first corner given, follows
// the mouse, and ends at the next left press or on Escape, with actionStarted and actionEnded
// emitted around it.
CadView::CadView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void CadView::zoomExtents() { showBox(m_document.extents()); }

void CadView::zoomExtentsFramed() {
    zoomExtents();
    zoomScale(output::kCadFramedShare);
}

void CadView::zoomScale(double factor) {
    // A factor above 1 enlarges: 2 units per pixel with factor 2 become 1. Zero, negative and
    // non-finite factors leave the scale alone.
    if (factor > 0 && std::isfinite(factor)) m_unitsPerPixel /= factor;
    update();
}

void CadView::zoomWindow(output::CadPoint firstCorner) {
    // A zoom still running is ended first, so its actionStarted gets its actionEnded before the
    // next one starts.
    cancelCommand();
    m_windowCorner = firstCorner;
    m_rubberEnd = firstCorner;
    emit actionStarted();
    update();
}

void CadView::cancelCommand() {
    if (m_windowCorner) endWindowZoom();
}

void CadView::endWindowZoom() {
    // Cleared before the signal, so a slot may start a new window zoom at once.
    m_windowCorner.reset();
    update();
    emit actionEnded();
}

// The box fills the view: the larger of its two ratios of units to pixels.
void CadView::showBox(const output::CadBox& box) {
    if (box.empty) return;
    m_centre = box.centre();
    const double across = (box.x2 - box.x1) / std::max(1, width());
    const double down = (box.y2 - box.y1) / std::max(1, height());
    // A box of 200 x 100 units in a view of 100 x 100 pixels gives 2 and 1; taking 2 keeps the
    // whole box visible.
    const double unitsPerPixel = std::max(across, down);
    // A box that is a single point gives 0, so only the centre moves.
    if (unitsPerPixel > 0) m_unitsPerPixel = unitsPerPixel;
    update();
}

output::CadPoint CadView::drawingPoint(QPointF pixel) const {
    bool invertible = false;
    const QTransform toDrawing = output::CadDeviceTransform(m_centre, m_unitsPerPixel, size()).inverted(&invertible);
    const QPointF point = toDrawing.map(pixel);
    return {point.x(), point.y()};
}

void CadView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QTransform toDevice = output::CadDeviceTransform(m_centre, m_unitsPerPixel, size());
    output::PaintCadDocument(painter, m_document, toDevice, size());
    if (!m_windowCorner) return;
    painter.setPen(QPen(Qt::gray, 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(toDevice.map(QPointF(m_windowCorner->x, m_windowCorner->y)),
                            toDevice.map(QPointF(m_rubberEnd.x, m_rubberEnd.y)))
                         .normalized());
}

void CadView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const output::CadPoint point = drawingPoint(event->position());
    if (!m_windowCorner) {
        emit pressedAt(point);
        return;
    }
    output::CadBox window;
    window.add(*m_windowCorner);
    window.add(point);
    // A window without width or height leaves the view as it is, but still ends the command.
    if (window.x2 > window.x1 && window.y2 > window.y1) showBox(window);
    endWindowZoom();
}

void CadView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_windowCorner) return;
    m_rubberEnd = drawingPoint(event->position());
    update();
}

void CadView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_windowCorner) cancelCommand();
    else QWidget::keyPressEvent(event);
}
