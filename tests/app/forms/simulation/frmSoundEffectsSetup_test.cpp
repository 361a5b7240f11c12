// The sound-effect channel setup through its real window: the diagram's
// channels from the Options menu's "Setup Sound Effects...", the project
// template's from the new project wizard's routine, sounds chosen in the
// real library browser.

#include "app/forms/simulation/frmSoundEffectsSetup.h"

#include "app/base/program_state.h"
#include "app/base/single_byte_box.h"
#include "app/editing/undo_redo.h"
#include "app/forms/simulation/frmSoundEffectLibraryBrowser.h"
#include "app/projects/project_template_file.h"
#include "app/projects/project_wizard.h"
#include "app/simulation/sound_channel_setup.h"
#include "app/simulation/sound_effects.h"
#include "platform/user/message_box.h"
#include "tests/app/forms/simulation/sound_dialogs_fixture.h"
#include "tests/app/simulation/sound_library_fixture.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/modal_script.h"
#include "tests/support/shipped_library_symbols.h"

#include "tr10.h"
#include "tr10se.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace channel_setup_test {
namespace {

using shell::Program;
using testing_support::ModalScript;
using testing_support::readChannel;
using testing_support::soundChannel;
using Browser = frmSoundEffectLibraryBrowser;
using SetupWindow = frmSoundEffectsSetup;

// Channels count from 1 and the first two have names of their own, so channel 5 is captioned
// "Channel #3" and sits in the grid's row 4.
constexpr int32_t kChannel = 5;  // "Channel #3"
// Command of the main menu whose enabled state tells the tests whether an undo is on offer.
constexpr int32_t kUndoItem = 127;
// Kind given to the snapshot; the tests need some undo point to exist and do not depend on which
// kind it is.
constexpr int32_t kAnyUndoKind = 1;
constexpr int32_t kNormallyOpenContact = 1;  // Default Library entry

// A channel's library, record and volume as the setup leaves them.
struct ChannelSound {
    std::string library;
    int32_t record;
    int32_t volume;
    // Compares the three fields together, so one EXPECT_EQ catches a wrong library, record or
    // volume.
    bool operator==(const ChannelSound&) const = default;
};

// Reduces a channel to the fields the setup edits and leaves its state out, which a test checks
// separately when it matters. The unary plus passes each number on as a plain value instead of as
// the struct's member.
ChannelSound soundOf(const SoundEffectChannel& channel) {
    return {testing_support::fieldText(channel.libraryName, sizeof channel.libraryName), +channel.recordNumber,
            +channel.volume};
}

// Reads the three cells of a channel's row, description, library and sound. Channel 1 is grid row
// 0, hence the subtraction. The cells must already be filled, because item() returns null for an
// empty cell or a row out of range.
QStringList rowTexts(const SetupWindow& setup, int32_t channel) {
    QStringList texts;
    for (int column = 0; column < 3; ++column) texts << setup.ctList1->item(channel - 1, column)->text();
    return texts;
}

// The three buttons' states: select, remove, close.
std::array<bool, 3> buttonStates(const SetupWindow& setup) {
    // The order matters to the callers, which compare against literals: {true, false, true} means
    // that only Remove is disabled.
    return {setup.cmdSelect->isEnabled(), setup.cmdRemove->isEnabled(), setup.cmdClose->isEnabled()};
}

// Fixture for driving the setup window as a user would. A test plants channels with setChannel,
// queues one step per expected window in a ModalScript and then opens the setup, which runs the
// steps while the modal windows are up. What the channels, the diagram's symbol and the modified
// flags hold is read back after the setup has closed. The channels and flags belong to the program
// and not to the fixture, so a test sets those it relies on first.
class ChannelSetupTest : public testing_support::SoundDialogsTest {
protected:
    void SetUp() override {
        SoundDialogsTest::SetUp();
        // Saving a screenshot does not create missing folders, so the folder has to exist before a
        // test grabs a window.
        QDir().mkpath("/tmp/shots");
    }
    // Writes a channel of the diagram directly, without the setup window, to give a test its
    // starting state.
    static void setChannel(int32_t channel, const std::string& library, int32_t record, int32_t volume) {
        const SoundEffectChannel made = soundChannel(library, record, volume);
        SETSOUNDEFFECTCHANNELSTRUCTURE(channel, &made);
    }
    // A contact of the diagram that plays the channel's sound (0: none).
    static void useChannelInDiagram(int32_t channel) {
        // The contact is placed before the index is set, so that the index belongs to a symbol
        // that is there. Both calls use position 1, 1, 1, which channelInDiagram reads back.
        testing_support::putSymbol(1, 1, 1, testing_support::DefaultLibrarySymbol(kNormallyOpenContact));
        SETLADINDEXSOUNDEFFECTINDEX(1, 1, 1, channel);
    }
    // Gives 0 once the symbol has lost its sound, the same value as for a symbol that was never
    // given one.
    static int32_t channelInDiagram() { return GETLADINDEXSOUNDEFFECTINDEX(1, 1, 1); }
    // A clean diagram with an undo point.
    void markSaved() const {
        // The snapshot comes first and both flags are cleared after it, so a flag found set later
        // was raised by what the test did next.
        editing::SaveUndoSnapshot(kAnyUndoKind);
        ACCESSDIAGRAMMODIFIEDFLAG(0);
        RESETAUTOSAVEDIAGRAMMODIFIEDFLAG();
    }
    static bool bothModifiedFlags() {
        // Argument 2 reads the flag, while 0, as in markSaved, clears it. Both flags must be set
        // for this to hold, since a change has to reach the autosave as well as the ordinary save.
        return ACCESSDIAGRAMMODIFIEDFLAG(2) != 0 && GETAUTOSAVEDIAGRAMMODIFIEDFLAG() != 0;
    }
    bool undoEnabled() const { return m_window->commandbarMainMenu->find(kUndoItem)->isEnabled(); }

