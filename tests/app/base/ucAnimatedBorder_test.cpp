/*
 * Checks the animated border by running its tick handler by hand and comparing its picture, pixel
 * by pixel, with one drawn independently by expectedTick. The first fixture holds a bare control
 * in an unshown host and covers ticks, resizing, the timer, mouse presses and the copied
 * background. The second builds the main window with a diagram in pane 0's buffer and looks at the
 * border as it appears over that pane. A tick draws with the current phase and then advances it,
 * so a test must read the phase before the tick.
 */
#include "app/base/ucAnimatedBorder.h"

#include "app/base/color_schemes.h"
#include "app/base/pane_buffers.h"
#include "app/base/program_state.h"
#include "app/documents/document_controls.h"
#include "app/forms/shell/frmMain.h"
#include "app/forms/shell/picture_box.h"
#include "tests/support/new_diagram_fixture.h"
#include "platform/gdi/surfaces.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace gdi = platform::gdi;

constexpr int32_t kFore = 0xFF0000;        // blue
constexpr int32_t kBack = 0x00FFFF;        // yellow
constexpr int32_t kBackground = 0x336699;  // brown

// The colour constants carry red in their lowest byte, the reverse of Qt's order, so they have to
// be converted before they are compared with image pixels.
QRgb pixelOf(int32_t colour) { return gdi::toPixel(static_cast<gdi::ColorRef>(colour)); }

QImage pictureOf(const ucAnimatedBorder& border) {
    // Brings the picture to one format, because QImage's equality also compares formats.
    return gdi::selectedBitmap(border.PictureHdc())->image.convertToFormat(QImage::Format_RGB32);
}

// "" when the pictures match, else their sizes or the first pixel that differs.
std::string difference(const QImage& actual, const QImage& expected) {
    // Sizes come first, since reading a pixel outside either picture would be invalid.
    if (actual.size() != expected.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height()).toStdString();
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
            return QStringLiteral("(%1, %2) is %3, expected %4")
                .arg(x).arg(y).arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0'))
                .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QChar('0')).toStdString();
        }
    }
    return {};
}

// The dotted pen: three pixels drawn, three left, counted from the line's
// start; the end pixel is always drawn.
void dots(QImage& picture, QPoint from, QPoint to) {
    // Each component is -1, 0 or 1. The lines must be horizontal or vertical, or the walk could
    // miss its end point and never stop. Equal ends give a single pixel.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    QPoint at = from;
    for (int k = 0;; ++k, at += step) {
        // Pixels outside the picture are skipped but still counted. At phase 0 the bottom side
        // starts at x = w, one pixel too far right, and the pattern must count from there.
        if ((k % 6 < 3 || at == to) && picture.rect().contains(at)) picture.setPixel(at, pixelOf(kFore));
        if (at == to) break;
    }
}

// What a tick at phase p draws over the cleared picture: each ring's frame in
// the back colour, then its four sides dotted from p pixels along, clockwise.
QImage expectedTick(int w, int h, int s, int p) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(pixelOf(kBackground));
    // Ring 0 is the outermost, and each further ring lies one pixel inside the last.
    for (int i = 0; i < s; ++i) {
        for (int x = i; x <= w - i - 1; ++x) {
            picture.setPixel(x, i, pixelOf(kBack));
            picture.setPixel(x, h - i - 1, pixelOf(kBack));
        }
        for (int y = i; y <= h - i - 1; ++y) {
            picture.setPixel(i, y, pixelOf(kBack));
            picture.setPixel(w - i - 1, y, pixelOf(kBack));
        }
        // The sides of each ring start p along and stop by the total ring count s, not by the
        // ring's own i. With w = 23, s = 2 and p = 1 the top line runs from x = 1 to 20 and draws
        // 1 to 3, 7 to 9, 13 to 15, 19 and 20.
        dots(picture, {p, i}, {w - s - 1, i});
        dots(picture, {w - i - 1, p}, {w - i - 1, h - s - 1});
        dots(picture, {w - p, h - i - 1}, {s, h - i - 1});
        dots(picture, {i, h - p}, {i, s});
    }
    return picture;
}

class AnimatedBorderTest : public ::testing::Test {
protected:
    // Qt needs its application object before a widget is made, and m_host is constructed anew for
    // each test.
    static void SetUpTestSuite() { testing_support::ensureWidgetApplication(); }
    void SetUp() override {
        m_border = std::make_unique<ucAnimatedBorder>(&m_host);
        m_border->SetBorderForeColor(kFore);
        m_border->SetBorderBackColor(kBack);
        m_border->SetBackgroundColor(kBackground);
    }

    // Declared before m_border so that it is destroyed after it. The other way round, the host
    // would delete its child and m_border would delete it again.
    QWidget m_host;
    std::unique_ptr<ucAnimatedBorder> m_border;
};

