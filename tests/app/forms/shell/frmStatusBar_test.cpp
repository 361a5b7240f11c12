/*
 * Drives a progress window through its setters and reads the result from the pixels of its bar.
 * Time is under test control: the program's ProcessEvents hook is replaced by one that moves a
 * manual clock by a millisecond, calls onPass so a test can look at the bar in mid-run, and then
 * handles Qt's events. Tests paint the bar in a marker colour to tell "not redrawn" from "redrawn
 * with the same value". The remaining tests cover size, centring, skin colours, modality and the
 * tool tip that is hidden when the window becomes active.
 */
#include "app/forms/shell/frmStatusBar.h"

#include "app/base/program_state.h"
#include "app/base/twips.h"
#include "app/forms/shell/frmToolTip.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/gdi/basics.h"
#include "platform/kernel/clock.h"
#include "tests/support/deadline.h"
#include "tests/support/widget_application.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using platform::gdi::rgb;
using platform::gdi::toPixel;
using shell::TwipsToPixels;

constexpr int32_t kText = rgb(200, 0, 0);
constexpr int32_t kFill = rgb(0, 120, 0);
constexpr int32_t kBack = rgb(230, 230, 250);
// Differs from the text, fill and back colours, so a leftover marker pixel cannot be taken for a
// drawn one.
constexpr QRgb kMarker = qRgb(255, 0, 255);

// A progress window prepared as the callers prepare it, on a manual clock
// that every pass of the event loop moves by a millisecond.
class ProgressWindowTest : public ::testing::Test {
protected:
    // The window is made last because it takes the interface font when it is constructed.
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        shell::Program().fonts.InterfaceFont = "DejaVu Sans";
        platform::kernel::useManualClock(0, {});
        // Within this fixture nothing else moves the clock, so a delayed SetCurrentValue gets its
        // time from these passes. The clock moves before onPass, which therefore sees the tick
        // that the pass has reached.
        shell::Program().seams.ProcessEvents = [this] {
            platform::kernel::advanceManualClock(1);
            if (onPass) onPass();
            QCoreApplication::processEvents();
        };
        window = prepared();
    }
    void TearDown() override {
        // Cleared first, since a test's callback may hold references to its locals, and those are
        // gone once the test body has returned.
        onPass = {};
        window.reset();
        shell::Program().reset();
        platform::kernel::useSystemClock();
    }

    // Returns a window that has drawn no percentage yet. That matters because a repeated
    // percentage is not drawn again, so a reused window could skip the drawing a test wants to
    // see.
    static std::unique_ptr<frmStatusBar> prepared() {
        auto progress = std::make_unique<frmStatusBar>();
        progress->SetStyle(1);
        progress->SetWidth(6000);
        progress->setWindowTitle("Compiling Circuit...");
        progress->SetTextColor(kText);
        progress->SetFillColor(kFill);
        progress->SetBackColor(kBack);
        return progress;
    }

    const QImage& bar() const { return window->Picture1->Surface(); }
    void markBar() { window->Picture1->Surface().fill(kMarker); }
    // Looks at both ends of the top row, since a drawing at 0 or at 100 percent covers both of
    // them.
    bool barIsMarked() const { return bar().pixel(0, 0) == kMarker && bar().pixel(bar().width() - 1, 0) == kMarker; }
    // The fill-coloured columns of the top row (the text keeps to the middle), or -1 while the bar is marked.
    int filledColumns() const {
        // The -1 keeps an untouched bar apart from one drawn at 0 percent, which has 0 filled
        // columns.
        if (barIsMarked()) return -1;
        int filled = 0;
        for (int x = 0; x < bar().width(); ++x) filled += bar().pixel(x, 0) == toPixel(kFill) ? 1 : 0;
        return filled;
    }
    // Integer division rounds down. With a bar 372 pixels wide, 43 percent is 15996 / 100 = 159
    // columns.
    int columnsFor(int percent) const { return percent * bar().width() / 100; }

    std::unique_ptr<frmStatusBar> window;
    std::function<void()> onPass;
};

TEST_F(ProgressWindowTest, IsAToolWindowWithoutCloseBoxAtItsDesignedSize) {
    EXPECT_EQ(window->objectName(), "frmStatusBar");
    EXPECT_EQ(window->findChild<PictureBox*>("Picture1(0)"), window->Picture1);
    EXPECT_EQ(window->windowType(), Qt::Tool) << "no task-bar button";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_EQ(window->size(), QSize(TwipsToPixels(6000), TwipsToPixels(1245)));
    EXPECT_EQ(window->font().family(), shell::Program().fonts.InterfaceFont);
}