    // In the browser: the library, then the sound, then "Select".
    static void choose(Browser& browser, const QString& library, const QString& sound) {
        // The library has to be clicked first: that click fills the sound list from which the next
        // line picks.
        clickItem(browser.lstLibraries, library);
        clickItem(browser.lstSoundEffects, sound);
        browser.cmdSelect->click();
    }
    // Opens the setup from the Options menu, chooses the sound for the
    // channel and runs the check on the setup before it closes.
    void chooseFromMenu(int32_t channel, const QString& library, const QString& sound,
                        const std::function<void(SetupWindow&)>& check) {
        // The setup has two steps, one before the browser opens and one after it closes, when the
        // setup is in front again with the chosen sound in its row. The steps run inside
        // chooseSetupSoundEffects, in the order in which they were added.
        ModalScript script;
        script.then<SetupWindow>([channel](SetupWindow& setup) { openBrowserFor(setup, channel); });
        script.then<Browser>([library, sound](Browser& browser) { choose(browser, library, sound); });
        script.then<SetupWindow>([check](SetupWindow& setup) {
            check(setup);
            setup.cmdClose->click();
        });
        chooseSetupSoundEffects(script);
    }
};

TEST_F(ChannelSetupTest, RowsShowEachChannelWithItsLibraryAndSoundAndTheButtonsFollowTheRow) {
    // Channels 3, 4 and 6 cover a complete entry, a record without a library and a library without
    // a file; the channels left alone show what an empty one looks like.
    setChannel(3, "Standard Library.sel", 4, 100);
    setChannel(4, "", 2, 100);          // no library
    setChannel(6, "Gone.sel", 1, 100);  // a library that is not there
    ModalScript script;
    script.then<SetupWindow>([](SetupWindow& setup) {
        setup.grab().save("/tmp/shots/frmSoundEffectsSetup.png");
        EXPECT_EQ(setup.windowTitle(), " Sound Effects Setup");
        EXPECT_EQ(setup.ctList1->horizontalHeaderItem(0)->text(), "Channel Description");
        EXPECT_EQ(setup.ctList1->horizontalHeaderItem(1)->text(), "Library Name");
        EXPECT_EQ(setup.ctList1->horizontalHeaderItem(2)->text(), "Sound Effect Name");
        // Has to hold before the rows are read, because rowTexts dereferences the cells up to
        // channel 20.
        ASSERT_EQ(setup.ctList1->rowCount(), 20);
        EXPECT_EQ(rowTexts(setup, 1), QStringList({"Main Breaker Sound", "<None>", "<None>"}));
        EXPECT_EQ(rowTexts(setup, 2), QStringList({"Background Sound", "<None>", "<None>"}));
        EXPECT_EQ(rowTexts(setup, 3), QStringList({"Channel #1", "Standard Library", "Sound 4"}));
        EXPECT_EQ(rowTexts(setup, 4), QStringList({"Channel #2", "<None>", "<None>"}));
        // A missing library empties both columns: the stored name "Gone" is not shown, although
        // the channel still holds it.
        EXPECT_EQ(rowTexts(setup, 6), QStringList({"Channel #4", "<None>", "<None>"}));
        EXPECT_EQ(rowTexts(setup, 20), QStringList({"Channel #18", "<None>", "<None>"}));
        EXPECT_EQ(buttonStates(setup), (std::array<bool, 3>{false, false, true})) << "no row selected";
        // Channel 4 still holds record 2, but without a library that does not count as a sound, so
        // Remove stays disabled.
        clickRow(setup, 4);
        EXPECT_EQ(buttonStates(setup), (std::array<bool, 3>{true, false, true})) << "a row without a sound";
        clickRow(setup, 3);
        EXPECT_EQ(buttonStates(setup), (std::array<bool, 3>{true, true, true})) << "a row with a sound";
        setup.cmdClose->click();
    });
    chooseSetupSoundEffects(script);
    // The setup was the one window shown: clicking rows selects them and does not open the
    // browser.
    EXPECT_EQ(script.shown(), 1);
}

// Each row: the channel before, whether a symbol uses it, the sound chosen
// and the answer to the question when it comes; then what the channel, the
// symbol and the row show.
TEST_F(ChannelSetupTest, ChoosingASoundAsksOnlyWhenUsedSymbolsLoseTheirSoundType) {
    // The volume is kept unless it was 0, in which case a chosen sound gets 100: the second case
    // stays at 60, the first and third go from 0 to 100. The last two cases differ in the answer
    // alone: Yes moves the channel from record 4 to 5 and takes the symbol's sound away, No leaves
    // both as they were.
    const struct {
        const char* name;
        ChannelSound before;
        bool used;
        const char* library;
        const char* sound;
        int32_t answer;  // 0: not asked
        ChannelSound after;
        // Whether the symbol still refers to the channel afterwards. It has no effect in the case
        // without a symbol, where the expected index is 0 anyway.
        bool symbolKeeps;
        QStringList row;
    } cases[] = {
        {"an empty channel asks nothing although a symbol uses it", {"", 0, 0}, true, "Mixed", "Buzz", 0,
         {"Mixed.sel", 4, 100}, true, {"Channel #3", "Mixed", "Buzz"}},
        {"the same class types keep the symbols", {"Standard Library.sel", 4, 60}, true, "B", "Bee", 0,
         {"B.sel", 1, 60}, true, {"Channel #3", "B", "Bee"}},
        {"other class types without symbols ask nothing", {"Mixed.sel", 4, 0}, false, "Standard Library", "Sound 1",
         0, {"Standard Library.sel", 1, 100}, true, {"Channel #3", "Standard Library", "Sound 1"}},
        {"the same items in another order, No", {"Mixed.sel", 4, 80}, true, "Mixed", "Zzz", platform::user::IDNO,
         {"Mixed.sel", 4, 80}, true, {"Channel #3", "Mixed", "Buzz"}},
        {"the same items in another order, Yes", {"Mixed.sel", 4, 80}, true, "Mixed", "Zzz", platform::user::IDYES,
         {"Mixed.sel", 5, 80}, false, {"Channel #3", "Mixed", "Zzz"}},
    };
    // The cases share one diagram, so each pass plants the channel, the symbol, the undo point and
    // the flags anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The question is answered as the row says; the setup's buttons are
        // looked at while it is asked.
        std::vector<platform::user::MessageBoxRequest> asked;
        // Starts as all true so that the later check for all false can pass only if the presenter
        // really found the setup and read its buttons.
        std::array<bool, 3> statesWhileAsked{true, true, true};
        platform::user::setMessageBoxPresenter([&](const platform::user::MessageBoxRequest& request) {
            asked.push_back(request);
            // The browser must be gone by the time the question comes: with another window in
            // front the cast gives null and the states stay as they started.
            if (auto* setup = qobject_cast<SetupWindow*>(QApplication::activeModalWidget())) {
                statesWhileAsked = buttonStates(*setup);
            }
            return platform::user::MessageBoxAnswer{c.answer, std::nullopt};
        });
        setChannel(kChannel, c.before.library, c.before.record, c.before.volume);
        useChannelInDiagram(c.used ? kChannel : 0);
        // Comes after the channel and the symbol are planted, so that flags raised by the planting
        // are cleared again.
        markSaved();
        // Without an undo on offer here, the check at the end that it is gone would prove nothing.
        ASSERT_TRUE(undoEnabled());
        QStringList row;
        chooseFromMenu(kChannel, c.library, c.sound, [&row](SetupWindow& setup) {
            row = rowTexts(setup, kChannel);
            // Holds for every outcome, since the row ends with a sound in it even when the answer
            // was No and the old one stays.
            EXPECT_EQ(buttonStates(setup), (std::array<bool, 3>{true, true, true}));
        });
        // The presenter refers to locals of this pass, so it is taken out before they go out of
        // scope.
        platform::user::setMessageBoxPresenter({});
        // Also guards the reads of asked[0] below; a question that comes when none is expected
        // fails here.
        ASSERT_EQ(asked.size(), c.answer != 0 ? 1u : 0u);
        if (c.answer != 0) {
            EXPECT_EQ(asked[0].caption, "Changing Channel Sound Type");
            // The low four bits of a message box style hold its set of buttons; the mask drops the
            // icon and the other options.
            EXPECT_EQ(asked[0].style & 0xF, platform::user::MB_YESNO);
            // rfind with position 0 can match only at the start of the text, so this tests the
            // opening sentence and leaves the rest open.
            EXPECT_EQ(asked[0].text.rfind("This channel is currently being used by one or more symbols in diagram.", 0),
                      0u);
            EXPECT_EQ(statesWhileAsked, (std::array<bool, 3>{false, false, false})) << "all disabled meanwhile";
        }
        const SoundEffectChannel after = readChannel(kChannel);
        EXPECT_EQ(soundOf(after), c.after);
        // Choosing a sound records it without loading it, so the channel's state stays 0.
        EXPECT_EQ(+after.state, 0);
        // Gives 5 when the symbol keeps its sound, and 0 both when it has lost it and when it
        // never had one.
        EXPECT_EQ(channelInDiagram(), c.used && c.symbolKeeps ? kChannel : 0);
        EXPECT_EQ(row, c.row);
        EXPECT_TRUE(bothModifiedFlags()) << "marked modified, also when the user keeps the channel";
        EXPECT_FALSE(undoEnabled()) << "no undo brings the channel's old sound back";
    }
}

