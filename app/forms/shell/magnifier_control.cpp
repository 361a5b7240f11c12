// The magnifier: its settings, the view it takes and its painting.

#include "app/forms/shell/magnifier_control.h"

#include "app/base/skins.h"
#include "platform/user/input_state.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {

// Paints an enlarged copy of what lies around the cursor. While active, a 50 ms timer calls
// Refresh, which picks the target window, takes a view of it, scales that to the inside of the
// frame and keeps it in m_view. paintEvent only draws the stored image, so a repaint never takes a
// new view.
constexpr int kFollowInterval = 50;  // ms
constexpr int kCursorMarkArm = 4;

} // namespace

LupexaV10::LupexaV10(QWidget* parent) : QWidget(parent), m_follow(new QTimer(this)) {
    setObjectName("LupexaV101");
    m_follow->setObjectName("timerFollow");
    m_follow->setInterval(kFollowInterval);
    connect(m_follow, &QTimer::timeout, this, &LupexaV10::Refresh);
}

void LupexaV10::SetBackColor(int32_t colour) {
    m_backColor = shell::QtColour(colour);
    update();
}

void LupexaV10::SetFrameColor(int32_t colour) {
    m_frameColor = shell::QtColour(colour);
    update();
}

void LupexaV10::SetFrameWidth(int32_t pixels) {
    // A negative width would make viewRect larger than the widget.
    m_frameWidth = std::max(pixels, 0);
    update();
}

// At least 1, because Refresh divides by it. Unlike a new colour, a new value shows only with the
// next Refresh.
void LupexaV10::SetMagnification(int32_t times) { m_magnification = std::max(times, 1); }

void LupexaV10::SetShowCursorMark(bool show) {
    m_showCursorMark = show;
    update();
}

void LupexaV10::SetTargetWindows(std::vector<platform::Handle> windows) { m_targets = std::move(windows); }

void LupexaV10::SetActive(bool active) {
    m_active = active;
    if (active) {
        m_follow->start();
    } else {
        m_follow->stop();
    }
}

QRect LupexaV10::viewRect() const {
    return rect().adjusted(m_frameWidth, m_frameWidth, -m_frameWidth, -m_frameWidth);
}

void LupexaV10::Refresh() {
    // A direct call while inactive changes nothing either, which keeps the last picture.
    if (!m_active) return;
    const platform::user::ScreenPoint position = platform::user::cursorPosition();
    const QPoint cursor(position.x, position.y);
    const QSize side = viewRect().size();
    // A frame at least half as wide as the widget leaves nothing to fill.
    if (side.isEmpty()) return;
    QWidget* target = TargetUnderCursor(m_targets, FindWindow, cursor);
    // With an inside 90 pixels wide and a magnification of 3, a side of 30 is asked for and
    // stretched back to 90. The max keeps the side at 1 when the magnification exceeds the width.
    m_view = ViewAroundCursor(target, cursor, std::max(side.width() / m_magnification, 1), m_backColor)
                 .scaled(side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    update();
}

void LupexaV10::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_frameColor);
    const QRect view = viewRect();
    painter.fillRect(view, m_backColor);
    if (!m_view.isNull()) painter.drawImage(view.topLeft(), m_view);
    if (!m_showCursorMark || m_view.isNull()) return;
    painter.setPen(QPen(Qt::black, 1));
    const QPoint centre = view.center();
    painter.drawLine(centre - QPoint(kCursorMarkArm, 0), centre + QPoint(kCursorMarkArm, 0));
    painter.drawLine(centre - QPoint(0, kCursorMarkArm), centre + QPoint(0, kCursorMarkArm));
}
