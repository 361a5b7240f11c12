/*
 * Checks the symbol library's tool tip together with the library that drives it. The tip registers
 * its handle in the shared program state while it exists; the library can reset it directly, and
 * the tip's own timer resets it once the cursor leaves the library's symbols. A reset hides the
 * window, stops the timer and clears the picture to the last back colour it was given. Cursor
 * positions are set by the tests and timer ticks are called by hand, so no test waits for real
 * time.
 */
#include "app/forms/shell/frmToolTip.h"

#include "app/base/program_state.h"
#include "app/forms/shell/picture_box.h"
#include "app/forms/symbols/frmSymbolLibrary.h"
#include "platform/gdi/basics.h"
#include "platform/user/input_state.h"
#include "tests/support/widget_application.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::gdi::rgb;
using platform::gdi::toPixel;

constexpr int32_t kGrey = rgb(192, 192, 192);
// Differs from the grey a new tip starts with, so the tests can see that a reset uses the colour
// passed to ClearPicture.
constexpr int32_t kSymbolBack = rgb(255, 255, 255);

// The library shown with its symbol picture and selection box, and the tip
// shown beside it with a symbol drawn, as the library shows it on a hover.
class ToolTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        library = std::make_unique<frmSymbolLibrary>();
        // The library covers x 100 to 399 and the tip starts at 450, so a point on one is never on
        // the other.
        library->setGeometry(100, 100, 300, 400);
        library->Picture1->setGeometry(10, 10, 200, 300);
        library->picSelection->setGeometry(220, 10, 50, 50);
        library->show();
        tip = std::make_unique<frmToolTip>();
        // Started by hand so that a test can see ResetToolTip stop it.
        library->Timer1->start();
        showTip();
    }
    void TearDown() override {
        tip.reset();
        library.reset();
        // The cursor position is shared and outlives the fixture, so it goes back to its default
        // for the next test.
        platform::user::setCursorPosition({});
    }

    void showTip() {
        tip->ShowTip(QRect(450, 100, 120, 160));
        tip->ClearPicture(kSymbolBack);
        // Red paint after ClearPicture makes a later clearing visible; otherwise the picture would
        // have the back colour all along.
        tip->picDisplay->Surface().fill(Qt::red);
    }
    static void putCursorOn(const QWidget* widget, QPoint at) {
        const QPoint global = widget->mapToGlobal(at);
        platform::user::setCursorPosition({global.x(), global.y()});
    }
    // Hidden, its timer stopped and its picture cleared to the back colour the library gave it.
    bool tipIsReset() const {
        const QImage& picture = tip->picDisplay->Surface();
        return !tip->isVisible() && !tip->HiTime1->isActive() && picture.pixel(0, 0) == toPixel(kSymbolBack) &&
               picture.pixel(picture.width() - 1, picture.height() - 1) == toPixel(kSymbolBack);
    }

    std::unique_ptr<frmSymbolLibrary> library;
    std::unique_ptr<frmToolTip> tip;
};

