// The sound-effect library browser through its real window, opened for a
// channel from the channel setup of the Options menu (or on its own for a
// class-type list the setup never passes), over libraries written by the
// sound library's own writer.

#include "app/forms/simulation/frmSoundEffectLibraryBrowser.h"

#include "app/base/program_state.h"
#include "app/base/settings.h"
#include "app/forms/simulation/frmSoundEffectsSetup.h"
#include "platform/kernel/clock.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/simulation/sound_dialogs_fixture.h"
#include "tests/app/simulation/sound_library_fixture.h"
#include "tests/support/modal_script.h"
#include "tr10se.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace library_browser_test {
namespace {

using shell::Program;
using testing_support::ModalScript;
using Browser = frmSoundEffectLibraryBrowser;
using SetupWindow = frmSoundEffectsSetup;

// The channel decides which class types the setup hands to the browser: for channel 1 the breaker
// record alone is listed, while the channels for symbols start at 3.
constexpr int32_t kMainBreaker = 1;
constexpr int32_t kFirstSymbolChannel = 3;

// Checks run inside an action while the browser is open. Results needed afterwards are copied into
// locals the action captures by reference, which works because the helpers return after the action
// has finished.
class LibraryBrowserTest : public testing_support::SoundDialogsTest {
protected:
    void SetUp() override {
        SoundDialogsTest::SetUp();
        // The tests save pictures here. QPixmap::save reports a missing folder just through its
        // return value, which no test looks at, so without this line the pictures would be lost
        // while the tests still pass.
        QDir().mkpath("/tmp/shots");
    }
    // Opens the browser for the channel from the setup, runs the action on it
    // (which must close it) and closes the setup.
    void browseFor(int32_t channel, const std::function<void(Browser&)>& action) {
        // The steps follow the order in which the windows come up (setup, browser, setup again)
        // and are all queued before the menu command that needs them starts.
        ModalScript script;
        script.then<SetupWindow>([channel](SetupWindow& setup) { openBrowserFor(setup, channel); });
        script.then<Browser>([action](Browser& browser) {
            action(browser);
            // An ASSERT that fails inside the action leaves just the lambda and skips its closing
            // click. Rejecting the browser here lets the last step reach the setup.
            if (browser.isVisible()) {
                ADD_FAILURE() << "the browser was left open";
                browser.reject();
            }
        });
        script.then<SetupWindow>([](SetupWindow& setup) { setup.cmdClose->click(); });
        chooseSetupSoundEffects(script);
    }
    // The browser on its own for a class-type list, the action run on it.
    static void browseAlone(const QString& classTypes, const std::function<void(Browser&)>& action) {
        testing_support::WhileShown<Browser>(
            [classTypes] {
                // The browser lives inside this callback and is gone once exec has returned, so
                // the action must read the PRV_ fields itself.
                Browser browser;
                browser.Setup(classTypes);
                browser.exec();
            },
            action);
    }
    // The setting holds the name without its extension, "Mixed", whereas a channel stores
    // "Mixed.sel".
    static QString savedLibrary() { return shell::ReadSoundLibraryName(); }
    static void saveLibrary(const QString& name) { shell::WriteSoundLibraryName(name); }
    static std::vector<std::string> messageTexts(const platform::user::MessageBoxRecorder& messages) {
        // Comparing the whole vector checks the number, order and wording of the messages at once.
        std::vector<std::string> texts;
        for (const auto& request : messages.requests()) texts.push_back(request.text);
        return texts;
    }
};

TEST_F(LibraryBrowserTest, ListsTheFolderLibrariesByNameAndSelectsTheOneLastChosen) {
    // A blank name and "Gone" match no library, so the first of the sorted list is selected. "
    // mixed " matches despite its blanks and case, and is saved back in the file's own spelling.
    const struct {
        const char* saved;
        const char* selected;
    } cases[] = {
        {"", "alarm"},
        {" mixed ", "Mixed"},
        {"Gone", "alarm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        saveLibrary(c.saved);
        browseFor(kFirstSymbolChannel, [&c](Browser& browser) {
            browser.grab().save(QString("/tmp/shots/frmSoundEffectLibraryBrowser-%1.png").arg(c.selected));
            EXPECT_EQ(browser.windowTitle(), " Sound Effect Browser");
            EXPECT_EQ(items(browser.lstLibraries),
                      QStringList({"alarm", "B", "Empty", "Mixed", "Silent", "Standard Library"}))
                << "no empty or foreign \".sel\", \"B.SEL\" as \"B\", sorted without regard to case";
            ASSERT_NE(browser.lstLibraries->currentItem(), nullptr);
            EXPECT_EQ(browser.lstLibraries->currentItem()->text(), c.selected);
            EXPECT_GT(browser.lstSoundEffects->count(), 0) << "the selected library's sounds are listed";
            EXPECT_FALSE(browser.cmdSelect->isEnabled());
            EXPECT_FALSE(browser.cmdPlay->isEnabled());
            EXPECT_FALSE(browser.lblStatus->isVisible());
            browser.cmdCancel->click();
        });
        // Cancel gives up the sound but not the library: after it "Gone" has been replaced by
        // "alarm" in the setting.
        EXPECT_EQ(savedLibrary(), c.selected) << "the selected library is kept at unload";
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(LibraryBrowserTest, WithoutLibrariesBothListsStayEmptyAndNothingCanBeChosen) {
    // Empties the folder the fixture filled. The remove call throws on a folder with content, so
    // the entries must be plain files or empty folders.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) std::filesystem::remove(entry);
    saveLibrary("Mixed");
    browseFor(kFirstSymbolChannel, [](Browser& browser) {
        EXPECT_EQ(browser.lstLibraries->count(), 0);
        EXPECT_EQ(browser.lstSoundEffects->count(), 0);
        EXPECT_FALSE(browser.cmdSelect->isEnabled());
        EXPECT_FALSE(browser.cmdPlay->isEnabled());
        browser.cmdCancel->click();
    });
    // Unlike the "Gone" case there is no first library to fall back on, and closing must not
    // overwrite the setting with an empty name.
    EXPECT_EQ(savedLibrary(), "Mixed") << "no library selected: the saved name stays";
    EXPECT_TRUE(m_messages.requests().empty());
}

// Records are listed when their class types suit the list, read by their
// leading numbers, each with its record number in the file.
TEST_F(LibraryBrowserTest, ListsTheRecordsThatSuitTheClassTypesWithTheirRecordNumbers) {
    saveLibrary("Mixed");
    // Joins each name with the number kept in Qt::UserRole. The row can't stand in for that
    // number: for a symbol channel row 0 is "Click", record 3.
    const auto listed = [](const Browser& browser) {
        QStringList entries;
        for (int row = 0; row < browser.lstSoundEffects->count(); ++row) {
            const QListWidgetItem* item = browser.lstSoundEffects->item(row);
            entries << item->text() + "=" + item->data(Qt::UserRole).toString();
        }
        return entries;
    };
    browseFor(kMainBreaker, [&listed](Browser& browser) {
        EXPECT_EQ(listed(browser), QStringList({"Breaker=1"}));
        browser.cmdCancel->click();
    });
    browseFor(kFirstSymbolChannel, [&listed](Browser& browser) {
        EXPECT_EQ(listed(browser), QStringList({"Click=3", "Buzz=4", "Zzz=5"}));
        browser.cmdCancel->click();
    });
    // An empty class-type list filters nothing out, so "Hum", record 2, appears here although
    // neither channel above lists it.
    browseAlone("", [&listed](Browser& browser) {
        EXPECT_EQ(listed(browser), QStringList({"Breaker=1", "Hum=2", "Click=3", "Buzz=4", "Zzz=5"}));
        browser.cmdCancel->click();
    });
}

TEST_F(LibraryBrowserTest, ALibraryThatCannotBeListedIsToldAndTheBrowserStaysUsable) {
    saveLibrary("Empty");
    browseFor(kFirstSymbolChannel, [this](Browser& browser) {
        // The saved name selects "Empty" as the browser opens, so the first message is already
        // recorded when the action starts, without a click.
        EXPECT_EQ(messageTexts(m_messages),
                  std::vector<std::string>({"The following error occurred while trying to access the sound effect "
                                            "library 'Empty';\r\n\r\nThe library is empty."}));
        EXPECT_EQ(browser.lstSoundEffects->count(), 0);
        EXPECT_FALSE(browser.cmdSelect->isEnabled());
        clickItem(browser.lstLibraries, "Standard Library");
        EXPECT_EQ(browser.lstSoundEffects->count(), 21);
        // Selecting a sound turns the buttons on, which gives the later check for a disabled
        // Select its meaning.
        clickItem(browser.lstSoundEffects, "Sound 2");
        EXPECT_TRUE(browser.cmdSelect->isEnabled());
        EXPECT_TRUE(browser.cmdPlay->isEnabled());
        clickItem(browser.lstLibraries, "Empty");
        EXPECT_EQ(m_messages.requests().size(), 2u) << "told again on the next click";
        EXPECT_FALSE(browser.cmdSelect->isEnabled()) << "no sound selected any more";
        browser.cmdCancel->click();
    });
}

// The double click hands the choice to the setup, which shows it in the
// channel's row and gives it to the channel.
TEST_F(LibraryBrowserTest, ADoubleClickChoosesTheSoundAndKeepsItsLibrary) {
    saveLibrary("Mixed");
    // Starting at 0 makes the check for 5 fail if the action never runs.
    int32_t chosen = 0;
    browseFor(kFirstSymbolChannel, [&chosen](Browser& browser) {
        doubleClickItem(browser.lstSoundEffects, "Zzz");
        EXPECT_EQ(browser.PRV_Canceled, 0);
        EXPECT_EQ(browser.PRV_LibraryName, "Mixed");
        EXPECT_EQ(browser.PRV_SoundEffectName, "Zzz");
        chosen = browser.PRV_SoundEffectIndex;
    });
    EXPECT_EQ(chosen, 5) << "the record number past the records left out";
    const SoundEffectChannel channel = testing_support::readChannel(kFirstSymbolChannel);
    EXPECT_EQ(testing_support::fieldText(channel.libraryName, sizeof channel.libraryName), "Mixed.sel");
    // The unary plus yields a temporary value, so the assertion binds its reference to that and
    // not to the field inside the struct.
    EXPECT_EQ(+channel.recordNumber, 5);
    EXPECT_EQ(savedLibrary(), "Mixed");
}

TEST_F(LibraryBrowserTest, CancelAndTheCloseBoxCancel) {
    const struct {
        const char* name;
        std::function<void(Browser&)> close;
    } cases[] = {
        {"Cancel", [](Browser& browser) { browser.cmdCancel->click(); }},
        {"close box", [](Browser& browser) { browser.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t canceled = 0;
        // A sound is selected before closing, so the result shows that a selection alone is no
        // choice. PRV_Canceled is 0 after a choice and -1 after a cancel; the local starts at 0 so
        // that it can't pass by default.
        browseAlone("2,7", [&c, &canceled](Browser& browser) {
            clickItem(browser.lstSoundEffects, "Siren");
            c.close(browser);
            canceled = browser.PRV_Canceled;
        });
        EXPECT_EQ(canceled, -1);
    }
}

// A record without sounds holds the red error for 4 seconds on the engine's
// clock, which moves a quarter second on every read; the test looks at the
// window from the first read of the hold.
TEST_F(LibraryBrowserTest, PlayingARecordWithoutSoundsHoldsTheErrorInWhiteOnRed) {
    saveLibrary("Silent");
    platform::kernel::useManualClock(0, {9, 0, 0, 0});
    uint32_t reads = 0;
    QImage statusSeen;
    QString textSeen;
    bool controlsDisabled = false;
    browseFor(kFirstSymbolChannel, [&](Browser& browser) {
        clickItem(browser.lstSoundEffects, "Quiet");
        // Set after the sound is clicked and removed right after Play, so that the count covers
        // the hold. Moving the clock here is what lets the hold end without real waiting.
        platform::kernel::onManualClockRead([&] {
            platform::kernel::advanceManualClock(250);
            // The counter goes up on every read, even when the callback returns here. Just the
            // first read can go on to capture the window; if the label were still hidden then,
            // statusSeen would stay null and fail the check below.
            if (reads++ > 0 || !browser.lblStatus->isVisible()) return;
            textSeen = browser.lblStatus->text();
            statusSeen = browser.lblStatus->grab().toImage();
            browser.grab().save("/tmp/shots/frmSoundEffectLibraryBrowser-error.png");
            controlsDisabled = !browser.cmdSelect->isEnabled() && !browser.cmdCancel->isEnabled() &&
                               !browser.cmdPlay->isEnabled() && !browser.lstLibraries->isEnabled() &&
                               !browser.lstSoundEffects->isEnabled();
        });
        browser.cmdPlay->click();
        platform::kernel::onManualClockRead({});
        // The click runs the whole hold before it returns, so the window is already restored here.
        EXPECT_FALSE(browser.lblStatus->isVisible());
        EXPECT_TRUE(browser.cmdSelect->isEnabled() && browser.cmdCancel->isEnabled() &&
                    browser.cmdPlay->isEnabled() && browser.lstLibraries->isEnabled() &&
                    browser.lstSoundEffects->isEnabled());
        browser.cmdCancel->click();
    });
    EXPECT_EQ(textSeen, " Error: The library name or record index is not valid!");
    EXPECT_TRUE(controlsDisabled);
    // Stops before the pixel checks: a null image has width 0, which would put the sample point at
    // x = -4.
    ASSERT_FALSE(statusSeen.isNull());
    const QPoint inside(statusSeen.width() - 4, statusSeen.height() / 2);
    EXPECT_EQ(statusSeen.pixelColor(inside), QColor(Qt::red)) << "a red status line";
    bool whiteText = false;
    // Searches the middle row for one pixel of pure white. Blended pixels at the edges of letters
    // don't compare equal, so the scan passes over them.
    for (int x = 0; x < statusSeen.width() && !whiteText; ++x) {
        whiteText = statusSeen.pixelColor(x, statusSeen.height() / 2) == QColor(Qt::white);
    }
    EXPECT_TRUE(whiteText) << "white text on it";
    // At 250 ms a read, 16 to 18 reads pass. 15 reads (3750 ms) would be too short a hold and 19
    // (4750 ms) too long.
    EXPECT_GE(reads * 250, 4000u) << "held for 4 seconds";
    EXPECT_LE(reads * 250, 4500u);
}

TEST_F(LibraryBrowserTest, PlayingARecordWithSoundsHandsTheExtractedSampleToThePlayer) {
    saveLibrary("Mixed");
    QString played;
    QString statusWhilePlaying;
    bool disabledWhilePlaying = false;
    browseFor(kFirstSymbolChannel, [&](Browser& browser) {
        clickItem(browser.lstSoundEffects, "Buzz");
        Program().seams.PlaySoundFile = [&](const QString& path) {
            played = path;
            statusWhilePlaying = browser.lblStatus->isVisible() ? browser.lblStatus->text() : QString();
            disabledWhilePlaying = !browser.cmdPlay->isEnabled() && !browser.lstSoundEffects->isEnabled();
            EXPECT_TRUE(QFileInfo::exists(path));
            return true;
        };
        browser.cmdPlay->click();
        EXPECT_FALSE(browser.lblStatus->isVisible());
        EXPECT_TRUE(browser.cmdPlay->isEnabled());
        browser.cmdCancel->click();
    });
    // This also proves that the player was called: an untouched, empty path would pass the next
    // check, as no such file exists.
    EXPECT_EQ(QFileInfo(played).fileName(), "temp.wav");
    EXPECT_FALSE(QFileInfo::exists(played)) << "deleted after playing";
    EXPECT_EQ(statusWhilePlaying, " Playing the sound effect sample...");
    EXPECT_TRUE(disabledWhilePlaying);
}

} // namespace
} // namespace library_browser_test
