#include "app/forms/shell/frmMain.h"

#include "app/forms/shell/picture_box.h"
#include "platform/user/windows.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QScrollBar>

namespace {

TEST(frmMain, CaptionNamesTheProgramsVersion) {
    testing_support::ensureWidgetApplication();
    frmMain window;
    EXPECT_EQ(window.objectName(), "frmMain");
    window.SetMainCaptions();
    EXPECT_EQ(window.windowTitle(), "The Trellisande, Version 10.4.4");
}

TEST(frmMain, PanesAreRegisteredPictureBoxesUnderTheirNames) {
    testing_support::ensureWidgetApplication();
    frmMain window;
    for (int32_t n = 0; n < 5; ++n) {
        const auto* box = window.findChild<PictureBox*>(QStringLiteral("picwindow(%1)").arg(n));
        ASSERT_EQ(box, window.picwindow[n]) << n;
        const platform::user::Window* registered = platform::user::findWindow(box->hWnd());
        ASSERT_NE(registered, nullptr) << n;
        EXPECT_EQ(registered->kind(), platform::user::WindowKind::PictureBox);
        EXPECT_NE(box->hDC(), 0) << n;
    }
    for (int32_t n = 0; n < 2; ++n) {
        EXPECT_EQ(window.findChild<QScrollBar*>(QStringLiteral("HScrollWindow(%1)").arg(n)), window.HScrollWindow[n]);
        EXPECT_EQ(window.findChild<QScrollBar*>(QStringLiteral("VScrollWindow(%1)").arg(n)), window.VScrollWindow[n]);
    }
    EXPECT_EQ(window.pictureWindow(2)->scaleWidth, 15) << "the scratch picture";
    window.resize(500, 400);
    window.placePanes();
    EXPECT_TRUE(window.picwindow[0]->isVisibleTo(&window));
    EXPECT_FALSE(window.picwindow[1]->isVisibleTo(&window));
    EXPECT_GT(window.pictureWindow(0)->scaleWidth, 400) << "pane 0 fills the client area";
}

} // namespace
