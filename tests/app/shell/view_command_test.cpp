/*
 * Runs ViewCommand with its numeric codes against the fixture's main window and compares the
 * program's state, the engine's flags and the toolbar buttons, which have to agree afterwards.
 * Codes 0, 1 and 10 set the split mode, 5 to 7 toggle the display layers, 8 the snap grid, and 2
 * to 4 the placements of three tool windows. callsOf runs an action and returns the calls it
 * caused, so an empty list shows that a code did nothing. The last test goes the other way, from
 * the engine's flags to the buttons, through SyncLayerButtons.
 */
#include "app/shell/view_commands.h"

#include "app/base/pending_calls.h"
#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/startup_first_diagram.h"
#include "tests/app/forms/shell/toolbar_window_fixture.h"
#include "tests/support/help_topics.h"
#include "tr10.h"

#include <QSignalBlocker>
#include <gtest/gtest.h>

namespace view_command_test {

using namespace shell;
using Calls = std::vector<std::string>;

class ViewCommandTest : public testing_support::ToolbarWindowTest {};

TEST_F(ViewCommandTest, TheSplitCodesChangeOnlyWhatIsNotSoAlready) {
    const struct {
        // Code 0 leads to mode 1, code 1 to mode 2 and code 10 to mode 0, from whatever mode came
        // before; codes 9 and 11 leave the mode alone.
        int32_t code, before, after;
    } cases[] = {{0, 1, 1}, {0, 0, 1}, {0, 2, 1}, {1, 2, 2}, {1, 0, 2}, {10, 0, 0}, {10, 1, 0}, {10, 2, 0},
                 {9, 1, 1}, {11, 2, 2}};
    for (const auto& c : cases) {
        // Set outside callsOf, so the calls made in reaching the start mode aren't counted against
        // the command.
        m_window->SetSplitMode(c.before);
        const bool unchanged = c.before == c.after;
        const Calls calls = callsOf([&] { ViewCommand(c.code); });
        EXPECT_EQ(Program().views.SplitMode, c.after) << c.code << " from " << c.before;
        if (unchanged) {
            EXPECT_TRUE(calls.empty()) << c.code << " from " << c.before;
        }
    }
}

TEST_F(ViewCommandTest, TheLayerCodesRunThroughTheButtonsClick) {
    const struct {
        int32_t code;
        RibbonButton* button;
        int32_t (*flag)();
    } cases[] = {{5, m_window->ribGridLayerVisible, GETGLBDISPLAYGRIDLAYER},
                 {6, m_window->ribReferenceBoxes, GETGLBDISPLAYOUTLINES},
                 {7, m_window->ribDrawingLayerVisible, GETGLBDISPLAYDRAWINGLAYER}};
    for (const auto& c : cases) {
        // Two rounds cover both directions and bring the layer back to where it started.
        for (int32_t toggle = 0; toggle < 2; ++toggle) {
            const bool before = c.button->Value();
            ViewCommand(c.code);
            EXPECT_NE(c.button->Value(), before) << c.code;
            EXPECT_EQ(c.flag() != 0, c.button->Value()) << c.code;
        }
    }
}

// The menu's toggles turn over the flag the engine holds, which their menu
// items show checked, whatever the button shows; the button then shows it.
TEST_F(ViewCommandTest, TheLayerCodesTurnTheEnginesFlagOverAndTheButtonShowsIt) {
    const struct {
        int32_t code;
        RibbonButton* button;
        int32_t (*flag)();
        // Wrapped in lambdas because the setters differ: SETGLBDISPLAYOUTLINES takes no argument.
        void (*setOn)();
    } cases[] = {{5, m_window->ribGridLayerVisible, GETGLBDISPLAYGRIDLAYER, [] { SETGLBDISPLAYGRIDLAYER(1); }},
                 {6, m_window->ribReferenceBoxes, GETGLBDISPLAYOUTLINES, [] { SETGLBDISPLAYOUTLINES(); }},
                 {7, m_window->ribDrawingLayerVisible, GETGLBDISPLAYDRAWINGLAYER, [] { SETGLBDISPLAYDRAWINGLAYER(1); }}};
    for (const auto& c : cases) {
        c.setOn();
        {
            // With signals blocked the button changes without acting, which leaves flag on and
            // button off. A command that merely flipped the button would now turn it on, and the
            // checks below would fail. The blocker's scope ends before ViewCommand so that the
            // button's signals work again.
            const QSignalBlocker quiet(c.button);
            c.button->setValue(false);
        }
        ViewCommand(c.code);
        EXPECT_EQ(c.flag(), 0) << c.code;
        EXPECT_FALSE(c.button->Value()) << c.code;
        ViewCommand(c.code);
        EXPECT_NE(c.flag(), 0) << c.code;
        EXPECT_TRUE(c.button->Value()) << c.code;
    }
}

TEST_F(ViewCommandTest, TheOtherCodesToggleTheSnapGridAndTheToolWindows) {
    const int32_t visible = GETSNAPGRIDVISIBLE();
    ViewCommand(8);
    EXPECT_EQ(GETSNAPGRIDVISIBLE() != 0, visible == 0);
    ViewCommand(8);
    EXPECT_EQ(GETSNAPGRIDVISIBLE() != 0, visible != 0);
    auto& places = Program().tables.ToolWindowPlacement;
    // -1 is shown and 0 hidden; starting one window shown and two hidden covers both directions.
    places[kVolumeWindow].visible = 0;
    places[kPanelButtonsWindow].visible = -1;
    places[kSymbolLibraryWindow].visible = 0;
    ViewCommand(2);
    ViewCommand(3);
    ViewCommand(4);
    EXPECT_EQ(places[kVolumeWindow].visible, -1) << "shown";
    EXPECT_EQ(places[kPanelButtonsWindow].visible, 0) << "hidden";
    EXPECT_EQ(places[kSymbolLibraryWindow].visible, -1) << "shown";
    EXPECT_TRUE(callsOf([] { ViewCommand(9); }).empty());
}

// The opened diagram's hidden layers release their buttons without the buttons acting.
TEST_F(ViewCommandTest, SyncingTheLayerButtonsReleasesTheHiddenLayersQuietly) {
    SETGLBDISPLAYGRIDLAYER(0);
    SETGLBDISPLAYDRAWINGLAYER(0);
    // Enabled beforehand so that finding it disabled afterwards shows SyncLayerButtons did it.
    m_window->ribDrawingTool[1]->setEnabled(true);
    const testing_support::ShownHelpTopics topics({3770, 3772});
    callsOf([] { SyncLayerButtons(); });
    EXPECT_FALSE(m_window->ribGridLayerVisible->Value());
    EXPECT_FALSE(m_window->ribDrawingLayerVisible->Value());
    EXPECT_TRUE(m_window->ribGridLayerVisible->Tag.isEmpty());
    EXPECT_EQ(topics.last(), "") << "no button acted, so none showed its topic";
    EXPECT_FALSE(m_window->ribDrawingTool[1]->isEnabled()) << "the layer buttons are brought into line";
}

} // namespace view_command_test