TEST_F(AnimatedBorderTest, TicksMarchTheDotsAndRepeatEveryFive) {
    const struct {
        const char* name;
        int width, height, rings;
    } cases[] = {{"wide, two rings", 23, 12, 2}, {"one ring", 9, 7, 1}, {"three rings", 16, 16, 3}};
    for (const auto& c : cases) {
        m_border->resize(c.width, c.height);
        m_border->SetBorderSize(c.rings);
        m_border->ClearBackground();
        std::vector<QImage> after;
        // The control is shared by the cases, so its phase carries over: after 8 ticks the second
        // case starts at 8 % 5 = 3.
        const int firstPhase = m_border->Phase();
        for (int tick = 0; tick < 8; ++tick) {
            const int phase = m_border->Phase();
            EXPECT_EQ(phase, (firstPhase + tick) % 5) << c.name;
            m_border->timerAnimate_Timer();
            after.push_back(pictureOf(*m_border));
            EXPECT_EQ(difference(after.back(), expectedTick(c.width, c.height, c.rings, phase)), "")
                << c.name << ", tick " << tick;
        }
        // Ticks 2 and 7 are five apart and so have the same phase.
        EXPECT_EQ(after[7], after[2]) << c.name << ": tick n + 5 looks as tick n";
    }
}

TEST_F(AnimatedBorderTest, NoRingsDrawNothingButThePhaseMoves) {
    m_border->resize(12, 10);
    m_border->SetBorderSize(0);
    m_border->ClearBackground();
    const QImage cleared = pictureOf(*m_border);
    m_border->timerAnimate_Timer();
    EXPECT_EQ(pictureOf(*m_border), cleared);
    // The phase moves on even when there is nothing to draw.
    EXPECT_EQ(m_border->Phase(), 1);
}

TEST_F(AnimatedBorderTest, AResizeKeepsThePictureFillingAndTheNextTickRingsTheNewSize) {
    m_border->resize(10, 8);
    m_border->timerAnimate_Timer();
    m_border->resize(30, 14);
    // Without clearing, the rings drawn at the old 10 by 8 size could remain inside the larger
    // picture.
    m_border->ClearBackground();
    m_border->timerAnimate_Timer();
    const QWidget* picture = m_border->findChild<QWidget*>("picBackground");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 30, 14));
    // The test sets no ring count, so the 2 is the control's initial value. The phase is 1 because
    // of the tick before the resize.
    EXPECT_EQ(difference(pictureOf(*m_border), expectedTick(30, 14, 2, 1)), "");
}

TEST_F(AnimatedBorderTest, AnEmptyControlDrawsNothingAndLivesOn) {
    m_border->resize(0, 0);
    m_border->timerAnimate_Timer();
    m_border->RefreshBackground();
    // Only the tick moves the phase; refreshing the background does not.
    EXPECT_EQ(m_border->Phase(), 1);
    m_border->resize(6, 6);
    m_border->timerAnimate_Timer();
    EXPECT_EQ(pictureOf(*m_border).size(), QSize(6, 6));
}

TEST_F(AnimatedBorderTest, TheTimerRunsWhileAnimatingAtASpeedAndThePhaseSurvivesOffAndOn) {
    const QTimer* timer = m_border->findChild<QTimer*>("timerAnimate");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "idle when made";
    // The timer needs both conditions, enabled and a speed other than 0, and setting the second
    // one starts it.
    m_border->SetAnimationEnabled(true);
    EXPECT_FALSE(timer->isActive()) << "a speed of 0 keeps it idle";
    m_border->SetAnimationSpeed(60);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60);
    m_border->timerAnimate_Timer();
    m_border->timerAnimate_Timer();
    m_border->SetAnimationEnabled(false);
    EXPECT_FALSE(timer->isActive());
    m_border->SetAnimationEnabled(true);
    // Both ticks made by hand still count after switching off and on, so the dots go on from where
    // they stopped.
    EXPECT_EQ(m_border->Phase(), 2);
}

TEST_F(AnimatedBorderTest, APressOnThePictureRaisesMouseDownWithItsArguments) {
    m_border->resize(20, 20);
    std::vector<std::array<int32_t, 4>> raised;
    QObject::connect(m_border.get(), &ucAnimatedBorder::MouseDown,
                     [&raised](int32_t button, int32_t shift, int32_t x, int32_t y) {
                         raised.push_back({button, shift, x, y});
                     });
    QWidget* picture = m_border->findChild<QWidget*>("picBackground");
    // The event goes straight to the child that shows the picture; the control has to pass it on
    // as its own signal.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 4), QPointF(5, 4), Qt::RightButton, Qt::RightButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(picture, &press);
    ASSERT_EQ(raised.size(), 1u);
    // The right button is 2, Shift and Ctrl together give 3, and the position is in pixels.
    EXPECT_EQ(raised[0], (std::array<int32_t, 4>{2, 3, 5, 4}));
}

