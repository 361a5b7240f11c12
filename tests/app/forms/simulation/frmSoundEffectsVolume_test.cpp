// The volume window through its real window: the tool window of the View
// menu over the diagram's channels as the sound library holds them, and the
// modal window over the project template's channels.

#include "app/forms/simulation/frmSoundEffectsVolume.h"

#include "app/base/command_bar.h"
#include "app/base/form_helpers.h"
#include "app/base/program_state.h"
#include "app/base/tool_windows.h"
#include "app/editing/undo_redo.h"
#include "app/forms/simulation/volume_slider.h"
#include "app/simulation/volume_controls.h"
#include "outside/sound/sel_file.h"
#include "tests/app/simulation/sound_library_fixture.h"
#include "tests/support/deadline.h"
#include "tests/support/modal_script.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace sound_effects_volume_test {

using shell::Program;
using Window = frmSoundEffectsVolume;

// Main menu command that toggles the window: one trigger shows it, the next closes it.
constexpr int32_t kVolumeItem = 150;
// Full height of the 20 channel rows at 29 pixels each, 580 in all.
constexpr int kRowsHeight = 20 * 29;

// Fixture that plants six channels in different states and opens the window through the View menu.
// The tests then work the real sliders, size and position, and read the results from the channels,
// the modified flag and the stored placement. Window, placement and template are program-wide
// state, which TearDown resets for the next test.
class SoundEffectsVolumeTest : public testing_support::SoundLibraryTest {
protected:
    void SetUp() override {
        SoundLibraryTest::SetUp();
        Program().windows.MainWindow = m_window.get();
        QDir().mkpath("/tmp/shots");
        // Placements are kept in twips, 15 to a pixel: 3000 and 1500 are 200 and 100 pixels, and
        // the size comes to 450 by 300 pixels.
        Program().tables.ToolWindowPlacement[shell::kVolumeWindow] = {{}, 3000, 1500, 450 * 15, 300 * 15, 0};
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        // 1 unloaded, named by its header; 3 loaded; 4 loaded from a library
        // since removed; 5 without a record; 6 unloaded from a missing library.
        setChannel(1, "Standard Library.sel", 1, 85);
        ASSERT_EQ(testing_support::loadStandardSound(m_folder.path(), 3, 7), "");
        // The order matters: the library must exist while channel 4 is loaded from it and is
        // deleted afterwards. The row can then get its sound's name only from what was loaded,
        // unlike channel 6, which was never loaded.
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Gone.sel"), libraryRecords()), "");
        setChannel(4, "Gone.sel", 2, 70);
        // The result is an error text, empty on success; the std::string makes the comparison one
        // of contents and not of pointers.
        ASSERT_EQ(std::string(LOADSOUNDEFFECTCHANNEL(m_folder.path().c_str(), 4, 1)), "");
        std::filesystem::remove(m_folder.file("Gone.sel"));
        setChannel(5, "Standard Library.sel", 0, 100);
        setChannel(6, "Missing.sel", 2, 100);
    }
    void TearDown() override {
        // The window is closed and its pending events are run while the main window is still
        // registered; the shared state is cleared after that, and the base class comes last.
        shell::ShowVolumeControls(false);
        QCoreApplication::processEvents();
        Program().windows.MainWindow = nullptr;
        Program().toolWindows = {};
        Program().tables.ToolWindowPlacement = {};
        Program().CurrentProjectTemplate = {};
        SoundLibraryTest::TearDown();
    }

    // Plants a channel without loading its sound, so a test that needs a loaded channel has to
    // load it in a further step.
    static void setChannel(int32_t channel, const std::string& library, int32_t record, int32_t volume) {
        const SoundEffectChannel made = testing_support::soundChannel(library, record, volume);
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &made);
    }
    // The View menu's command, as the user chooses it.
    Window* showFromViewMenu() const {
        // Since the command toggles, this must be called while the window is closed; otherwise it
        // would close it and return null. Callers check the result before using it.
        m_window->commandbarMainMenu->find(kVolumeItem)->trigger();
        auto* window = qobject_cast<Window*>(shell::LoadedForm("frmSoundEffectsVolume"));
        if (window != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window, testing_support::kWaitDeadlineMs));
        }
        return window;
    }
    // Channels count from 1 and the window's control arrays from 0, so channel 3 is at index 2.
    static size_t row(int32_t channel) { return static_cast<size_t>(channel - 1); }
};