// Runs without the fixture, so the tip is built with no library around it. The inner block ends
// the tip's life, after which both the handle and the pointer in the program state must be empty.
TEST(ToolTipWindow, HoldsItsHandleWhileLoaded) {
    testing_support::ensureWidgetApplication();
    shell::Program().fonts.InterfaceFont = "DejaVu Sans";
    {
        frmToolTip tip;
        EXPECT_NE(shell::Program().windows.ToolTipWindowHandle, 0);
        EXPECT_FALSE(tip.isVisible());
        EXPECT_EQ(tip.findChild<QLabel*>("SSPanel1(0)"), tip.SSPanel1[0]);
        EXPECT_EQ(tip.SSPanel1[0]->findChild<PictureBox*>("picDisplay"), tip.picDisplay);
        EXPECT_EQ(tip.SSPanel1[0]->findChild<QLabel*>("SSPanel1(1)"), tip.SSPanel1[1]);
        EXPECT_EQ(tip.SSPanel1[0]->findChild<QLabel*>("SSPanel1(2)"), tip.SSPanel1[2]);
        ASSERT_EQ(tip.findChild<QTimer*>("HiTime1"), tip.HiTime1);
        EXPECT_EQ(tip.HiTime1->interval(), 100);
        EXPECT_FALSE(tip.HiTime1->isActive());
        EXPECT_EQ(tip.picDisplay->Surface().pixel(0, 0), toPixel(kGrey));
        EXPECT_EQ(tip.palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_TRUE(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(tip.font().family(), shell::Program().fonts.InterfaceFont);
    }
    EXPECT_EQ(shell::Program().windows.ToolTipWindowHandle, 0);
    EXPECT_EQ(shell::Program().windows.ToolTipWindow, nullptr);
    shell::Program().reset();
}

TEST_F(ToolTipTest, TheLibraryDrivesTheTip) {
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->geometry(), QRect(450, 100, 120, 160));
    EXPECT_TRUE(tip->HiTime1->isActive());
    EXPECT_FALSE(tip->isActiveWindow()) << "shown without taking the activation";
    tip->SetPanelTexts("Normally Open Contact", "Symbol 12");
    EXPECT_EQ(tip->SSPanel1[1]->text(), "Normally Open Contact");
    EXPECT_EQ(tip->SSPanel1[2]->text(), "Symbol 12");
    EXPECT_NE(tip->PictureDc(), 0);
    // Called on the library, yet checked on the tip: one call has to reach the other window as
    // well as stop the library's own timer.
    library->ResetToolTip();
    EXPECT_TRUE(tipIsReset());
    EXPECT_FALSE(library->Timer1->isActive()) << "the library's hover timer stops too";
}

TEST_F(ToolTipTest, AMouseMoveOverTheTipOrItsFramePanelHidesIt) {
    for (QWidget* target : {static_cast<QWidget*>(tip.get()), static_cast<QWidget*>(tip->SSPanel1[0])}) {
        // The first move has already hidden the tip, so it must be shown again before the second
        // target is tried.
        showTip();
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the result can be checked without running the event loop.
        QApplication::sendEvent(target, &move);
        EXPECT_FALSE(tip->isVisible()) << target->objectName().toStdString();
    }
}

// Each tick keeps the tip only while the library is shown and enabled and the
// cursor is over its symbol picture or its selection box.
TEST_F(ToolTipTest, ATickResetsTheTipUnlessTheCursorIsOnTheLibrarysSymbols) {
    // Points are local to the widget named beside them. (290, 390) lies in the library but outside
    // the picture, which ends at x 209, and the selection box, which ends at x 269. (-80, -80)
    // becomes (20, 20) on the screen, outside both windows.
    const struct {
        const char* name;
        bool shown;
        bool enabled;
        QWidget* over;
        QPoint at;
        bool kept;
    } cases[] = {
        {"on the symbols", true, true, library->Picture1, {50, 50}, true},
        {"on the selection box", true, true, library->picSelection, {5, 5}, true},
        {"elsewhere on the library", true, true, library.get(), {290, 390}, false},
        {"on the tip", true, true, tip.get(), {5, 5}, false},
        {"off every window", true, true, library.get(), {-80, -80}, false},
        {"library disabled", true, false, library->Picture1, {50, 50}, false},
        {"library hidden", false, true, library->Picture1, {50, 50}, false},
    };
    for (const auto& c : cases) {
        // The library's state is set before the tip is shown again, so whatever hiding or
        // disabling it does to the tip cannot decide the case; the tick does.
        library->setVisible(c.shown);
        library->setEnabled(c.enabled);
        showTip();
        putCursorOn(c.over, c.at);
        tip->HiTime1_Timer();
        if (c.kept) {
            EXPECT_TRUE(tip->isVisible() && tip->HiTime1->isActive()) << c.name;
        } else {
            EXPECT_TRUE(tipIsReset()) << c.name;
        }
    }
}

TEST_F(ToolTipTest, WithoutALibraryATickHidesTheTip) {
    library.reset();
    // The tip has to manage alone here: it still clears to the back colour it was given earlier,
    // although the library is gone.
    tip->HiTime1_Timer();
    EXPECT_TRUE(tipIsReset());
}

} // namespace
