// The program started on a fresh run tree starts the sound library when its
// folder is there, and the real power switch then loads the default channels
// before the engine plays the switching sounds.

#include "app/base/program_state.h"
#include "app/forms/shell/frmMain.h"
#include "app/shell/startup.h"
#include "platform/text/cp1252.h"
#include "platform/user/message_box.h"
#include "tests/app/shell/in_process_startup.h"
#include "tests/support/run_tree.h"
#include "tests/support/sound_calls.h"
#include "tr10.h"
#include "tr10se.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The library record expected in channel n stands at index n - 1: channel 3 must hold record 6.
constexpr int32_t kDefaultRecords[] = {1, 2, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 21};

// A first argument of 0 reads the engine's flags into the structure; TearDown passes 1 to write
// them.
SoundEffectsInfo engineSoundFlags() {
    SoundEffectsInfo info{};
    ACCESSSOUNDEFFECTSINFO(0, &info);
    return info;
}

// A field may fill its whole width without a terminator, so the width sets the length. The set of
// characters to strip is built with an explicit 2, or the NUL in it would be lost. For an
// all-blank field the search gives npos, and npos + 1 is 0, so everything is erased.
std::string trimmedField(const char* field, size_t width) {
    std::string text(field, width);
    text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
    return text;
}

// The calls of the library whose names are among those given, in order.
std::vector<std::string> callsAmong(const std::vector<std::string>& calls, const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& call : calls) {
        // A logged call reads like STARTSOUND(1,1,0); the part before the bracket is its name.
        const std::string name = call.substr(0, call.find('('));
        if (std::ranges::find(names, name) != names.end()) kept.push_back(call);
    }
    return kept;
}

class StartUpSoundTest : public ::testing::Test {
protected:
    // The engine's sound state belongs to the process and outlives the test, so sounds, channels
    // and both flags are put back for the next one.
    void TearDown() override {
        STOPALLSOUNDS(2);
        CLEARALLSOUNDEFFECTCHANNELS(2);
        SoundEffectsInfo off{0, 0};
        ACCESSSOUNDEFFECTSINFO(1, &off);
    }
    QString libraryFolder() const { return m_tree.dataFolder() + "/Sound Effect Libraries"; }
    std::string libraryPath() const {
        return platform::text::toCp1252(libraryFolder() + "/Standard Library.sel");
    }
    // Started as a user starts it, declining the learning centre.
    void start() {
        // Queued before the start, because the question comes up while StartProgram is still
        // running.
        m_messages.answerNext(platform::user::IDNO);
        // Drops the calls logged so far, so that the next take holds those of this start alone.
        testing_support::takeSoundCalls();
        shell::StartProgram();
    }

    // The order of the members matters: the start-up object is built on the tree, so the tree must
    // come first and is destroyed after it.
    testing_support::RunTree m_tree;
    testing_support::InProcessStartUp m_startUp{m_tree};
    platform::user::MessageBoxRecorder m_messages;
};

TEST_F(StartUpSoundTest, WithoutTheLibraryFolderNothingStarts) {
    // Must happen before start(), which is when the folder is looked for.
    ASSERT_TRUE(QDir(libraryFolder()).removeRecursively());
    start();
    const std::vector<std::string> calls = testing_support::takeSoundCalls();
    EXPECT_TRUE(callsAmong(calls, {"INITSOUNDEFFECTS", "LOADSOUNDEFFECTCHANNEL"}).empty());
    EXPECT_EQ(engineSoundFlags().started, 0);
}

TEST_F(StartUpSoundTest, ThePowerSwitchLoadsTheDefaultChannelsBeforeTheSwitchingSounds) {
    start();
    // Taking the calls here also keeps the 20 loads of the start out of the list compared after
    // the click.
    const std::vector<std::string> startCalls = testing_support::takeSoundCalls();
    EXPECT_EQ(callsAmong(startCalls, {"INITSOUNDEFFECTS"}).size(), 1u);
    EXPECT_EQ(callsAmong(startCalls, {"LOADSOUNDEFFECTCHANNEL"}).size(), 20u) << "every channel primed";
    EXPECT_EQ(engineSoundFlags().enabled, -1) << "start-up keeps sound effects on";
    EXPECT_EQ(engineSoundFlags().started, 1);
    frmMain& window = *shell::Program().windows.MainWindow;
    // The click is delivered before this call returns, so the power state and the calls can be
    // read straight after it.
    QTest::mouseClick(window.PowerSwitchImage, Qt::LeftButton);
    ASSERT_EQ(GETGLBPOWERSWITCH(), tr10::kPowerOn);
    const std::vector<std::string> powerCalls =
        callsAmong(testing_support::takeSoundCalls(), {"LOADSOUNDEFFECTCHANNEL", "STARTSOUND"});
    std::vector<std::string> expected;
    // Fifteen channels are loaded by the switch, against the 20 primed at the start. The vectors
    // are compared whole, so a sound started before the last load fails the test.
    for (int32_t channel = 1; channel <= 15; ++channel) {
        expected.push_back("LOADSOUNDEFFECTCHANNEL(\"" + platform::text::toCp1252(libraryFolder()) + "\"," +
                           std::to_string(channel) + ",1)");
    }
    expected.push_back("STARTSOUND(1,1,0)");
    expected.push_back("STARTSOUND(2,1,0)");
    EXPECT_EQ(powerCalls, expected);
    for (int32_t channel = 1; channel <= 15; ++channel) {
        SoundEffectChannel record{};
        GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
        SoundLibraryRecordHeader header{};
        // Reads the record from the library file itself, so the channel is compared with its
        // source and not with names written into the test.
        ASSERT_STREQ(GETLIBRARYRECORDHEADER(libraryPath().c_str(), 1, kDefaultRecords[channel - 1], &header), "");
        // The unary plus hands the macro a promoted value instead of a reference to the field in
        // the engine's structure.
        EXPECT_NE(+record.state, 0) << channel;
        EXPECT_EQ(trimmedField(record.soundName, sizeof record.soundName),
                  trimmedField(header.soundName, sizeof header.soundName))
            << channel;
    }
    // Other messages are allowed; this rules out just the sound error box.
    EXPECT_TRUE(std::ranges::none_of(m_messages.requests(), [](const platform::user::MessageBoxRequest& request) {
        return request.caption == "Sound Effects Error";
    }));
}

} // namespace
