// The animated border: its picture is a memory device context that the
// engine's rectangle and line primitives draw into; the widget only shows it.

#include "app/base/ucAnimatedBorder.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/surfaces.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "tr10.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace gdi = platform::gdi;

namespace {

// Keeps the border's pixels in a memory device context and shows them through a child widget that
// paints the bitmap selected there. Border colours and size are merely stored and appear at the
// next tick. Ticks, clearing and refreshing first make the bitmap fit the control, then draw and
// ask the child to repaint. A control without area has no bitmap of its own; the context then
// holds its stock bitmap, and filling and ring drawing are skipped.
constexpr int32_t kPhases = 5;
constexpr int32_t kSolidPen = 0;
constexpr int32_t kDottedPen = 2;

// Shows the device context's bitmap and reports presses.
class BorderPicture : public QWidget {
public:
    BorderPicture(QWidget* parent, std::function<platform::Handle()> deviceContext,
                  std::function<void(QMouseEvent*)> pressed)
        : QWidget(parent), m_deviceContext(std::move(deviceContext)), m_pressed(std::move(pressed)) {
        setObjectName("picBackground");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Looked up at each paint, because a resize replaces the bitmap behind the same device
        // context.
        const gdi::Bitmap* bitmap = gdi::selectedBitmap(m_deviceContext());
        if (bitmap == nullptr) return;
        QPainter painter(this);
        painter.drawImage(0, 0, bitmap->image);
    }
    void mousePressEvent(QMouseEvent* event) override { m_pressed(event); }

private:
    std::function<platform::Handle()> m_deviceContext;
    std::function<void(QMouseEvent*)> m_pressed;
};

int32_t buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The codes add up as bits: Shift with Alt gives 1 + 4 = 5.
int32_t shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

Qt::CursorShape cursorOf(int16_t pointer) {
    static constexpr std::array<std::pair<int16_t, Qt::CursorShape>, 15> kShapes{{
        {1, Qt::ArrowCursor},
        {2, Qt::CrossCursor},
        {3, Qt::IBeamCursor},
        {4, Qt::ArrowCursor},
        {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor},
        {7, Qt::SizeVerCursor},
        {8, Qt::SizeFDiagCursor},
        {9, Qt::SizeHorCursor},
        {10, Qt::UpArrowCursor},
        {11, Qt::WaitCursor},
        {12, Qt::ForbiddenCursor},
        {13, Qt::BusyCursor},
        {14, Qt::WhatsThisCursor},
        {15, Qt::SizeAllCursor},
    }};
    const auto found = std::find_if(kShapes.begin(), kShapes.end(), [pointer](const auto& entry) {
        return entry.first == pointer;
    });
    // Numbers outside the table fall back to the arrow; 0 is handled by SetMousePointer before it
    // gets here.
    return found != kShapes.end() ? found->second : Qt::ArrowCursor;
}

} // namespace

ucAnimatedBorder::ucAnimatedBorder(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    m_deviceContext = gdi::createCompatibleDC(0);
    // Remembered before a bitmap of the control's own is selected, so that it can be put back
    // whenever that one must be released.
    m_stockBitmap = gdi::currentObject(m_deviceContext, gdi::ObjectKind::Bitmap);
    // The dots' gaps leave the back-colour ring under them showing.
    gdi::setBkMode(m_deviceContext, gdi::TRANSPARENT);
    m_picture = new BorderPicture(
        this, [this] { return m_deviceContext; },
        [this](QMouseEvent* event) {
            emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                           static_cast<int32_t>(event->position().x()), static_cast<int32_t>(event->position().y()));
        });
    m_timer->setObjectName("timerAnimate");
    connect(m_timer, &QTimer::timeout, this, &ucAnimatedBorder::timerAnimate_Timer);
    // Comes last because it needs the device context, the stock bitmap and the child widget.
    renewPicture();
}

ucAnimatedBorder::~ucAnimatedBorder() {
    // GDI does not delete a bitmap that is still selected, so the stock one goes back in before
    // the context and the bitmap are released.
    gdi::selectObject(m_deviceContext, m_stockBitmap);
    gdi::deleteDC(m_deviceContext);
    if (m_bitmap != 0) gdi::deleteObject(m_bitmap);
}

void ucAnimatedBorder::SetAnimationSpeed(int32_t milliseconds) {
    m_speed = milliseconds;
    updateTimer();
}

void ucAnimatedBorder::SetAnimationEnabled(bool enabled) {
    m_animating = enabled;
    updateTimer();
}

// An interval of 0 or less stops the timer, as the toolkit's timers do.
void ucAnimatedBorder::updateTimer() {
    if (m_animating && m_speed > 0) {
        // Starting a running timer restarts its interval, so a new speed counts from now.
        m_timer->start(m_speed);
    } else {
        m_timer->stop();
    }
}

void ucAnimatedBorder::SetBackgroundColor(int32_t colour) {
    m_backgroundColor = colour;
    ClearBackground();
}

void ucAnimatedBorder::ClearBackground() {
    // Fitting comes before filling, so that the fill covers the control's present size.
    fitPicture();
    fillBackground();
    m_picture->update();
}