TEST_F(ProgressWindowTest, OnlyStyleOneSetsTheHeight) {
    const int designed = window->height();
    // The designed height is 1245 twips, 83 pixels at 15 to the pixel, so 200 is plainly different
    // and a style that touched the height would show.
    window->resize(window->width(), 200);
    for (int32_t style : {0, 2, -1}) {
        window->SetStyle(style);
        EXPECT_EQ(window->height(), 200) << style;
    }
    window->SetStyle(1);
    EXPECT_EQ(window->height(), designed);
}

TEST_F(ProgressWindowTest, ThePictureKeepsItsMarginsAtAnyWidth) {
    const struct {
        // The margins are 210 twips on each side. At a width of 300 the remainder would be 300 -
        // 420 = -120, and the picture stops at 0 instead.
        int32_t width;
        int pictureWidth;
    } cases[] = {{6000, TwipsToPixels(6000 - 420)}, {3000, TwipsToPixels(3000 - 420)}, {300, 0}};
    for (const auto& c : cases) {
        window->SetWidth(c.width);
        EXPECT_EQ(window->Picture1->geometry(),
                  QRect(TwipsToPixels(210), TwipsToPixels(210), c.pictureWidth, TwipsToPixels(345)))
            << c.width;
    }
}

// Columns 0 to p x W / 100 - 1 in the fill colour, the rest in the back
// colour, and "p%" centred in the text colour; 150 is 100. A new window has
// drawn nothing yet, so even 0 draws.
TEST_F(ProgressWindowTest, DrawsTheFilledPartAndThePercentageCentred) {
    const struct {
        // 7.9 must show as 7, so percentages are cut off and not rounded.
        float value;
        int percent;
    } cases[] = {{0.0f, 0}, {50.0f, 50}, {150.0f, 100}, {7.9f, 7}};
    for (const auto& c : cases) {
        window = prepared();
        markBar();
        window->SetCurrentValue(c.value, 0);
        QRect text;
        for (int y = 0; y < bar().height(); ++y) {
            for (int x = 0; x < bar().width(); ++x) {
                const QRgb pixel = bar().pixel(x, y);
                if (pixel == toPixel(kText)) {
                    // Gathers the bounding box of the label's ink. Only exact text-coloured pixels
                    // count, and any blended edge pixel would fail the check below, so the label
                    // has to be drawn without smoothing.
                    text |= QRect(x, y, 1, 1);
                    continue;
                }
                ASSERT_EQ(pixel, toPixel(x < columnsFor(c.percent) ? kFill : kBack))
                    << c.value << " at " << x << ", " << y;
            }
        }
        const QString label = QString::number(c.percent) + '%';
        // Compared with the tight rectangle because the scan above finds ink, not the wider
        // advance of the characters.
        const QRect expected = QFontMetrics(window->Picture1->font()).tightBoundingRect(label);
        EXPECT_NEAR(text.width(), expected.width(), 2) << label.toStdString();
        EXPECT_NEAR(text.center().x(), (bar().width() - 1) / 2.0, 2) << label.toStdString();
        EXPECT_NEAR(text.center().y(), (bar().height() - 1) / 2.0, 2) << label.toStdString();
    }
}

TEST_F(ProgressWindowTest, DrawsOnlyWhenTheWholePercentChanges) {
    window->SetCurrentValue(42.2f, 0);
    markBar();
    window->SetCurrentValue(42.9f, 0);
    // The delay of 1 makes this call the telling one: the unchanged percentage has to be noticed
    // before any waiting starts, so the clock stays at 0.
    window->SetCurrentValue(42.5f, 1);
    EXPECT_TRUE(barIsMarked()) << "42 was drawn already";
    EXPECT_EQ(platform::kernel::tickCount(), 0u) << "and nothing waited";
    window->SetCurrentValue(43.0f, 0);
    EXPECT_EQ(filledColumns(), columnsFor(43));
}

TEST_F(ProgressWindowTest, ALowerValueIsDrawnAtOnceEvenWithADelay) {
    window->SetCurrentValue(42.9f, 0);
    // Steps are taken only on the way up; from 42 down to 30 there is a single drawing and no
    // wait.
    window->SetCurrentValue(30.0f, 1);
    EXPECT_EQ(filledColumns(), columnsFor(30));
    EXPECT_EQ(platform::kernel::tickCount(), 0u);
}

