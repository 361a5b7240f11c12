// The drawing box: its surface, kept over resizes, and its mouse events.

#include "app/forms/editing/drawing_box.h"

#include "platform/gdi/basics.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/surfaces.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace gdi = platform::gdi;

DrawingBox::DrawingBox(const QString& name, QWidget* parent)
    : QWidget(parent), m_surface(std::make_shared<QImage>(1, 1, QImage::Format_RGB32)) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Cls();
    // Drawing through the device context shows at once.
    m_deviceContext = gdi::createSurfaceDC(m_surface, [this](const gdi::Rect& area) {
        update(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
    });
}

DrawingBox::~DrawingBox() { gdi::deleteDC(m_deviceContext); }

void DrawingBox::SetPicture(const QImage& picture) {
    *m_surface = picture.convertToFormat(QImage::Format_RGB32);
    resize(m_surface->size());
    update();
}

void DrawingBox::SetBackColor(int32_t colour) {
    m_backColor = colour;
    Cls();
}

void DrawingBox::Cls() {
    m_surface->fill(gdi::toPixel(static_cast<gdi::ColorRef>(m_backColor)));
    update();
}

platform::Handle DrawingBox::hDC() {
    fitSurface();
    return m_deviceContext;
}

const QImage& DrawingBox::Surface() {
    fitSurface();
    return *m_surface;
}

void DrawingBox::resizeEvent(QResizeEvent*) { fitSurface(); }

// The surface object stays the same, so the device context keeps drawing into it.
void DrawingBox::fitSurface() {
    if (m_surface->size() == size()) return;
    QImage grown(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    grown.fill(gdi::toPixel(static_cast<gdi::ColorRef>(m_backColor)));
    QPainter painter(&grown);
    painter.drawImage(0, 0, *m_surface);
    painter.end();
    *m_surface = grown;
}

void DrawingBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, *m_surface);
}

void DrawingBox::mousePressEvent(QMouseEvent* event) {
    m_buttonDown = true;
    m_pressedButton = event->button();
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

void DrawingBox::mouseReleaseEvent(QMouseEvent* event) {
    m_buttonDown = false;
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

// A double click whose second press came without a press event of its own.
void DrawingBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_buttonDown) return;
    mousePressEvent(event);
}
