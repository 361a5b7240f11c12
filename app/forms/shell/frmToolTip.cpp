// The hover tip: its black frame with the picture and the two text panels,
// hiding at a touch, and its timer that watches where the cursor is.

#include "app/forms/shell/frmToolTip.h"

#include "app/base/fonts.h"
#include "app/base/program_state.h"
#include "app/forms/shell/picture_box.h"
#include "platform/gdi/basics.h"
#include "platform/user/input_state.h"
#include "platform/user/windows.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

using platform::gdi::rgb;

// Milliseconds between two looks at the cursor, so a tip the mouse has left can stay up for about
// a tenth of a second.
constexpr int kTickInterval = 100;
constexpr int32_t kPictureGrey = rgb(192, 192, 192);
// Pixels between the frame panel's edge, the picture and the text panels.
constexpr int kMargin = 3;
// Added to the font height to get the height of one text panel: a 13 pixel font gives a 17 pixel
// panel.
constexpr int kTextPanelPadding = 4;

// The result is null when the cursor is over none of this application's widgets, and HiTime1_Timer
// passes that null on to the library.
QWidget* widgetUnderCursor() {
    const platform::user::ScreenPoint cursor = platform::user::cursorPosition();
    return QApplication::widgetAt(cursor.x, cursor.y);
}

// A child widget normally lets its parent show through, so the palette alone would not be seen;
// the auto-fill makes Qt paint the Window colour behind it.
void setColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

} // namespace

frmToolTip::frmToolTip(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      HiTime1(new QTimer(this)) {
    setObjectName("frmToolTip");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setColours(this, Qt::black, Qt::gray);
    for (size_t n = 0; n < SSPanel1.size(); ++n) {
        // The frame panel has to be made first, because the two text panels take it as their
        // parent and so move, show and die with it.
        SSPanel1[n] = new QLabel(n == 0 ? static_cast<QWidget*>(this) : SSPanel1[0]);
        SSPanel1[n]->setObjectName(QStringLiteral("SSPanel1(%1)").arg(n));
        SSPanel1[n]->setAlignment(Qt::AlignCenter);
        if (n > 0) setColours(SSPanel1[n], Qt::black, Qt::white);
    }
    SSPanel1[0]->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without tracking Qt reports moves only while a button is held. The label does not handle
    // them itself, so they go on to the window's mouseMoveEvent.
    SSPanel1[0]->setMouseTracking(true);
    picDisplay = new PictureBox(0, SSPanel1[0]);
    picDisplay->setObjectName("picDisplay");
    picDisplay->setBackColor(kPictureGrey);
    m_pictureBackColor = kPictureGrey;
    HiTime1->setObjectName("HiTime1");
    HiTime1->setTimerType(Qt::PreciseTimer);
    HiTime1->setInterval(kTickInterval);
    connect(HiTime1, &QTimer::timeout, this, &frmToolTip::HiTime1_Timer);
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    shell::ReplaceFormFont(this, QStringLiteral("MS Sans Serif"), shell::Program().fonts.InterfaceFont);
    m_handle = platform::user::registerWindow(
        std::make_unique<platform::user::Window>(platform::user::WindowKind::TopLevel));
    shell::Program().windows.ToolTipWindow = this;
    shell::Program().windows.ToolTipWindowHandle = m_handle;
}

frmToolTip::~frmToolTip() {
    shell::ProgramWindows& windows = shell::Program().windows;
    // Clears the shared entries only while they still name this tip, so one registered later keeps
    // its place. The window's own handle is unregistered in either case.
    if (windows.ToolTipWindow == this) {
        windows.ToolTipWindow = nullptr;
        windows.ToolTipWindowHandle = 0;
    }
    platform::user::unregisterWindow(m_handle);
}

void frmToolTip::ShowTip(const QRect& place) {
    setGeometry(place);
    show();
    raise();
    // Starting a running timer begins its interval again, so the first look at the cursor comes a
    // full interval after the latest ShowTip.
    HiTime1->start();
}

// The colour is kept as well as applied, because HideTip sets the picture back to it.
void frmToolTip::ClearPicture(int32_t backColor) {
    m_pictureBackColor = backColor;
    picDisplay->setBackColor(backColor);
}

platform::Handle frmToolTip::PictureDc() const { return picDisplay->hDC(); }

void frmToolTip::SetPanelTexts(const QString& first, const QString& second) {
    SSPanel1[1]->setText(first);
    SSPanel1[2]->setText(second);
}

void frmToolTip::HideTip() {
    hide();
    HiTime1->stop();
    picDisplay->setBackColor(m_pictureBackColor);
}

// Without a library the tip has nothing to float over and hides.
void frmToolTip::HiTime1_Timer() {
    shell::SymbolToolTipHost* library = shell::Program().windows.ToolTipHost;
    if (library == nullptr) {
        // This also stops the timer, so nothing more ticks until the next ShowTip.
        HideTip();
    } else if (!library->ShowsSymbolTips() || !library->IsSymbolTipArea(widgetUnderCursor())) {
        // The timer is not stopped here; it goes on ticking until HideTip is called.
        library->ResetToolTip();
    }
}

// Moves over the window or its frame panel (and those the panel's controls
// pass on) arrive here.
void frmToolTip::mouseMoveEvent(QMouseEvent*) { hide(); }

// The layout is stored before the resize because resizeEvent looks at it to choose between the
// library's places and the computed ones. placeParts is still called directly, since a resize to
// the present size brings no resizeEvent.
void frmToolTip::LayOutTip(const shell::SymbolTipLayout& layout) {
    m_layout = layout;
    const auto colour = [](int32_t bgr) {
        return QColor::fromRgb(platform::gdi::toPixel(static_cast<platform::gdi::ColorRef>(bgr)));
    };
    setColours(SSPanel1[1], colour(layout.classBackColor), colour(layout.classTextColor));
    setColours(SSPanel1[2], Qt::black, Qt::white);
    resize(layout.size);
    placeParts();
}

void frmToolTip::placeParts() {
    SSPanel1[0]->setGeometry(rect());
    if (!m_layout) return;
    picDisplay->setGeometry(m_layout->picture);
    SSPanel1[1]->setGeometry(m_layout->classPanel);
    SSPanel1[2]->setGeometry(m_layout->namePanel);
}

// Until a layout is given, the picture takes what the two text lines and three margins leave. With
// a 100 by 100 window and 17 pixel lines, the picture is 94 wide and 57 high, and the panels start
// at 63 and 80 and end at 97, one margin from the edge. The limits at 0 keep a very small window
// from giving negative sizes.
void frmToolTip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
    if (m_layout) return;
    const int line = fontMetrics().height() + kTextPanelPadding;
    const int inner = std::max(width() - 2 * kMargin, 0);
    const int pictureHeight = std::max(height() - 3 * kMargin - 2 * line, 0);
    picDisplay->setGeometry(kMargin, kMargin, inner, pictureHeight);
    SSPanel1[1]->setGeometry(kMargin, 2 * kMargin + pictureHeight, inner, line);
    SSPanel1[2]->setGeometry(kMargin, 2 * kMargin + pictureHeight + line, inner, line);
}
