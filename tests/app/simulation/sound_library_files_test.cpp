// A library written by the sound library's own writer, listed for a
// channel's class types, and a record's sample played through a recording
// player into the instance's temporary folder.

#include "app/simulation/sound_library_files.h"

#include "app/base/program_state.h"
#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sound_library_files_test {
namespace {

using simulation::SampleOutcome;
using simulation::SoundLibraryEntry;
using simulation::SoundLibraryListing;

// Builds a small library in a temporary folder, then lists its records or plays one of them.
// tone() makes the sounds, record() puts them under a header, and the fixture writes them out and
// keeps the intact bytes, from which damaged copies are made. Listing goes through
// ReadSoundLibraryHeaders(); playing goes through PlaySoundSample() and the PlaySoundFile seam,
// where RecordingPlayer notes what it is given. The program state is shared, so the fixture resets
// it before and after each test.
tr10se::LibrarySound tone(uint32_t frames, uint8_t step) {
    const tr10se::PcmFormat format{1, 8000, 16};
    std::vector<uint8_t> samples(static_cast<size_t>(frames) * format.blockAlign());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * step);
    return {tr10se::makeWavFile(format, samples), false};
}

tr10se::LibraryRecord record(const std::string& name, const std::string& classTypes, int32_t sounds = 1) {
    tr10se::LibraryRecord made{tr10se::makeRecordHeader(name, classTypes, ""), {}};
    // The nth sound is 400 times n frames long, so the sounds of one record can be told apart:
    // "Bell" holds one of 400 and one of 800.
    for (int32_t n = 1; n <= sounds; ++n) made.sounds.push_back(tone(400 * static_cast<uint32_t>(n), 3));
    return made;
}

// Record 3 suits 7 among blanks and an item without a number; record 5's
// name is "Säge" in Windows-1252; record 6 holds two sounds.
std::vector<tr10se::LibraryRecord> libraryRecords() {
    return {record("Breaker", "-1"),       record("Hum", "-2"),         record("  Click  ", " 7 ,x"),
            record("Buzz", "2, 19"),       record("S\xE4ge", "18,4"),   record("Bell", "9,14", 2)};
}

// Turns the entries into pairs, which can be compared as a whole list, order included.
std::vector<std::pair<QString, int32_t>> listed(const SoundLibraryListing& listing) {
    std::vector<std::pair<QString, int32_t>> entries;
    for (const SoundLibraryEntry& entry : listing.entries) entries.emplace_back(entry.soundName, entry.record);
    return entries;
}

class SoundLibraryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        shell::Program().reset();
        // An empty text means the library was written. If it was not, the assertion ends the
        // set-up and the test body does not run.
        ASSERT_EQ(tr10se::writeLibrary(libraryPath(), libraryRecords()), "");
        // Kept in memory because tests cut, change or remove the file and then need the whole
        // library back.
        m_intact = testing_support::readBytes(libraryPath());
    }
    void TearDown() override { shell::Program().reset(); }

    std::string libraryPath() const { return m_libraries.file("Test Library.sel"); }
    QString library() const { return QString::fromStdString(libraryPath()); }
    SoundLibraryListing read(const QString& classTypes) const {
        return simulation::ReadSoundLibraryHeaders(library(), classTypes);
    }
    // The library cut to its first bytes, with its count replaced.
    void writeDamaged(size_t length, std::optional<int32_t> count = std::nullopt) const {
        std::string bytes = m_intact.substr(0, length);
        // The count fills bytes 4 to 7, so one may be passed only with a length of at least 8. The
        // case that cuts the file to 6 bytes passes none.
        if (count) std::memcpy(bytes.data() + 4, &*count, sizeof *count);
        testing_support::writeNewFile(libraryPath(), bytes);
    }

    testing_support::TemporaryFolder m_libraries;
    std::string m_intact;
};

