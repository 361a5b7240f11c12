// Sound effects switched through the Options menu, the channels primed at
// start-up, handed over by a new diagram and loaded before a power-on, each
// from the library folder that holds its library.

#include "app/simulation/sound_effects.h"

#include "app/base/command_bar.h"
#include "app/projects/project_template_file.h"
#include "app/simulation/sound_library_list.h"
#include "tests/app/simulation/sound_library_fixture.h"

#include <QAction>
#include <QStringList>
#include <algorithm>

namespace {

using shell::Program;
using testing_support::readChannel;
using testing_support::soundCallsOf;
using testing_support::soundChannel;
using testing_support::takeSoundCalls;

// The library's calls of one kind, in order.
std::vector<std::string> callsNamed(const std::string& calls, const std::string& name) {
    std::vector<std::string> found;
    // The recorded text holds one call to a line; skipping empty parts drops the piece after the
    // last line break.
    for (const QString& line : QString::fromStdString(calls).split('\n', Qt::SkipEmptyParts)) {
        // The opening bracket ends the name, so a longer name that merely begins the same way does
        // not match.
        if (line.startsWith(QString::fromStdString(name) + "(")) found.push_back(line.toStdString());
    }
    return found;
}

// Builds the line a load is recorded as, for comparison with the result of callsNamed(). Channel 3
// gives LOADSOUNDEFFECTCHANNEL("<folder>",3,1).
std::string loadCall(const QString& folder, int32_t channel) {
    return "LOADSOUNDEFFECTCHANNEL(\"" + folder.toStdString() + "\"," + std::to_string(channel) + ",1)";
}

// Asks the sound library for the channel's record, so the name tells which sound was really loaded
// there. The field's size bounds the read.
std::string soundName(int32_t channel) {
    const SoundEffectChannel record = readChannel(channel);
    return testing_support::fieldText(record.soundName, sizeof record.soundName);
}

// Gives the tests the Options item, the flags as stored and the default channels. The expected
// calls are built from the same folder the program uses, so they hold wherever the data was built.
class SoundEffectsTest : public testing_support::SoundLibraryTest {
protected:
    QAction* soundItem() const { return m_window->commandbarMainMenu->find(160); }
    void chooseSoundItem() const { soundItem()->trigger(); }
    static SoundEffectsInfo info() { return simulation::ReadSoundEffectsInfo(); }
    QString folder() const { return Program().ApplicationFolders.SoundLibraryFolder; }

    // The default template's channels 1 to 20, as a new diagram hands them over.
    static simulation::SoundChannelSet defaultChannels() {
        const SoundChannelArray defaults = projects::SoundChannelDefaults();
        simulation::SoundChannelSet set{};
        for (int32_t channel = 1; channel <= simulation::kSoundChannelCount; ++channel) {
            // Channels count from 1 and the set from 0: channel 1 goes to index 0 and channel 20
            // to index 19.
            set[static_cast<size_t>(channel - 1)] = defaults.channel(channel);
        }
        return set;
    }
    // Both ends are included, so 1 to 15 gives fifteen calls in ascending order. Comparing whole
    // lists thus checks the order and that nothing else was loaded.
    std::vector<std::string> loadsOfChannels(int32_t first, int32_t last) const {
        std::vector<std::string> loads;
        for (int32_t channel = first; channel <= last; ++channel) loads.push_back(loadCall(folder(), channel));
        return loads;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& request : m_messages.requests()) texts.push_back(request.text);
        return texts;
    }
};

TEST_F(SoundEffectsTest, TheOptionsItemStartsTheLibraryOnlyTheFirstTimeAndShowsTheSwitch) {
    // With both flags at 0 the first choice has to start the library as well as switch the sound
    // on.
    simulation::WriteSoundEffectsInfo({0, 0});
    const struct {
        const char* step;
        int32_t initCalls;
        int32_t enabled;
        bool checked;
    } steps[] = {
        {"first on: the library starts", 1, -1, true},
        {"off", 0, 0, false},
        {"on again: already started", 0, -1, true},
    };
    // The started flag stays 1 through the off step, which is why the third step switches on with
    // no further INITSOUNDEFFECTS call. The steps depend on each other and must keep this order.
    for (const auto& step : steps) {
        const std::string calls = soundCallsOf([this] { chooseSoundItem(); });
        EXPECT_EQ(static_cast<int32_t>(callsNamed(calls, "INITSOUNDEFFECTS").size()), step.initCalls) << step.step;
        EXPECT_EQ(info().enabled, step.enabled) << step.step;
        EXPECT_EQ(info().started, 1) << step.step;
        EXPECT_EQ(soundItem()->isChecked(), step.checked) << step.step;
    }
    EXPECT_TRUE(m_messages.requests().empty());
}