// A channel keeps its library's name as Windows-1252: a library whose name
// has a letter that encoding cannot hold is refused with a message naming it
// when it is clicked, offers no sound, and the channel stays as it was.
TEST_F(ChannelSetupTest, ALibraryWhoseNameTheChannelCannotHoldIsRefused) {
    // Five Cyrillic letters, none of which Windows-1252 has. The expected message names the first
    // of them, U+0417.
    const QString cyrillic = QString::fromUtf8("\u0417\u0432\u0443\u043a\u0438");
    // writeLibrary returns an error text, empty on success. The file must be there before the
    // browser opens and lists the folder's libraries.
    ASSERT_EQ(tr10se::writeLibrary(m_folder.file((cyrillic + ".sel").toStdString()), {record("Gong", "2,7")}), "");
    setChannel(kChannel, "B.sel", 1, 60);
    ModalScript script;
    script.then<SetupWindow>([](SetupWindow& setup) { openBrowserFor(setup, kChannel); });
    script.then<Browser>([&cyrillic](Browser& browser) {
        clickItem(browser.lstLibraries, cyrillic);
        // With the list empty there is nothing to select, so the test leaves the browser through
        // Cancel.
        EXPECT_EQ(items(browser.lstSoundEffects), QStringList());
        browser.cmdCancel->click();
    });
    QStringList row;
    script.then<SetupWindow>([&row](SetupWindow& setup) {
        row = rowTexts(setup, kChannel);
        setup.cmdClose->click();
    });
    chooseSetupSoundEffects(script);
    // One click on the library gives exactly one message, and requests()[0] below needs it to be
    // there.
    ASSERT_EQ(m_messages.requests().size(), 1u);
    EXPECT_EQ(m_messages.requests()[0].text, (QStringLiteral("The sound library '") + cyrillic +
                                              QStringLiteral("' cannot be given to a channel. ") +
                                              shell::SingleByteRefusal(U'\u0417'))
                                                 .toStdString());
    EXPECT_EQ(soundOf(readChannel(kChannel)), (ChannelSound{"B.sel", 1, 60}));
    EXPECT_EQ(row, QStringList({"Channel #3", "B", "Bee"}));
}