TEST_F(SoundLibraryFiles, ListsTheRecordsThatSuitTheClassTypes) {
    using Entries = std::vector<std::pair<QString, int32_t>>;
    struct Case {
        const char* classTypes;
        Entries entries;
    };
    // A record is listed when it shares at least one number with the request: "2,7" finds "Click"
    // by its 7 and "Buzz" by its 2. Blanks and items that are no number are ignored in the request
    // as in the headers, and an empty request lists all six. The number given is the record's
    // place in the library, not in the result.
    const Case cases[] = {
        {"2,7", {{"Click", 3}, {"Buzz", 4}}},
        {"-1", {{"Breaker", 1}}},
        {"-2", {{"Hum", 2}}},
        {" 19 ,x", {{"Buzz", 4}}},
        {"4", {{QStringLiteral("S\u00e4ge"), 5}}},
        {"3,20", {}},
        {"", {{"Breaker", 1}, {"Hum", 2}, {"Click", 3}, {"Buzz", 4}, {QStringLiteral("S\u00e4ge"), 5}, {"Bell", 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classTypes);
        const SoundLibraryListing listing = read(QString::fromLatin1(c.classTypes));
        EXPECT_EQ(listing.error, "");
        EXPECT_EQ(listed(listing), c.entries);
    }
}

TEST_F(SoundLibraryFiles, AnUnreadableTableGivesItsErrorAndNoRecords) {
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* error;
    };
    const size_t whole = m_intact.size();
    // The table is 8 bytes followed by six headers of 404, so it ends at 2432. Cut there, the file
    // has no room for a seventh header, and one byte less already spoils the sixth.
    const size_t headers = 8 + 6 * 404;
    const Case cases[] = {
        {"no file", [&] { std::filesystem::remove(libraryPath()); }, "File not found"},
        {"count 0", [&] { writeDamaged(whole, 0); }, "The library is empty."},
        {"count -3", [&] { writeDamaged(whole, -3); }, "The library is empty."},
        {"count past the file", [&] { writeDamaged(whole, INT32_MAX); }, "Input past end"},
        {"count one too many", [&] { writeDamaged(headers, 7); }, "Input past end"},
        {"last header cut", [&] { writeDamaged(headers - 1); }, "Input past end"},
        {"count cut", [&] { writeDamaged(6); }, "Input past end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case that writes starts from the intact bytes, so the damage does not add up and
        // the file removed by the first case comes back.
        c.damage();
        const SoundLibraryListing listing = read("");
        EXPECT_EQ(listing.error, c.error);
        EXPECT_TRUE(listing.entries.empty());
    }
}

// A player that notes each file it is given with the bytes it held then.
struct RecordingPlayer {
    std::vector<QString> paths;
    std::vector<std::string> contents;
    bool answer = true;

    void install() {
        // The seam keeps a pointer to this player, so the player must stay where it is for as long
        // as the seam may be called.
        shell::Program().seams.PlaySoundFile = [this](const QString& path) {
            paths.push_back(path);
            // Read during the call, because the sample is deleted once it has been played.
            contents.push_back(testing_support::readBytes(path.toStdString()));
            return answer;
        };
    }
};

class SoundSamples : public SoundLibraryFiles {
protected:
    void SetUp() override {
        // Goes first because it resets the program state, which would wipe the folder and the
        // player set below.
        SoundLibraryFiles::SetUp();
        shell::Program().ApplicationFolders.TempFolder = QString::fromStdString(m_temp.path());
        m_player.install();
    }

    QString sampleFile() const { return QString::fromStdString(m_temp.file("temp.wav")); }
    std::set<std::string> libraryFolder() const { return m_libraries.entries(); }

    testing_support::TemporaryFolder m_temp;
    RecordingPlayer m_player;
};

TEST_F(SoundSamples, TheRecordsLastSoundPlaysFromTheTemporaryFolderAndGoes) {
    for (const bool playerWorks : {true, false}) {
        SCOPED_TRACE(playerWorks ? "player works" : "player fails");
        // Assigning empties the notes but leaves the object in place, so the pointer held by the
        // seam stays good.
        m_player = {};
        m_player.answer = playerWorks;
        m_player.install();
        std::vector<size_t> playsBeforeNotice;
        // Notes how many files had been played when the notice came. A list of just one 0 means
        // that it came once, and before the sound.
        const auto notice = [this, &playsBeforeNotice] { playsBeforeNotice.push_back(m_player.paths.size()); };
        // Record 6 is the one with two sounds. The outcome is Played even when the player reports
        // failure, and the sample is removed in both runs.
        EXPECT_EQ(simulation::PlaySoundSample(library(), 6, notice), SampleOutcome::Played);
        EXPECT_EQ(playsBeforeNotice, std::vector<size_t>{0});
        ASSERT_EQ(m_player.paths, std::vector<QString>{sampleFile()});
        // Made again with the same arguments as the record's second sound, 800 frames, so the
        // bytes must match exactly.
        const tr10se::LibrarySound last = tone(800, 3);
        EXPECT_EQ(m_player.contents[0], std::string(last.wavFile.begin(), last.wavFile.end()));
        EXPECT_TRUE(m_temp.entries().empty());
        EXPECT_EQ(libraryFolder(), std::set<std::string>{"Test Library.sel"});
    }
}

TEST_F(SoundSamples, NoSoundIsNotValidAndNothingIsWritten) {
    struct Case {
        const char* what;
        int32_t record;
        std::function<void()> prepare;
    };
    // The library has six records, numbered from 1, so 7 and 0 lie just outside either end. The
    // case that clears the temporary folder stays last, since the loop restores only the library.
    const Case cases[] = {
        {"record past the count", 7, [] {}},
        {"record 0", 0, [] {}},
        {"no library", 1, [&] { std::filesystem::remove(libraryPath()); }},
        {"no temporary folder", 1, [] { shell::Program().ApplicationFolders.TempFolder.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::writeNewFile(libraryPath(), m_intact);
        c.prepare();
        EXPECT_EQ(simulation::PlaySoundSample(library(), c.record), SampleOutcome::NotValid);
        EXPECT_TRUE(m_player.paths.empty());
        EXPECT_TRUE(m_temp.entries().empty());
        // With no temporary folder set, the sample must not turn up beside the library instead.
        EXPECT_EQ(libraryFolder().count("temp.wav"), 0u);
    }
}

// A sound the library cannot extract is not valid, and an older sample
// under the same name is neither played nor left behind.
TEST_F(SoundSamples, AFailedExtractionPlaysNoOldSample) {
    std::string bytes = m_intact;
    // The last "RIFF" in the file belongs to the second sound of record 6, the one that would be
    // played. The new mark is also four bytes long, so nothing after it moves and only that sound
    // is spoilt.
    bytes.replace(bytes.rfind("RIFF"), 4, "JUNK");
    testing_support::writeNewFile(libraryPath(), bytes);
    // Uses the very name the player would be given, so a failure that went unnoticed would play
    // these old bytes.
    testing_support::writeNewFile(m_temp.file("temp.wav"), "an older sample");
    bool noticed = false;
    EXPECT_EQ(simulation::PlaySoundSample(library(), 6, [&noticed] { noticed = true; }), SampleOutcome::NotValid);
    // The notice belongs to a sound that is about to play, so it must not come when the extraction
    // fails.
    EXPECT_FALSE(noticed);
    EXPECT_TRUE(m_player.paths.empty());
    EXPECT_TRUE(m_temp.entries().empty());
}

} // namespace
} // namespace sound_library_files_test
