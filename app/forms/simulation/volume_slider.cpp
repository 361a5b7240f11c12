// The volume slider's focus frame and the focus its row's panels pass on.

#include "app/forms/simulation/volume_slider.h"

#include <QEvent>
#include <QPainter>

namespace volume_slider {

constexpr int32_t kFocused = 0;
constexpr int32_t kUnfocused = 4;

} // namespace volume_slider

VolumeSlider::VolumeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void VolumeSlider::TakeFocusFromClicksOn(QWidget* panel) { panel->installEventFilter(this); }

void VolumeSlider::focusInEvent(QFocusEvent* event) {
    m_displaySetting = volume_slider::kFocused;
    QSlider::focusInEvent(event);
    update();
}

void VolumeSlider::focusOutEvent(QFocusEvent* event) {
    m_displaySetting = volume_slider::kUnfocused;
    QSlider::focusOutEvent(event);
    update();
}

// A dotted frame in the text colour around the whole slider.
void VolumeSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    if (m_displaySetting != volume_slider::kFocused) return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool VolumeSlider::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && isEnabled()) setFocus(Qt::MouseFocusReason);
    return QSlider::eventFilter(watched, event);
}