void ucAnimatedBorder::fillBackground() {
    if (m_bitmap == 0) return;
    const platform::Handle brush = gdi::createSolidBrush(static_cast<gdi::ColorRef>(m_backgroundColor));
    gdi::fillRect(m_deviceContext, gdi::Rect{0, 0, m_picture->width(), m_picture->height()}, brush);
    gdi::deleteObject(brush);
}

void ucAnimatedBorder::RefreshBackground() {
    ClearBackground();
    // The control's position in its parent is the source origin: at (40, 30) the copy begins at
    // (40, 30) of the parent's surface. The copy also covers the rings, which return at the next
    // tick.
    gdi::bitBlt(m_deviceContext, 0, 0, m_picture->width(), m_picture->height(), m_parentHdc, x(), y(), gdi::SRCCOPY);
    m_picture->update();
}

void ucAnimatedBorder::SetMousePointer(int16_t pointer) {
    m_mousePointer = pointer;
    if (pointer == 0) {
        // Without a cursor of its own, the child takes on its parent's.
        m_picture->unsetCursor();
    } else {
        m_picture->setCursor(cursorOf(pointer));
    }
}

void ucAnimatedBorder::timerAnimate_Timer() {
    // A tick arriving while another is being drawn is dropped and does not advance the phase.
    if (m_ticking) return;
    m_ticking = true;
    fitPicture();
    const int32_t width = m_picture->width();
    const int32_t height = m_picture->height();
    if (m_bitmap != 0) {
        // Ring 0 is the outermost; a border size of 0 draws none, though the phase still moves on.
        for (int32_t ring = 0; ring < m_borderSize; ++ring) drawRing(ring, width, height);
    }
    m_picture->update();
    // The phase runs 0, 1, 2, 3, 4 and then 0 again.
    m_phase = m_phase + 1 >= kPhases ? 0 : m_phase + 1;
    m_ticking = false;
}

// The ring's frame in the back colour, then its four dotted sides in the
// fore colour, each starting the phase's number of pixels along, clockwise.
void ucAnimatedBorder::drawRing(int32_t ring, int32_t width, int32_t height) {
    const int32_t i = ring;
    const int32_t s = m_borderSize;
    const int32_t p = m_phase;
    const int32_t w = width;
    const int32_t h = height;
    const platform::Handle dc = m_deviceContext;
    // The solid frame also wipes out the dots of the previous tick, so it must be drawn before the
    // new ones.
    RECTANGLEABS(dc, i, i, w - i - 1, h - i - 1, m_backColor, kSolidPen, 1);
    // With width 20, height 10, size 2 and phase 3, ring 0 gets its top from (3, 0) to (17, 0),
    // right from (19, 3) to (19, 7), bottom from (17, 9) to (2, 9) and left from (0, 7) to (0, 2).
    // The ends depend on the border size, not on the ring.
    LINEABS(dc, p, i, w - s - 1, i, m_foreColor, kDottedPen, 1);
    LINEABS(dc, w - i - 1, p, w - i - 1, h - s - 1, m_foreColor, kDottedPen, 1);
    LINEABS(dc, w - p, h - i - 1, s, h - i - 1, m_foreColor, kDottedPen, 1);
    LINEABS(dc, i, h - p, i, s, m_foreColor, kDottedPen, 1);
}

void ucAnimatedBorder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPicture();
}

// A hidden control hears of its new size only when it shows, so whatever
// draws first makes the picture fit.
void ucAnimatedBorder::fitPicture() {
    // Without a bitmap of its own the context holds the stock one, whose size must not be compared
    // with the control's.
    const gdi::Bitmap* bitmap = m_bitmap != 0 ? gdi::selectedBitmap(m_deviceContext) : nullptr;
    const QSize drawn = bitmap != nullptr ? bitmap->image.size() : QSize(0, 0);
    const bool empty = width() < 1 || height() < 1;
    // An empty control is renewed just to drop a bitmap it still has; comparing sizes there would
    // renew it at every call.
    if (m_picture->geometry() != rect() || (empty ? m_bitmap != 0 : drawn != size())) renewPicture();
}

// The picture fills the control; what it held stays at its origin and the
// new part takes the background colour.
void ucAnimatedBorder::renewPicture() {
    // Set first, since fillBackground takes its extent from the child's size.
    m_picture->setGeometry(0, 0, width(), height());
    const platform::Handle bitmap = gdi::createCompatibleBitmap(m_deviceContext, width(), height());
    const platform::Handle oldBitmap = m_bitmap;
    const gdi::Bitmap* old = gdi::selectedBitmap(m_deviceContext);
    // Taken while the old bitmap still exists; its pixels are painted back further down.
    const QImage kept = oldBitmap != 0 && old != nullptr ? old->image : QImage();
    // Selecting a replacement releases the old bitmap from the context, which has to happen before
    // it is deleted.
    gdi::selectObject(m_deviceContext, bitmap != 0 ? bitmap : m_stockBitmap);
    if (oldBitmap != 0) gdi::deleteObject(oldBitmap);
    m_bitmap = bitmap;
    // The fill goes under the kept pixels: growing from 100 to 120 wide leaves columns 100 to 119
    // in the background colour, while shrinking cuts the old image off.
    fillBackground();
    if (m_bitmap != 0 && !kept.isNull()) {
        QPainter painter(&gdi::selectedBitmap(m_deviceContext)->image);
        painter.drawImage(0, 0, kept);
    }
    m_picture->update();
}
