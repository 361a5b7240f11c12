// The zoom window: its members, following the cursor and its painting.

#include "app/forms/shell/zoom_window_control.h"

#include "app/base/skins.h"
#include "platform/kernel/clock.h"
#include "platform/user/input_state.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

// Shows an enlarged copy of the pane around the cursor, driven by a timer. Numbered members hold
// either a value of their own or a pointer to the caller's variable, and Follow and paintEvent
// read them through Member, so a bound value takes effect at the next tick or paint. Switching on
// starts the timer; each tick looks for a target, waits out the delay, stores the scaled picture
// in m_view and places the window, and painting then draws that picture.
VistrelV10::VistrelV10(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_follow(new QTimer(this)) {
    setObjectName("VistrelV101");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_follow->setObjectName("timerFollow");
    connect(m_follow, &QTimer::timeout, this, &VistrelV10::Follow);
    hide();
}

void VistrelV10::SetMember(int32_t member, int32_t value) {
    if (member < 1 || member > kLastMember) return;
    // Dropping the reference makes the new value count, since Member prefers a reference; both are
    // stored before listeners hear of the change.
    m_references[member] = nullptr;
    m_values[member] = value;
    if (member == kEnabled) switchOn(value != 0);
    // An interval of 0 would make the timer fire on every pass of the event loop.
    if (member == kFollowInterval) m_follow->setInterval(std::max(value, 1));
    emit MemberSet(member);
}

void VistrelV10::SetMemberReference(int32_t member, const int32_t* source) {
    if (member < 1 || member > kLastMember || source == nullptr) return;
    // Only the address is kept, so the variable must outlive the binding.
    m_references[member] = source;
    if (member == kEnabled) switchOn(*source != 0);
    emit MemberSet(member);
}

int32_t VistrelV10::Member(int32_t member) const {
    if (member < 1 || member > kLastMember) return 0;
    return m_references[member] != nullptr ? *m_references[member] : m_values[member];
}

void VistrelV10::switchOn(bool on) {
    if (on) {
        // Forgetting the last position makes the first tick count as a move, which restarts the
        // resting time.
        m_lastCursor = {-1, -1};
        m_follow->start();
    } else {
        m_follow->stop();
        hide();
    }
}

QColor VistrelV10::colourOf(int32_t member) const { return shell::QtColour(Member(member)); }

// The window shows once the cursor has rested over a target for the delay,
// beside the cursor and inside the screen.
void VistrelV10::Follow() {
    const platform::user::ScreenPoint position = platform::user::cursorPosition();
    const QPoint cursor(position.x, position.y);
    QWidget* target = Member(kEnabled) != 0 ? TargetUnderCursor({static_cast<platform::Handle>(Member(kFirstTarget)),
                                                                 static_cast<platform::Handle>(Member(kSecondTarget))},
                                                                FindWindow, cursor)
                                            : nullptr;
    if (target == nullptr) {
        hide();
        return;
    }
    const uint32_t now = platform::kernel::tickCount();
    if (cursor != m_lastCursor) {
        m_lastCursor = cursor;
        m_restingSince = now;
    }
    // The delay holds back only a hidden window; a visible one moves at once. Unsigned subtraction
    // survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
    if (!isVisible() && now - m_restingSince < static_cast<uint32_t>(std::max(Member(kDelay), 0))) return;
    const int32_t magnification = std::max(Member(kMagnification), 1);
    const int32_t view = std::max(Member(kViewSide), 1);
    // A view of 200 at magnification 4 takes 50 pixels of the pane and scales them to 200.
    m_view = ViewAroundCursor(target, cursor, std::max(view / magnification, 1), colourOf(kBackColour))
                 .scaled(view, view, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int32_t side = std::max(Member(kWindowSide), view);
    QPoint place = cursor + QPoint(Member(kCursorGap), Member(kCursorGap));
    if (const QScreen* screen = QGuiApplication::screenAt(cursor)) {
        const QRect area = screen->availableGeometry();
        // The window flips to the cursor's other side: at x 1900 with gap 16, side 220 and right
        // edge 1919, 2136 is too far, so it goes to 1664.
        if (place.x() + side > area.right()) place.setX(cursor.x() - Member(kCursorGap) - side);
        if (place.y() + side > area.bottom()) place.setY(cursor.y() - Member(kCursorGap) - side);
    }
    setGeometry(place.x(), place.y(), side, side);
    show();
    update();
}

void VistrelV10::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colourOf(kBackColour));
    const QPoint corner((width() - m_view.width()) / 2, (height() - m_view.height()) / 2);
    painter.drawImage(corner, m_view);
    const int32_t frame = Member(kFrameWidth);
    // Zero must be skipped, because a Qt pen of width 0 still draws a thin line.
    if (frame > 0) {
        painter.setPen(QPen(colourOf(kFrameColour), frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The rectangle grows so that the pen stays off the view: for a frame of 3 around pixels
        // 10 to 209, the lines centre on 8 and 211.
        painter.drawRect(QRect(corner, m_view.size()).adjusted(-frame / 2 - 1, -frame / 2 - 1, frame / 2, frame / 2));
    }
    if (Member(kShowCross) == 0) return;
    static constexpr std::array<Qt::PenStyle, 3> kStyles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    // Clamped because the style indexes an array of three.
    const int32_t style = std::clamp(Member(kCrossStyle), 0, 2);
    painter.setPen(QPen(colourOf(kCrossColour), std::max(Member(kCrossWidth), 1), kStyles[style]));
    const QPoint centre = rect().center();
    const int32_t arm = Member(kCrossLength);
    painter.drawLine(centre - QPoint(arm, 0), centre + QPoint(arm, 0));
    painter.drawLine(centre - QPoint(0, arm), centre + QPoint(0, arm));
}