TEST_F(SoundEffectsTest, AFailedStartIsToldOnceAndLeavesSoundEffectsOff) {
    QStringList opened;
    Program().seams.OpenWebAddress = [&opened](const QString& address) {
        opened.append(address);
        return 0;
    };
    // The copied function still refers to the same list, so an address opened through either seam
    // is noted.
    Program().seams.ShellOpen = Program().seams.OpenWebAddress;
    // Makes the start fail with -1, whether or not the machine running the test has an audio
    // output.
    Program().seams.StartSoundEffects = [](int32_t) { return -1; };
    simulation::WriteSoundEffectsInfo({0, 0});
    chooseSoundItem();
    // Stops here unless there is exactly one message, since the next line takes the first element.
    ASSERT_EQ(m_messages.requests().size(), 1u);
    const platform::user::MessageBoxRequest& told = m_messages.requests()[0];
    EXPECT_NE(told.text.find("no audio output could be opened"), std::string::npos) << told.text;
    EXPECT_EQ(told.style, platform::user::MB_OK | platform::user::MB_ICONEXCLAMATION);
    EXPECT_EQ(info().enabled, 0);
    EXPECT_EQ(info().started, 0);
    EXPECT_FALSE(soundItem()->isChecked());
    EXPECT_TRUE(opened.isEmpty()) << "nothing to download here";
}

TEST_F(SoundEffectsTest, PrimingLoadsTheStandardRecordIntoEveryChannelAndGivesEachItsOwnRecordBack) {
    simulation::WriteSoundEffectsInfo({-1, 0});
    simulation::SetSoundEffectChannels(defaultChannels());
    // Switched on is not enough: with the started flag at 0 not one call may reach the library.
    EXPECT_EQ(soundCallsOf(simulation::ResetSoundEffectChannels), "") << "never started: nothing to prime";

    simulation::WriteSoundEffectsInfo({-1, 1});
    // Channel 3 now holds record 7 and is loaded, unlike its neighbours. Priming overwrites it for
    // a moment and has to give back record 7, not the default one.
    ASSERT_EQ(testing_support::loadStandardSound(folder().toStdString(), 3, 7), "") << "a loaded channel too";
    const std::string calls = soundCallsOf(simulation::ResetSoundEffectChannels);
    const std::vector<std::string> loads = callsNamed(calls, "LOADSOUNDEFFECTCHANNEL");
    EXPECT_EQ(loads, loadsOfChannels(1, 20));
    for (int32_t channel = 1; channel <= simulation::kSoundChannelCount; ++channel) {
        // The two lines are searched for as one text, so each clear must follow its own load
        // directly. Clearing all the channels after the last load would not pass.
        const std::string load = loadCall(folder(), channel) + "\n";
        const std::string clear = "CLEARSOUNDEFFECTCHANNEL(" + std::to_string(channel) + ")\n";
        EXPECT_NE(calls.find(load + clear), std::string::npos) << "channel " << channel << " cleared after its load";
    }
    const simulation::SoundChannelSet expected = defaultChannels();
    for (int32_t channel = 1; channel <= simulation::kSoundChannelCount; ++channel) {
        const SoundEffectChannel record = readChannel(channel);
        const SoundEffectChannel& own = expected[static_cast<size_t>(channel - 1)];
        // Channel 3 is expected with what was loaded above, record 7 at volume 100; the others
        // with their defaults.
        const int32_t ownRecord = channel == 3 ? 7 : own.recordNumber;
        // Priming gives the record back but leaves the channel unloaded, channel 3 included, so a
        // later power-on still has to load it.
        EXPECT_EQ(+record.state, 0) << channel;
        EXPECT_EQ(+record.recordNumber, ownRecord) << channel;
        EXPECT_EQ(+record.volume, channel == 3 ? 100 : +own.volume) << channel;
        // The defaults fill channels 1 to 15 only. In 16 to 20 the name must be empty again, or
        // the record used for priming would have been left behind.
        EXPECT_EQ(testing_support::fieldText(record.libraryName, sizeof record.libraryName),
                  channel <= 15 ? "Standard Library.sel" : "")
            << channel;
    }
    EXPECT_EQ(GETTOTALCHANNELSUSED(0), 15);
}