// From -1 to 50 are 51 steps, drawing 0 to 50, each after 1/51 of the second on the engine's clock.
TEST_F(ProgressWindowTest, ADelayStepsThroughEveryWholePercentOnTheClock) {
    std::vector<std::pair<uint32_t, int>> shown;
    onPass = [&] {
        const int columns = filledColumns();
        // Passes are far more frequent than drawings, so an entry is added only when the column
        // count changes. On 372 pixels each percent adds 3 or 4 columns, so no two neighbouring
        // stages look alike.
        if (shown.empty() || shown.back().second != columns) shown.emplace_back(platform::kernel::tickCount(), columns);
    };
    markBar();
    window->SetCurrentValue(50.0f, 1);
    onPass();  // the last stage, as the call returns
    // Asserted, not just expected, because the loop below indexes up to entry 51.
    ASSERT_EQ(shown.size(), 52u) << "the untouched bar, then 51 stages";
    for (int stage = 0; stage <= 50; ++stage) {
        EXPECT_EQ(shown[stage + 1].second, columnsFor(stage)) << stage;
        // Stage 0 has no earlier drawing to measure from: the entry before it is the untouched
        // bar, stamped at the first pass.
        if (stage > 0) {
            EXPECT_NEAR(shown[stage + 1].first - shown[stage].first, 1000.0 / 51, 1.0) << stage;
        }
    }
    EXPECT_EQ(filledColumns(), columnsFor(50));
    // A step of 19.6 ms can end only on a whole millisecond, so each of the 51 may run up to 1 ms
    // over. Steps of 20 ms, for example, would total 1020.
    EXPECT_NEAR(platform::kernel::tickCount(), 1000.0, 51.0) << "a second, each step waited to the next millisecond";
}

TEST_F(ProgressWindowTest, CentresOnTheWindowGivenOrOnTheScreen) {
    QWidget owner;
    owner.setGeometry(100, 80, 900, 700);
    window->CenterForm(&owner);
    EXPECT_NEAR(window->frameGeometry().center().x(), owner.frameGeometry().center().x(), 1);
    EXPECT_NEAR(window->frameGeometry().center().y(), owner.frameGeometry().center().y(), 1);
    // With no owner the whole primary screen counts, including any part a task bar covers.
    window->CenterForm(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(window->frameGeometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window->frameGeometry().center().y(), screen.center().y(), 1);
}

TEST_F(ProgressWindowTest, SkinColoursPaintTheWindowAndTheBar) {
    shell::SkinState& skin = shell::Program().skin;
    skin.SkinLoaded = true;
    // The colours are in place before the window is built, because the constructor already takes
    // colour 0 for its background. Colours 4 and 5 reach the bar only through UseSkinColors.
    skin.SkinColors[0] = rgb(10, 20, 30);
    skin.SkinColors[4] = rgb(40, 40, 40);
    skin.SkinColors[5] = rgb(250, 200, 0);
    skin.SkinColors[6] = rgb(255, 255, 255);
    frmStatusBar skinned;
    EXPECT_EQ(skinned.palette().color(QPalette::Window).rgb(), toPixel(skin.SkinColors[0]));
    skinned.UseSkinColors();
    // Progress() hands out a callable that takes the percentage. 75.4 is cut to 75, and the two
    // pixels checked below lie on either side of that edge.
    skinned.Progress()(75.4f);
    const QImage& surface = skinned.Picture1->Surface();
    const int filled = 75 * surface.width() / 100;
    EXPECT_EQ(surface.pixel(filled - 1, 0), toPixel(skin.SkinColors[5]));
    EXPECT_EQ(surface.pixel(filled, 0), toPixel(skin.SkinColors[4]));
}

TEST_F(ProgressWindowTest, WithoutASkinTheBarKeepsItsOwnColours) {
    frmStatusBar plain;
    plain.UseSkinColors();
    plain.SetCurrentValue(50, 0);
    const QImage& surface = plain.Picture1->Surface();
    EXPECT_NE(surface.pixel(0, 0), surface.pixel(surface.width() - 1, 0)) << "filled and empty parts differ";
    EXPECT_NE(plain.palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(ProgressWindowTest, ActivationHidesTheLibrarysToolTip) {
    frmSymbolLibrary library;
    frmToolTip tip;
    tip.ShowTip(QRect(10, 10, 120, 160));
    window->SetFormVisible(true, 0, nullptr);
    window->activateWindow();
    // Activation arrives from the window system through the event loop, so the tip can be checked
    // only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kWaitDeadlineMs));
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.HiTime1->isActive());
}

TEST_F(ProgressWindowTest, SetFormVisibleShowsModalOrModelessAndHides) {
    QWidget owner;
    window->SetFormVisible(true, 1, &owner);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &owner);
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    // Qt's setParent resets the window flags unless they are passed again, so the type is checked
    // once more after the owner was set.
    EXPECT_EQ(window->windowType(), Qt::Tool);
    window->SetFormVisible(true, 0, &owner);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    window->SetFormVisible(false, 0, nullptr);
    EXPECT_FALSE(window->isVisible());
    // Qt deletes children with their parent. If the owner went first while this window was still
    // its child, the unique_ptr would delete the window a second time.
    window.reset();  // before its owner
}

} // namespace