// The row and the buttons are checked while the setup is open, the channel and the flags after it
// has closed. Removing costs the undo point just as choosing a sound does.
TEST_F(ChannelSetupTest, RemovingASoundEmptiesTheChannelAndItsRow) {
    setChannel(kChannel, "Standard Library.sel", 4, 100);
    markSaved();
    ModalScript script;
    script.then<SetupWindow>([](SetupWindow& setup) {
        clickRow(setup, kChannel);
        setup.cmdRemove->click();
        EXPECT_EQ(rowTexts(setup, kChannel), QStringList({"Channel #3", "<None>", "<None>"}));
        // The row stays selected after the removal, so Select remains enabled while Remove has
        // nothing left to act on.
        EXPECT_EQ(buttonStates(setup), (std::array<bool, 3>{true, false, true}));
        setup.cmdClose->click();
    });
    chooseSetupSoundEffects(script);
    EXPECT_FALSE(simulation::HoldsSound(readChannel(kChannel)));
    EXPECT_TRUE(bothModifiedFlags());
    EXPECT_FALSE(undoEnabled());
}

// The wizard's setup edits the project template's channels in place and
// leaves the diagram's alone.
TEST_F(ChannelSetupTest, TheTemplateSetupEditsTheTemplateChannels) {
    // A reference to the program's own template, so the checks at the end see what the setup wrote
    // there.
    SoundChannelArray& channels = Program().CurrentProjectTemplate.soundChannels;
    // The test relies on the default of channel 3, which it does not set itself: its row is
    // expected to show "Sound 6" of the Standard Library.
    channels = projects::SoundChannelDefaults();
    channels.channel(4) = soundChannel("Standard Library", 3, 70);  // no ".sel"
    // An empty channel with a volume of its own: 40 is not 0, so it must survive the choice of a
    // sound instead of becoming 100.
    channels.channel(kChannel) = soundChannel("", 0, 40);
    // Gives the diagram another sound under the same channel number, so that mixing up the two
    // sets of channels would show in row 3.
    setChannel(3, "Mixed.sel", 4, 100);
    ACCESSDIAGRAMMODIFIEDFLAG(0);
    ModalScript script;
    script.then<SetupWindow>([](SetupWindow& setup) {
        EXPECT_EQ(setup.windowTitle(), " New Diagram Sound Effects Setup");
        EXPECT_EQ(rowTexts(setup, 3), QStringList({"Channel #1", "Standard Library", "Sound 6"}))
            << "the template's record, not the diagram's";
        // Without ".sel" the stored name does not lead to the library, so the row reads as empty
        // although record 3 is set.
        EXPECT_EQ(rowTexts(setup, 4), QStringList({"Channel #2", "<None>", "<None>"}));
        clickRow(setup, 3);
        setup.cmdRemove->click();
        EXPECT_EQ(rowTexts(setup, 3), QStringList({"Channel #1", "<None>", "<None>"}));
        openBrowserFor(setup, kChannel);
    });
    script.then<Browser>([](Browser& browser) { choose(browser, "Mixed", "Click"); });
    script.then<SetupWindow>([](SetupWindow& setup) {
        EXPECT_EQ(rowTexts(setup, kChannel), QStringList({"Channel #3", "Mixed", "Click"}));
        setup.cmdClose->click();
    });
    script.runGuarded([] { projects::ShowTemplateSoundChannels(); });
    // Removing clears the library and the record, while the volume reads 100 afterwards.
    EXPECT_EQ(soundOf(channels.channel(3)), (ChannelSound{"", 0, 100}));
    EXPECT_EQ(soundOf(channels.channel(kChannel)), (ChannelSound{"Mixed.sel", 3, 40})) << "the volume stays";
    EXPECT_EQ(soundOf(readChannel(3)), (ChannelSound{"Mixed.sel", 4, 100})) << "the diagram's channel is untouched";
    EXPECT_EQ(ACCESSDIAGRAMMODIFIEDFLAG(2), 0);
}