TEST_F(SoundEffectsTest, PowerOnLoadsTheDefaultChannelsInOrderBehindItsProgress) {
    simulation::WriteSoundEffectsInfo({-1, 1});
    simulation::SetSoundEffectChannels(defaultChannels());
    const std::string calls = soundCallsOf(simulation::LoadSoundEffectChannels);
    // Channels 16 to 20 name no library, so no load is tried for them.
    EXPECT_EQ(callsNamed(calls, "LOADSOUNDEFFECTCHANNEL"), loadsOfChannels(1, 15));
    EXPECT_EQ(m_progress.caption, "Initializing sound effects...");
    // The expected values are 0, then 100/15 more for each loaded channel (6.67, 13.33 and so on
    // up to 100), then a closing 100: seventeen in all.
    std::vector<float> steps{0};
    for (int32_t loaded = 1; loaded <= 15; ++loaded) steps.push_back(100.0f / 15 * static_cast<float>(loaded));
    steps.push_back(100);
    ASSERT_EQ(m_progress.values.size(), steps.size());
    // Fifteen times a rounded 100/15 need not be exactly 100 in float, hence the tolerance.
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(m_progress.values[i], steps[i], 1e-3) << i;
    EXPECT_EQ(m_progress.raised, 15);
    EXPECT_EQ(m_progress.dropped, 1) << "the window is gone at the end";
    for (int32_t channel = 1; channel <= 15; ++channel) {
        EXPECT_NE(+readChannel(channel).state, 0) << channel;
        // The library's sounds are named after their record numbers, so the name shows that each
        // channel got its own record.
        EXPECT_EQ(soundName(channel), "Sound " + std::to_string(defaultChannels()[channel - 1].recordNumber))
            << channel;
    }
    EXPECT_TRUE(m_messages.requests().empty());

    // A second run finds every channel loaded and must pass over them all.
    const std::string again = soundCallsOf(simulation::LoadSoundEffectChannels);
    EXPECT_TRUE(callsNamed(again, "LOADSOUNDEFFECTCHANNEL").empty()) << "loaded channels stay loaded";
}

TEST_F(SoundEffectsTest, NothingLoadsOrShowsUnlessSoundEffectsAreOnAndStarted) {
    simulation::SetSoundEffectChannels(defaultChannels());
    // Each pair sets only one of the two flags. Either one at 0 is enough to keep the library
    // silent and the progress window away.
    for (const SoundEffectsInfo flags : {SoundEffectsInfo{0, 1}, SoundEffectsInfo{-1, 0}}) {
        simulation::WriteSoundEffectsInfo(flags);
        EXPECT_EQ(soundCallsOf(simulation::LoadSoundEffectChannels), "") << flags.enabled << "," << flags.started;
    }
    EXPECT_EQ(m_progress.loaded, 0);
}

TEST_F(SoundEffectsTest, WithoutAChannelInUseTheProgressGoesFromNoneToFull) {
    simulation::WriteSoundEffectsInfo({-1, 1});
    simulation::SetSoundEffectChannels(channelSet({}));
    simulation::LoadSoundEffectChannels();
    // With no channel to load there is no share of 100 to work out, and only the opening 0 and the
    // closing 100 remain.
    EXPECT_EQ(m_progress.values, (std::vector<float>{0, 100}));
}