TEST_F(AnimatedBorderTest, RefreshBackgroundCopiesWhatLiesUnderTheControl) {
    const platform::Handle parent = gdi::createCompatibleDC(0);
    const platform::Handle bitmap = gdi::createCompatibleBitmap(parent, 80, 60);
    // The bitmap selected at first is kept so that it can be selected again at the end: a bitmap
    // must not be deleted while a device context holds it.
    const platform::Handle stock = gdi::selectObject(parent, bitmap);
    RECTANGLEFILLABS(parent, 0, 0, 79, 59, 0xFFFFFF, 0xFFFFFF, 0, 1);
    RECTANGLEFILLABS(parent, 20, 10, 50, 40, 0x0000FF, 0x00FF00, 0, 1);
    // The control covers x 15 to 44 and y 8 to 27. The coloured rectangle's left and top edges, at
    // 20 and 10, fall inside, so a copy taken from the wrong offset would show.
    m_border->setGeometry(15, 8, 30, 20);
    m_border->RefreshBackground();
    QImage cleared(30, 20, QImage::Format_RGB32);
    cleared.fill(pixelOf(kBackground));
    EXPECT_EQ(pictureOf(*m_border), cleared) << "no parent: the cleared picture";

    m_border->SetParentHdc(parent);
    m_border->RefreshBackground();
    EXPECT_EQ(pictureOf(*m_border),
              gdi::selectedBitmap(parent)->image.copy(15, 8, 30, 20).convertToFormat(QImage::Format_RGB32));
    gdi::selectObject(parent, stock);
    gdi::deleteDC(parent);
    gdi::deleteObject(bitmap);
}

// The main window over a new diagram, drawn into pane 0's buffer.
class BorderOverPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
        shell::DefaultColorScheme();
        // The drawing library gets the address of the scheme, which has been filled in just
        // before.
        SETDLLSCHEMEINFO(shell::kScreenScheme, &shell::Program().ColorSchemes[shell::kScreenScheme]);
        testing_support::BuildNewDiagram();
        SETDISPLAYSTRUCTURE(0, 1);
        shell::Program().views.SplitMode = 0;
        m_window = std::make_unique<frmMain>();
        m_window->resize(640, 480);
        shell::ResizeDiagramWindows(false, false, true);
        shell::Program().flags.ScreenReady = true;
        // The redraw comes last, once the window and its panes have their size, so that pane 0's
        // buffer holds the diagram the test compares with.
        shell::RedrawDiagram();
    }
    void TearDown() override {
        shell::ReleaseBitmapObject(0);
        shell::ReleaseBitmapObject(1);
        m_window.reset();
        shell::Program().reset();
    }

    std::unique_ptr<frmMain> m_window;
};

TEST_F(BorderOverPaneTest, TheActionLinkBorderShowsPaneZerosBufferUnderIt) {
    ucAnimatedBorder& border = *m_window->Documents->ucAnimatedBorderSimulationActionLink[0];
    // Used both as the control's geometry and as the area cut from the pane's buffer, so the two
    // must share one origin.
    const QRect place(62, 31, 31, 31);
    border.SetAnimationSpeed(60);
    border.SetBorderSize(2);
    border.setGeometry(place);
    border.SetBorderForeColor(0xFF0000);
    border.SetBorderBackColor(0xFFFFFF);
    border.SetBackgroundColor(0xFFFFFF);
    border.SetParentHdc(shell::Program().PaneBuffers[0].memoryDc);
    border.RefreshBackground();
    const QImage& pane = gdi::selectedBitmap(shell::Program().PaneBuffers[0].memoryDc)->image;
    EXPECT_EQ(pictureOf(border), pane.copy(place).convertToFormat(QImage::Format_RGB32));

    border.SetAnimationEnabled(true);
    // A grab leaves out hidden children, so the border has to be shown before the pane is grabbed.
    border.show();
    m_window->show();
    border.timerAnimate_Timer();
    const QImage shown = m_window->picwindow[0]->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, pictureOf(border)) << "the control shows its picture";
    // The first tick has phase 0, so the top line draws x = 0 to 2 and leaves 3 to 5. Pixel 2 is
    // the last of the first dot.
    EXPECT_EQ(shown.pixel(2, 0), pixelOf(0xFF0000)) << "a dot of the outer ring";
    // Two rings take 2 pixels from each side, leaving 31 - 4 = 27, where the tick must not have
    // touched the copied background.
    EXPECT_EQ(shown.copy(2, 2, 27, 27), pane.copy(place.adjusted(2, 2, -2, -2)).convertToFormat(QImage::Format_RGB32))
        << "inside the rings, the pane";
}

} // namespace
