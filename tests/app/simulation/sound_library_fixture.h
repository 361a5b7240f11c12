// A main window with its menu over a new diagram with a sound-effect library folder of the
// test's own: "Standard Library.sel" written by the sound library's own
// writer (records 1 to 21, "Sound 1" to "Sound 21"), empty channels, a
// user's data folder of its own, and a progress window that notes what it
// is told.
#pragma once

#include "app/base/program_state.h"
#include "app/base/progress_window.h"
#include "app/shell/command_dispatch.h"
#include "app/simulation/sound_effects.h"
#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/sound_calls.h"
#include "tests/support/temporary_folder.h"

#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

// What the progress windows loaded during a test were told.
struct ProgressLog {
    int loaded = 0;
    int dropped = 0;
    int raised = 0;
    QString caption;
    std::vector<float> values;
};

// Stands in for the real window. Everything is noted in a log that the window holds by reference,
// so the log must outlive the window. The calls with empty bodies leave no trace.
class NotedProgressWindow : public shell::ProgressWindow {
public:
    explicit NotedProgressWindow(ProgressLog& log) : m_log(log) { ++m_log.loaded; }
    ~NotedProgressWindow() override { ++m_log.dropped; }
    void SetStyle(int32_t) override {}
    void SetWidth(int32_t) override {}
    void SetCaption(const QString& caption) override { m_log.caption = caption; }
    void SetTextColor(int32_t) override {}
    void SetFillColor(int32_t) override {}
    void SetBackColor(int32_t) override {}
    // The values are kept in the order of the calls. The second number is not noted.
    void SetCurrentValue(float value, float) override { m_log.values.push_back(value); }
    void CenterForm(QWidget*) override {}
    void SetFormVisible(bool, int32_t, QWidget*) override {}
    void ShowWithoutActivation() override { ++m_log.raised; }

private:
    ProgressLog& m_log;
};

// Each call makes a new window over the same log, so `loaded` minus `dropped` is the number of
// windows still alive.
class NotedProgressWindows : public shell::ProgressWindowLoader {
public:
    explicit NotedProgressWindows(ProgressLog& log) : m_log(log) {}
    std::unique_ptr<shell::ProgressWindow> LoadProgressWindow() override {
        return std::make_unique<NotedProgressWindow>(m_log);
    }

private:
    ProgressLog& m_log;
};

// Builds a channel record whose name fields are padded with spaces and carry no closing null. A
// library name longer than its field is cut at the field's width, and the sound name stays blank.
inline SoundEffectChannel soundChannel(const std::string& library, int32_t record, int32_t volume = 100) {
    SoundEffectChannel channel{};
    std::memset(channel.libraryName, ' ', sizeof channel.libraryName);
    std::memset(channel.soundName, ' ', sizeof channel.soundName);
    std::memcpy(channel.libraryName, library.data(), std::min(library.size(), sizeof channel.libraryName));
    channel.recordNumber = record;
    channel.volume = volume;
    return channel;
}

// Reads a fixed-width field that need not end in a null. Trailing spaces and nulls go, inner ones
// stay.
inline std::string fieldText(const char* field, size_t width) {
    std::string text(field, width);
    // The length 2 puts the null into the set of characters, as the literal alone would end before
    // it. In a blank field the search gives npos, and adding 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
    return text;
}

inline SoundEffectChannel readChannel(int32_t channel) {
    SoundEffectChannel record{};
    GETSOUNDEFFECTCHANNELSTRUCTURE(channel, &record);
    return record;
}

// The base window must exist before the menu and commands are attached to it. The program-wide
// settings changed here point to this test's folders and log.
class SoundLibraryTest : public MainWindowTest {
protected:
    static constexpr int32_t kLibraryRecords = 21;

    void SetUp() override {
        MainWindowTest::SetUp();
        m_window->BuildMenu();
        shell::ConnectMainCommands(*m_window);
        // The channels are reached through free functions and not through the window, so they are
        // emptied both before and after a test.
        CLEARALLSOUNDEFFECTCHANNELS(2);
        // An empty text means the library was written. On failure the assertion leaves SetUp at
        // once, before the folders are set.
        ASSERT_EQ(tr10se::writeLibrary(m_folder.file("Standard Library.sel"), libraryRecords()), "");
        shell::Program().ApplicationFolders.SoundLibraryFolder = QString::fromStdString(m_folder.path());
        shell::Program().ApplicationFolders.UserDataFolder = QString::fromStdString(m_userFolder.path());
        shell::Program().windows.ProgressWindows = std::make_shared<NotedProgressWindows>(m_progress);
    }
    void TearDown() override {
        CLEARALLSOUNDEFFECTCHANNELS(2);
        simulation::WriteSoundEffectsInfo({0, 0});
        shell::Program().seams.StartSoundEffects = {};
        // The loader refers to m_progress, a member of this fixture, so the program must let go of
        // it before the fixture is destroyed.
        shell::Program().windows.ProgressWindows.reset();
        shell::Program().ApplicationFolders.UserDataFolder.clear();
        MainWindowTest::TearDown();
    }

    static std::vector<tr10se::LibraryRecord> libraryRecords() {
        const tr10se::PcmFormat format{1, 8000, 8};
        // In unsigned 8-bit PCM, 0x80 is the middle level, so the 80 samples are silence.
        const std::vector<uint8_t> samples(80, 0x80);
        std::vector<tr10se::LibraryRecord> records;
        // Counting from 1 makes the number in the name equal to the record number: "Sound 1" is
        // record 1.
        for (int32_t record = 1; record <= kLibraryRecords; ++record) {
            records.push_back({tr10se::makeRecordHeader("Sound " + std::to_string(record), "2,7", ""),
                               {{tr10se::makeWavFile(format, samples), false}}});
        }
        return records;
    }

    // The channels 1 to 20 as given, the others empty.
    static simulation::SoundChannelSet channelSet(const std::vector<SoundEffectChannel>& first) {
        simulation::SoundChannelSet set{};
        // Index 0 holds channel 1. Channels beyond the given ones get names of spaces, not zero
        // bytes, with record 0 and the default volume of 100. Given channels beyond the size of
        // the set are ignored.
        for (size_t i = 0; i < set.size(); ++i) set[i] = i < first.size() ? first[i] : soundChannel("", 0);
        return set;
    }

    TemporaryFolder m_folder;
    TemporaryFolder m_userFolder;
    ProgressLog m_progress;
    platform::user::MessageBoxRecorder m_messages;
};

} // namespace testing_support