// Each case changes one channel of the default set; the others still load.
TEST_F(SoundEffectsTest, AChannelThatCannotLoadIsToldAndClearedOrSkippedWithoutAWord) {
    // The shared beginning of the messages; a case appends its channel number. Only channel 2 has
    // a wording of its own, while channel 1 is told by number like the rest.
    const std::string records = "The following error occurred while trying to load the sound effects for channel #";
    // An incomplete entry, with no library or no record, counts as unused and is passed over. A
    // missing file or record is reported after the library was asked. A name that is not a plain
    // file name is reported without asking the library at all.
    const struct {
        const char* name;
        int32_t channel;
        SoundEffectChannel record;
        std::string told;  // "" when nothing is said; else how the message begins
        bool opened;       // whether the library was asked to load the channel
    } cases[] = {
        {"a record without a library", 5, soundChannel("", 5), "", false},
        {"a library without a record", 6, soundChannel("Standard Library.sel", 0), "", false},
        {"a record the library lacks", 3, soundChannel("Standard Library.sel", 99), records + "3:\r\n\r\n", true},
        {"the background channel", 2, soundChannel("Missing.sel", 2),
         "The following error occurred while trying to load the background sound effects:\r\n\r\n", true},
        {"the first channel by its number", 1, soundChannel("Missing.sel", 1), records + "1:\r\n\r\n", true},
        {"a name reaching up a folder", 4, soundChannel("../Standard Library.sel", 1), records + "4:", false},
        {"a name with a folder", 7, soundChannel("sub/Standard Library.sel", 1), records + "7:", false},
        {"a name with a backslash", 8, soundChannel("sub\\Standard Library.sel", 1), records + "8:", false},
        {"the folder itself", 9, soundChannel(".", 1), records + "9:", false},
        {"the folder above", 10, soundChannel("..", 1), records + "10:", false},
    };
    simulation::WriteSoundEffectsInfo({-1, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded channels are not loaded again, so what the previous case loaded has to go first.
        CLEARALLSOUNDEFFECTCHANNELS(2);
        simulation::SoundChannelSet channels = defaultChannels();
        channels[static_cast<size_t>(c.channel - 1)] = c.record;
        simulation::SetSoundEffectChannels(channels);
        // The message list grows from case to case; the count taken here separates this case's
        // messages from the earlier ones.
        const size_t toldBefore = m_messages.requests().size();
        const std::string calls = soundCallsOf(simulation::LoadSoundEffectChannels);
        const std::vector<std::string> loads = callsNamed(calls, "LOADSOUNDEFFECTCHANNEL");
        // Counts the calls for the changed channel alone, which shows whether the library was
        // asked or the name was refused beforehand.
        EXPECT_EQ(std::ranges::count(loads, loadCall(folder(), c.channel)), c.opened ? 1 : 0);
        const std::vector<std::string> texts = messageTexts();
        const std::vector<std::string> told(texts.begin() + static_cast<std::ptrdiff_t>(toldBefore), texts.end());
        if (c.told.empty()) {
            EXPECT_TRUE(told.empty());
        } else {
            ASSERT_EQ(told.size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the text.
            EXPECT_EQ(told[0].rfind(c.told, 0), 0u) << told[0];
            EXPECT_GT(told[0].size(), c.told.size() + 2) << "the reason follows";
            EXPECT_EQ(m_messages.requests().back().caption, "Sound Effects Error");
            EXPECT_EQ(m_messages.requests().back().style, platform::user::MB_OK | platform::user::MB_ICONASTERISK);
        }
        const SoundEffectChannel after = readChannel(c.channel);
        EXPECT_EQ(+after.state, 0);
        // A channel that was reported must hold no sound afterwards, so that the next power-on
        // does not report it again. For the silent cases only the unloaded state is checked.
        if (!c.told.empty()) {
            EXPECT_FALSE(simulation::HoldsSound(after)) << "cleared";
        }
        // One bad channel must not end the run, whether it comes early or late. The loop stops at
        // 15 because the default channels above that hold nothing.
        for (int32_t channel = 1; channel <= 15; ++channel) {
            if (channel != c.channel) {
                EXPECT_NE(+readChannel(channel).state, 0) << channel << " still loads";
            }
        }
    }
}

TEST_F(SoundEffectsTest, HandedChannelsReachTheirNumbersUnloaded) {
    std::vector<SoundEffectChannel> given;
    for (int32_t i = 0; i < simulation::kSoundChannelCount; ++i) {
        // Every channel gets values of its own, so a shift by one would show. Index 4 carries "Lib
        // 4.sel", record 5 and volume 54, and has to arrive at channel 5, where 49 + 5 is again
        // 54.
        given.push_back(soundChannel("Lib " + std::to_string(i) + ".sel", i + 1, 50 + i));
    }
    given[4].state = 1;  // a template may carry a loaded mark
    simulation::SetSoundEffectChannels(channelSet(given));
    for (int32_t channel = 1; channel <= simulation::kSoundChannelCount; ++channel) {
        const SoundEffectChannel record = readChannel(channel);
        EXPECT_EQ(testing_support::fieldText(record.libraryName, sizeof record.libraryName),
                  "Lib " + std::to_string(channel - 1) + ".sel");
        EXPECT_EQ(+record.recordNumber, channel);
        EXPECT_EQ(+record.volume, 49 + channel);
        EXPECT_EQ(+record.state, 0) << channel;
    }

    // The one that came marked loaded loads at the next power-on like the others.
    simulation::WriteSoundEffectsInfo({-1, 1});
    // Index 4 is channel 5. If its mark survived the handing over, loading would take the channel
    // for loaded and leave it silent. The defaults give it record 8, hence "Sound 8" below.
    simulation::SoundChannelSet standard = defaultChannels();
    standard[4].state = 1;
    simulation::SetSoundEffectChannels(standard);
    simulation::LoadSoundEffectChannels();
    EXPECT_NE(+readChannel(5).state, 0);
    EXPECT_EQ(soundName(5), "Sound 8");
}

// A library the user's data folder holds loads from there and the others
// from the shipped folder; the list names the libraries of both.
TEST_F(SoundEffectsTest, ALibraryOfTheUsersFolderLoadsFromThereBesideTheShippedOnes) {
    Program().ApplicationFolders.ApplicationDataFolder = folder();
    const QString user = QString::fromStdString(m_userFolder.path());
    // The writer returns an empty text on success and otherwise what went wrong.
    ASSERT_EQ(tr10se::writeLibrary(m_userFolder.file("Downloaded.sel"), libraryRecords()), "");
    simulation::WriteSoundEffectsInfo({-1, 1});
    // The first two channels are blank, so the loads begin at channel 3. Channels 3 and 4 then
    // name one library from each folder.
    simulation::SetSoundEffectChannels(channelSet({soundChannel("", 0), soundChannel("", 0),
                                                   soundChannel("Downloaded.sel", 4),
                                                   soundChannel("Standard Library.sel", 5)}));
    // The folder is part of each recorded call, so the comparison shows where every library was
    // looked for.
    const std::string calls = soundCallsOf(simulation::LoadSoundEffectChannels);
    EXPECT_EQ(callsNamed(calls, "LOADSOUNDEFFECTCHANNEL"),
              (std::vector<std::string>{loadCall(user, 3), loadCall(folder(), 4)}));
    EXPECT_EQ(soundName(3), "Sound 4");
    EXPECT_EQ(soundName(4), "Sound 5");
    EXPECT_EQ(simulation::ListSoundLibraries(), (QStringList{"Downloaded", "Standard Library"}));
    EXPECT_EQ(simulation::SoundLibraryFile("Downloaded"),
              QString::fromStdString(m_userFolder.file("Downloaded.sel")));
    EXPECT_TRUE(m_messages.requests().empty());
}

// Needs no window and no sound library, so it runs without the fixture.
TEST(SoundChannelRoles, NameEachChannelAndTheClassTypesItsSoundsSuit) {
    // From channel 3 on, the number in the name is the channel less 2: 3 gives #1 and 20 gives
    // #18. The rows take both ends of that range, which share one list of class types, and the two
    // channels with a role of their own.
    const struct {
        int32_t channel;
        const char* name;
        const char* classTypes;
    } rows[] = {
        {1, "Main Breaker Sound", "-1"},
        {2, "Background Sound", "-2"},
        {3, "Channel #1", "2,3,4,7,9,14,18,19,20"},
        {20, "Channel #18", "2,3,4,7,9,14,18,19,20"},
    };
    for (const auto& row : rows) {
        const simulation::SoundChannelRole role = simulation::ChannelRole(row.channel);
        EXPECT_EQ(role.name, row.name) << row.channel;
        EXPECT_EQ(role.classTypes, row.classTypes) << row.channel;
    }
}

} // namespace