TEST_F(SoundEffectsVolumeTest, EachRowShowsItsChannelsSoundAndVolume) {
    struct Case {
        int32_t channel;
        const char* description;
        const char* percent;
        int value;
        bool used;
    };
    // Channels 5 and 6 hold volume 100 but have no sound that can be named, so they look like
    // channel 2, which was never planted: no percentage, slider at 0, row disabled.
    const Case cases[] = {
        {1, "Sound 1", "85%", 85, true},
        {2, "<Not Used>", "", 0, false},
        {3, "Sound 7", "100%", 100, true},
        {4, "Sound 2", "70%", 70, true},
        {5, "<Not Used>", "", 0, false},
        {6, "<Not Used>", "", 0, false},
    };
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), " Sound Effects Volume");
    // The tool window goes without the Close button, which belongs to the modal window for the
    // template.
    EXPECT_FALSE(window->cmdClose->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const size_t r = row(c.channel);
        EXPECT_EQ(window->lblDescription[r]->text(), c.description);
        EXPECT_EQ(window->lblPercent[r]->text(), c.percent);
        EXPECT_EQ(window->sldVolume[r]->value(), c.value);
        EXPECT_EQ(window->sldVolume[r]->isEnabled(), c.used);
        EXPECT_EQ(window->lblDescription[r]->isEnabled(), c.used);
        EXPECT_EQ(window->lblPercent[r]->isEnabled(), c.used);
    }
    window->grab().save("/tmp/shots/frmSoundEffectsVolume.png");
}

TEST_F(SoundEffectsVolumeTest, ASliderIsHeardAtOnceOnlyOnALoadedChannel) {
    struct Case {
        const char* what;
        int32_t channel;
        int32_t volume;
        std::string heard;
    };
    // One step to the left takes channel 1 from 85 to 84 and channel 3 from 100 to 99. The
    // expected call is built with the library's own conversion of index 99, so the test does not
    // fix the converted value.
    const Case cases[] = {
        {"unloaded", 1, 84, ""},
        {"loaded", 3, 99, "SETCHANNELVOLUME(3," + std::to_string(GETBUFFERVOLUMEVALUEFROMINDEX(99)) + ")"},
    };
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flag and undo point are set anew for each slider, so the second pass cannot succeed on
        // what the first one left behind.
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        editing::SaveUndoSnapshot(1);
        // An undo has to be on offer first, or the check for 0 after the key press would prove
        // nothing.
        ASSERT_NE(Program().tables.UndoCaptions.currentKind, 0);
        VolumeSlider* slider = window->sldVolume[row(c.channel)];
        // The window takes the slider's value once the slider's own key handling is over.
        const std::string calls = testing_support::soundCallsOf([slider] {
            QTest::keyClick(slider, Qt::Key_Left);
            // Delivers the queued update while the calls are still being recorded; without it the
            // checks would run before the window has taken the new value.
            QCoreApplication::sendPostedEvents();
        });
        // Works both ways: the call must be there for the loaded channel and must be absent for
        // the unloaded one.
        EXPECT_EQ(calls.find("SETCHANNELVOLUME") != std::string::npos, !c.heard.empty()) << calls;
        if (!c.heard.empty()) {
            EXPECT_NE(calls.find(c.heard), std::string::npos) << calls;
        }
        // The volume is stored in either case; being loaded decides only whether the change is
        // also heard.
        EXPECT_EQ(+testing_support::readChannel(c.channel).volume, c.volume);
        EXPECT_EQ(window->lblPercent[row(c.channel)]->text(), QString::number(c.volume) + "%");
        EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 1);
        EXPECT_EQ(Program().tables.UndoCaptions.currentKind, 0) << "undo would bring the old volume back";
    }
    EXPECT_NE(+testing_support::readChannel(3).state, 0) << "still loaded";
}

