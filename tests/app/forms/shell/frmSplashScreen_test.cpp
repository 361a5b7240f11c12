/*
 * Checks the splash window as it stands after construction, then sends it mouse clicks. The window
 * takes its size from its picture, and a click reports back only through the SplashDismissed flag
 * in the shared program state, which is why that state is reset around each test.
 */
#include "app/forms/shell/frmSplashScreen.h"

#include "app/base/program_state.h"
#include "tests/support/widget_application.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using shell::Program;

class SplashScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::ensureWidgetApplication(); }
    void SetUp() override { Program().reset(); }
    void TearDown() override { Program().reset(); }

    QLabel* panel(int index) { return m_splash.findChild<QLabel*>(QStringLiteral("SSPanel1(%1)").arg(index)); }

    frmSplashScreen m_splash;
};

TEST_F(SplashScreenTest, TakesItsPicturesSizeAndShowsTheVersion) {
    const QLabel* picture = m_splash.findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    // At 15 twips to the pixel, 9000 / 15 = 600 and 6750 / 15 = 450.
    EXPECT_EQ(picture->pixmap().size(), QSize(600, 450)) << "9000 by 6750 twips";
    EXPECT_EQ(picture->geometry(), QRect(QPoint(0, 0), picture->pixmap().size()));
    EXPECT_EQ(m_splash.size(), picture->pixmap().size());
    EXPECT_TRUE(m_splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    QLabel* version = panel(0);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Version 10.4.4");
    EXPECT_EQ(version->geometry(), QRect(19, 172, 324, 18));
    EXPECT_EQ(version->palette().color(QPalette::WindowText), QColor(215, 215, 115));
    EXPECT_EQ(version->font().family(), "Arial");
    EXPECT_TRUE(version->font().bold());
    EXPECT_FALSE(version->font().italic());
    EXPECT_EQ(version->font().pointSize(), 11);
    // Visibility can be judged only from here on, because children of an unshown window count as
    // invisible.
    m_splash.show();
    EXPECT_TRUE(version->isVisible());
    EXPECT_FALSE(panel(1)->isVisible());
    EXPECT_FALSE(panel(2)->isVisible());
}

TEST_F(SplashScreenTest, AClickOnTheVersionOrTheWindowDismissesIt) {
    m_splash.show();
    for (QWidget* target : {static_cast<QWidget*>(panel(0)), m_splash.findChild<QWidget*>("Picture1")}) {
        // Cleared for each target; otherwise the flag left by the first click would let the second
        // pass without any effect.
        Program().flags.SplashDismissed = false;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(Program().flags.SplashDismissed) << target->objectName().toStdString();
    }
}

} // namespace
