// The picture box: its surface, its window registration and its painting.

#include "app/base/picture_box.h"

#include "app/base/picture_files.h"
#include "platform/gdi/basics.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/surfaces.h"
#include "platform/user/windows.h"

#include <QPaintEvent>
#include <QPainter>

namespace gdi = platform::gdi;

namespace {

// The box as the engine addresses it: its client area starts where the box is on the screen.
class PictureBoxWindow : public platform::user::Window {
public:
    // The window keeps a reference to the box, not a copy, so its registration must end before the
    // box does; the destructor of PictureBox sees to that.
    explicit PictureBoxWindow(const QWidget& box) : Window(platform::user::WindowKind::PictureBox), m_box(box) {}
    // Worked out anew at every call, so a box that was moved reports its present place.
    platform::user::ScreenOrigin clientOrigin() const override {
        const QPoint origin = m_box.mapToGlobal(QPoint(0, 0));
        return {origin.x(), origin.y()};
    }

private:
    const QWidget& m_box;
};

} // namespace

PictureBox::PictureBox(int32_t index, QWidget* parent)
    : QWidget(parent), m_index(index), m_surface(std::make_shared<QImage>(1, 1, QImage::Format_RGB32)) {
    // Qt then skips clearing the background before a paint, which paintEvent covers with the
    // surface anyway.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_window = platform::user::registerWindow(std::make_unique<PictureBoxWindow>(*this));
    renewSurface();
    // The callback holds this, so the device context must not outlive the box.
    m_deviceContext = gdi::createSurfaceDC(m_surface, [this](const gdi::Rect& area) { showWritten(area); });
}

void PictureBox::UsePictureDrawing() {
    // The old handle ends here, while the surface and what is drawn on it stay for the new device
    // context.
    gdi::deleteDC(m_deviceContext);
    m_deviceContext = gdi::createPictureDC(m_surface, [this](const gdi::Rect& area) { showWritten(area); });
}

PictureBox::~PictureBox() {
    gdi::deleteDC(m_deviceContext);
    platform::user::unregisterWindow(m_window);
}

void PictureBox::setBackColor(int32_t colour) {
    m_backColor = colour;
    // The fill also wipes whatever was drawn before.
    m_surface->fill(gdi::toPixel(static_cast<gdi::ColorRef>(colour)));
    update();
}

bool PictureBox::LoadPicture(const QString& path) {
    const std::optional<QImage> picture = shell::LoadPictureFile(path);
    if (picture) SetPicture(*picture);
    return picture.has_value();
}

void PictureBox::SetPicture(const QImage& picture) {
    *m_surface = picture.convertToFormat(QImage::Format_RGB32);
    // The surface already has the picture's size here, so the resize event that follows finds no
    // difference and does not replace the picture with a blank surface.
    resize(m_surface->size());
    update();
}

int32_t PictureBox::SavePicture(const QString& path) const { return shell::SavePictureFile(*m_surface, path); }

int32_t PictureBox::Point(int32_t x, int32_t y) const {
    // The limits are those of the surface: with a width of 100, x 99 is read and x 100 gives -1.
    if (!m_surface->rect().contains(x, y)) return -1;
    return static_cast<int32_t>(gdi::fromPixel(m_surface->pixel(x, y)));
}

void PictureBox::Cls() {
    renewSurfaceOnResize();
    // Needed also when the size is unchanged, since the call above then leaves the old drawing in
    // place.
    m_surface->fill(gdi::toPixel(static_cast<gdi::ColorRef>(m_backColor)));
    update();
}

// The surface object stays the same, so the device context keeps drawing into it.
void PictureBox::renewSurface() {
    *m_surface = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    // A QImage made from a size has uninitialised pixels until it is filled.
    m_surface->fill(gdi::toPixel(static_cast<gdi::ColorRef>(m_backColor)));
}

QImage& PictureBox::Surface() {
    renewSurfaceOnResize();
    return *m_surface;
}

void PictureBox::renewSurfaceOnResize() {
    // The least size of 1 must match the one in renewSurface: a box of 0 by 40 has a surface of 1
    // by 40, and comparing with the bare size would renew it, and lose its drawing, at every call.
    if (m_surface->size() != QSize(std::max(width(), 1), std::max(height(), 1))) renewSurface();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    renewSurfaceOnResize();
}

void PictureBox::showWritten(const gdi::Rect& area) {
    // Right and bottom lie just outside the area: left 10 and right 30 give a width of 20, columns
    // 10 to 29.
    const QRect written(area.left, area.top, area.right - area.left, area.bottom - area.top);
    if (m_painting) m_writtenWhilePainting += written;
    else update(written);
}

// What the Paint event writes outside the area being painted is painted
// next, since this paint can put only its own area on the screen.
void PictureBox::paintEvent(QPaintEvent* event) {
    m_painting = true;
    if (Paint) Paint(m_index);
    m_painting = false;
    QPainter painter(this);
    painter.drawImage(0, 0, *m_surface);
    painter.end();
    // Writes inside the painted region reach the screen with this paint; subtracting them keeps a
    // paint whose writes all lie there from asking for another.
    const QRegion beyond = m_writtenWhilePainting - event->region();
    m_writtenWhilePainting = QRegion();
    if (!beyond.isEmpty()) update(beyond);
}
