/*
 * Builds the main window frmMain without showing it and checks its caption, its panes and scroll
 * bars, and the jobs it does for the rest of the program. Those jobs are called through free
 * functions in shell, which reach the window only while it exists, so the last test calls them on
 * both sides of its destruction.
 */
#include "app/forms/shell/frmMain.h"

#include "app/base/command_states.h"
#include "app/base/diagram_spacing.h"
#include "app/base/symbol_menu_icon.h"
#include "app/base/tool_windows.h"
#include "app/forms/shell/band_controls.h"
#include "app/forms/shell/picture_box.h"
#include "platform/user/windows.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTimer>
#include <memory>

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
        // The lookup by object name must find the very widget held in the array, so names and
        // indexes cannot drift apart.
        const auto* box = window.findChild<PictureBox*>(QStringLiteral("picwindow(%1)").arg(n));
        ASSERT_EQ(box, window.picwindow[n]) << n;
        const platform::user::Window* registered = platform::user::findWindow(box->hWnd());
        // The handle has to lead back to a registered window, as code that knows only hWnd finds
        // the pane that way.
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
    // The window itself is never shown, so isVisible would be false for both panes; isVisibleTo
    // leaves that out.
    EXPECT_TRUE(window.picwindow[0]->isVisibleTo(&window));
    EXPECT_FALSE(window.picwindow[1]->isVisibleTo(&window));
    EXPECT_GT(window.pictureWindow(0)->scaleWidth, 400) << "pane 0 fills the client area";
}

// The rest of the program reaches the window's jobs while the window lives;
// once it is gone, their routines do nothing.
TEST(frmMain, ItsJobsAreReachedOnlyWhileItLives) {
    testing_support::ensureWidgetApplication();
    auto window = std::make_unique<frmMain>();
    shell::PlaceSymbolMenuIcon(150, 150);
    EXPECT_TRUE(window->timerSymbolPopupIcons[2]->isActive()) << "the icon's showing timer";
    EXPECT_GT(shell::SymbolMenuIconHeight(), 0);
    shell::EnableDrawingToolButtons(false);
    EXPECT_FALSE(window->ribDrawingTool[1]->isEnabled());
    // Destroys the window; the calls below must then return without touching it.
    window.reset();
    EXPECT_EQ(shell::SymbolMenuIconHeight(), 0);
    shell::PlaceSymbolMenuIcon(150, 150);
    shell::EnableDrawingToolButtons(true);
    shell::UpdateCommandStates(-1, -1);
    shell::UpdateLabelToolbarCommands();
    shell::ShowDiagramSize();
    shell::ShowSymbolLibrary(true);
}

} // namespace