TEST_F(SoundEffectsVolumeTest, TheSizeIsHeldToItsLimitsAndTheScrollBarFollowsTheRows) {
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    const int screenHeight = window->screen()->geometry().height();
    // Asks for far more than is allowed. The width limit applies to the frame, while the height is
    // bound both by the rows inside the window and by the screen outside it.
    window->resize(800, 2000);
    EXPECT_LE(window->frameGeometry().width(), 550);
    EXPECT_LE(window->height(), kRowsHeight) << "no room below the rows";
    EXPECT_LE(window->frameGeometry().height(), screenHeight - 10);
    // The offscreen screen is too low for all 20 rows: the scroll bar then
    // reaches the rows left below; a screen that shows them all disables it.
    const int hiddenRows = kRowsHeight - window->height();
    EXPECT_EQ(window->VScroll1->isEnabled(), hiddenRows > 0);
    EXPECT_EQ(window->VScroll1->maximum(), std::max(hiddenRows, 0));
    // The opposite case: a size below the minimum is raised to it, again measured on the frame for
    // the width and on the window itself for the height.
    window->resize(100, 10);
    EXPECT_GE(window->frameGeometry().width(), 213);
    EXPECT_GE(window->height(), 84);
    window->resize(400, 200);
    EXPECT_TRUE(window->VScroll1->isEnabled());
    // 580 pixels of rows in a window of 200 leave 380 to scroll.
    EXPECT_EQ(window->VScroll1->maximum(), kRowsHeight - 200);
    // Comes to 195 pixels at this window width.
    EXPECT_EQ(window->lblDescription[0]->width(), 400 - 17 - (34 + 154));
    // The bar counts pixels, not rows: 29 moves the panel up by the height of one row.
    window->VScroll1->setValue(29);
    EXPECT_EQ(window->picRows->y(), -29);
}

TEST_F(SoundEffectsVolumeTest, MovesAreKeptInTwipsAndClosingHidesTheWindow) {
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    window->move(120, 90);
    // Lets the move arrive before the stored placement is read.
    QCoreApplication::processEvents();
    // A reference to the stored entry, so the check after closing sees its updated visible field.
    const shell::ToolWindowPlace& place = Program().tables.ToolWindowPlacement[shell::kVolumeWindow];
    // Position comes from the frame and size from the window inside it; a frame at 120 pixels is
    // stored as 1800.
    EXPECT_EQ(place.left, window->frameGeometry().left() * 15);
    EXPECT_EQ(place.top, window->frameGeometry().top() * 15);
    EXPECT_EQ(place.width, window->width() * 15) << "the window's own size, which the next show gives back";
    EXPECT_EQ(place.height, window->height() * 15);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(shell::LoadedForm("frmSoundEffectsVolume"), nullptr);
    EXPECT_EQ(Program().toolWindows.VolumeWindowMarker, 0);
    EXPECT_EQ(place.visible, 0);
    // The menu text offers to show the window again, so closing it directly has to update the menu
    // as well.
    EXPECT_EQ(m_window->commandbarMainMenu->find(kVolumeItem)->text(), "Display Volume Controls");
}

// Each show loads the window again from its placement, as a restart does:
// it comes back with its frame where it was and its own size unchanged.
TEST_F(SoundEffectsVolumeTest, ShownAgainItNeitherMovesNorGrows) {
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    window->move(140, 110);
    window->resize(380, 220);
    QCoreApplication::processEvents();
    const QPoint corner = window->frameGeometry().topLeft();
    const QSize size = window->size();
    // Two rounds, because an error the size of the frame could add up from one show to the next.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The first trigger closes the window and the one inside showFromViewMenu opens it again.
        // The check between them matters: with the window still open, the second trigger would
        // close it.
        m_window->commandbarMainMenu->find(kVolumeItem)->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(shell::LoadedForm("frmSoundEffectsVolume"), nullptr);
        // The pointer must be fetched again, since the window it referred to is no longer loaded.
        window = showFromViewMenu();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->frameGeometry().topLeft(), corner);
        EXPECT_EQ(window->size(), size);
    }
}