// With a skin loaded the grid takes the skin's list colours: entry 7 its
// background, 8 the selected row.
TEST_F(ChannelSetupTest, TheGridWearsTheSkinsListColours) {
    // Set before the window is built, and put back at the end because the skin belongs to the
    // whole program.
    Program().skin.SkinLoaded = true;
    for (size_t entry = 0; entry < 16; ++entry) {
        // Gives each entry a grey of its own, such as 0x707070 for entry 7 and 0x808080 for entry
        // 8. With equal red, green and blue parts, the byte order of the colour cannot affect the
        // comparison.
        Program().skin.SkinColors[entry] = 0x101010 * static_cast<int32_t>(entry);
    }
    Program().CurrentProjectTemplate.soundChannels = projects::SoundChannelDefaults();
    {
        // The inner block destroys the window before the skin is taken away again below.
        SetupWindow setup;
        // Used without a modal loop here: Setup picks the template's channels, and show() returns
        // at once so that the grid can be grabbed.
        setup.Setup(simulation::kTemplateChannels);
        setup.show();
        clickRow(setup, 2);
        const QImage grid = setup.ctList1->viewport()->grab().toImage();
        setup.grab().save("/tmp/shots/frmSoundEffectsSetup-skin.png");
        const auto blankOfRow = [&setup](int32_t channel) {
            // The cell's rectangle is in viewport coordinates, which match the grabbed image. The
            // point lies 3 pixels in from the right edge, clear of the text, so it shows the
            // cell's background.
            const QRect cell = setup.ctList1->visualItemRect(setup.ctList1->item(channel - 1, 2));
            return QPoint(cell.right() - 3, cell.center().y());
        };
        EXPECT_EQ(grid.pixelColor(blankOfRow(1)), shell::SkinColour(7));
        EXPECT_EQ(grid.pixelColor(blankOfRow(2)), shell::SkinColour(8));
    }
    Program().skin.SkinLoaded = false;
    Program().skin.SkinColors = {};
}

} // namespace
} // namespace channel_setup_test