TEST_F(SoundEffectsVolumeTest, TheFocusedSliderShowsItsFocusFrame) {
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    // A slider gets keyboard focus only in an active window, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kWaitDeadlineMs));
    VolumeSlider* first = window->sldVolume[0];
    VolumeSlider* third = window->sldVolume[2];
    // Taken before the focus is set, as the picture to compare the focused slider with.
    const QImage unfocused = first->grab().toImage();
    first->setFocus();
    // The slider with the focus reads 0 and the other one 4; the two swap when the focus moves to
    // the third row.
    EXPECT_EQ(first->DisplaySetting(), 0);
    EXPECT_EQ(third->DisplaySetting(), 4);
    EXPECT_NE(first->grab().toImage(), unfocused) << "the frame is drawn";
    // The click lands on the row's label and not on its slider, yet the slider must get the focus.
    QTest::mouseClick(window->lblDescription[2], Qt::LeftButton);
    EXPECT_TRUE(third->hasFocus()) << "a click on a row's panel";
    EXPECT_EQ(first->DisplaySetting(), 4);
    EXPECT_EQ(third->DisplaySetting(), 0);
}

TEST_F(SoundEffectsVolumeTest, TheOpenWindowIsRefreshedFromTheChannels) {
    Window* window = showFromViewMenu();
    ASSERT_NE(window, nullptr);
    // Channel 5 starts with record 0 and so as "<Not Used>"; with record 9 the same row must show
    // a name and a volume after the update.
    setChannel(5, "Standard Library.sel", 9, 40);
    simulation::UpdateVolumeControlSettings();
    EXPECT_EQ(window->lblDescription[row(5)]->text(), "Sound 9");
    EXPECT_EQ(window->lblPercent[row(5)]->text(), "40%");
}

TEST_F(SoundEffectsVolumeTest, TheTemplatesWindowIsModalCentredAndChangesTheTemplate) {
    SoundChannelArray& channels = Program().CurrentProjectTemplate.soundChannels;
    // Starts the template with 21 entries without a library or record, so channel 1 reads "<Not
    // Used>" and channel 2 is the one with a sound.
    channels = {0, std::vector<SoundEffectChannel>(21, testing_support::soundChannel("", 0))};
    channels.channel(2) = testing_support::soundChannel("Standard Library.sel", 3, 75);
    const std::string calls = testing_support::soundCallsOf([] {
        // The first function opens the modal window and does not return until it is closed, so the
        // second one must end with the click on Close.
        testing_support::WhileShown<Window>(
            [] { simulation::ShowSoundEffectsVolumeSetup(0); },
            [](Window& window) {
                EXPECT_EQ(window.windowTitle(), " New Diagram Sound Effects Volume");
                EXPECT_EQ(window.frameGeometry().width(), 550);
                const QRect screen = window.screen()->geometry();
                // QRect rounds its centre to whole pixels, so an odd and an even width can differ
                // by one.
                EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
                EXPECT_TRUE(window.cmdClose->isVisible());
                EXPECT_EQ(window.lblDescription[1]->text(), "Sound 3");
                EXPECT_EQ(window.lblDescription[0]->text(), "<Not Used>");
                // One step down from 75; the result is checked on the template after the window
                // has closed.
                QTest::keyClick(window.sldVolume[1], Qt::Key_Left);
                window.grab().save("/tmp/shots/frmSoundEffectsVolume_template.png");
                QTest::mouseClick(window.cmdClose, Qt::LeftButton);
            });
    });
    EXPECT_EQ(+channels.channel(2).volume, 74);
    // A change to the template's volume is not sent to the sound library and does not mark the
    // diagram modified, even though channel numbers are the same in both.
    EXPECT_EQ(calls.find("SETCHANNELVOLUME"), std::string::npos);
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

} // namespace sound_effects_volume_test
