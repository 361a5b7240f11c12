/*
 * Checks how library files are read, reported on and extracted from, both intact and damaged. The
 * offsets below let a test overwrite one count or table entry in the bytes of a good library,
 * write the file back and call the library on it. Loads go through a channel, which must end up
 * either fully loaded or empty, while the other queries take the file's path directly. Damage
 * tests rewrite the file the fixture made, so they keep its good bytes and start each variant from
 * them.
 */
#include "tests/outside/sound/sound_fixture.h"

#include <filesystem>
#include <functional>

using namespace sound_testing;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Offsets in the test library: 2 records, 3 sounds.
constexpr size_t kRecordTable = 8 + 2 * 404;
// The library starts with 8 bytes for the mark and the record count, then a 404-byte header per
// record. Two records put the record table at 816, the sound count at 832, the sound table at 836
// and the first WAV file at 872. Adding a record or sound to the test library moves these.
constexpr size_t kSoundCount = kRecordTable + 2 * 8;
// A record entry is 8 bytes, first sound then number of sounds, and a sound entry is 12 bytes
// starting with its position. So kRecordTable + 12 is the sound count of record 2, and kSoundTable
// + 24 the position of sound 3.
constexpr size_t kSoundTable = kSoundCount + 4;
constexpr size_t kFirstWav = kSoundTable + 3 * 12;

// Writes the low byte first, as the file stores its numbers. It overwrites and never grows the
// text, so at + 4 must not pass its end.
void putU32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

class SoundLibraryFiles : public SoundFixture {
protected:
    // What a failed header read must leave behind: blanks over the whole structure.
    std::string blankHeader() const { return std::string(sizeof(SoundLibraryRecordHeader), ' '); }

    std::string header(const std::string& path, int32_t record, std::string& error) {
        SoundLibraryRecordHeader read;
        // Filled with a letter first, so any byte the call leaves untouched differs from both a
        // real header and a blank one.
        std::memset(&read, 'Z', sizeof read);
        error = GETLIBRARYRECORDHEADER(path.c_str(), 1, record, &read);
        return std::string(reinterpret_cast<const char*>(&read), sizeof read);
    }

    // State, name and buffer are tested together because a load that gave up halfway could leave
    // one of them behind.
    bool channelIsEmpty(int32_t channel) {
        const SoundEffectChannel record = read(channel);
        return record.state == 0 && trimmed(record.soundName, 52).empty() && GETCHANNELBUFFERBYTES(channel, 1) == 0;
    }
};

TEST_F(SoundLibraryFiles, DamagedLibrariesGiveAnErrorAndAnEmptyChannel) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        std::string error;
        int32_t soundFiles; // what the record still reports
    };
    const std::string damaged = "The library is damaged: ";
    // Where the tables themselves are wrong, the sound count is -1. Where only a WAV file inside
    // is bad, the tables still answer 2 and just the load fails. In the 44-byte WAV header, byte
    // 20 holds the format, byte 22 the channel count and byte 40 the length of the sound data.
    const Case cases[] = {
        {"other file", [](std::string& b) { b[0] = 'X'; }, "The file is not a sound effect library.", -1},
        {"count the file cannot hold", [](std::string& b) { putU32(b, 4, 1000); },
         damaged + "it is too short for its 1000 records.", -1},
        {"negative count", [](std::string& b) { putU32(b, 4, 0xFFFFFFFF); }, damaged + "its record count is negative.",
         -1},
        {"sound count the file cannot hold", [](std::string& b) { putU32(b, kSoundCount, 100000); },
         damaged + "it is too short for its 100000 sounds.", -1},
        {"record naming missing sounds", [](std::string& b) { putU32(b, kRecordTable, 5); },
         damaged + "record 1 lists sounds it does not hold.", -1},
        {"record without sounds", [](std::string& b) { putU32(b, kRecordTable + 12, 0); },
         damaged + "record 2 lists sounds it does not hold.", -1},
        {"record with nine sounds", [](std::string& b) { putU32(b, kRecordTable + 4, 9); },
         damaged + "record 1 lists sounds it does not hold.", -1},
        {"sound past the end", [](std::string& b) { putU32(b, kSoundTable + 24, static_cast<uint32_t>(b.size())); },
         damaged + "sound 3 lies outside the sound data.", -1},
        {"sound over the tables", [](std::string& b) { putU32(b, kSoundTable, 0); },
         damaged + "sound 1 lies outside the sound data.", -1},
        {"truncated file", [](std::string& b) { b.resize(kFirstWav + 100); }, damaged + "sound 1 lies outside the sound data.",
         -1},
        {"compressed sound", [](std::string& b) { b[kFirstWav + 20] = 2; },
         "Sound 1 of record 1 is damaged: the sound is compressed; only PCM sounds can be played.", 2},
        {"sound longer than its file", [](std::string& b) { putU32(b, kFirstWav + 40, 0x7FFFFFFF); },
         "Sound 1 of record 1 is damaged: the WAV file is truncated.", 2},
        {"sound with three channels", [](std::string& b) { b[kFirstWav + 22] = 3; },
         "Sound 1 of record 1 is damaged: the sound has neither one nor two channels.", 2},
    };
    const std::string good = readBytes(libraryPath());
    for (const Case& c : cases) {
        writeBytes(libraryPath(), good);
        // Record 2 is loaded from the good file first, so the channel has something to lose when
        // the damaged load fails.
        ASSERT_EQ(load(6, 2), "");
        std::string bytes = good;
        c.damage(bytes);
        writeBytes(libraryPath(), bytes);
        // Record 1 is loaded even where the damage is in record 2 or sound 3, so a fault anywhere
        // in the tables must reject the whole library.
        EXPECT_EQ(load(6, 1), c.error) << c.name;
        EXPECT_TRUE(channelIsEmpty(6)) << c.name;
        EXPECT_EQ(GETTOTALWAVFILESINRECORD(libraryPath().c_str(), 1), c.soundFiles) << c.name;
    }
}

TEST_F(SoundLibraryFiles, NoTruncationOrDamagedByteCrashesOrHalfLoads) {
    const std::string good = readBytes(libraryPath());
    // Every byte of the numbers and tables, a sample of the header texts and
    // of the sounds.
    std::vector<size_t> offsets;
    for (size_t at = 0; at < good.size(); at += (at < 8 || (at >= kRecordTable && at < kFirstWav + 64)) ? 1 : 1009) {
        offsets.push_back(at);
    }
    std::vector<std::string> variants;
    // Each offset gives four variants: the file cut off there, and three whole copies with that
    // one byte replaced. Offset 0 gives an empty file.
    for (size_t at : offsets) {
        variants.push_back(good.substr(0, at));
        for (char value : {'\xFF', '\x80', '\x01'}) {
            variants.push_back(good);
            variants.back()[at] = value;
        }
    }
    for (size_t i = 0; i < variants.size(); ++i) {
        writeBytes(libraryPath(), variants[i]);
        const bool truncated = variants[i].size() < good.size();
        for (int32_t record : {1, 2}) {
            const std::string error = load(8, record);
            // Only a shortened file has to fail. A replaced byte may fall in a text or a sample,
            // or equal the old value, and then the library still loads.
            EXPECT_TRUE(!truncated || !error.empty()) << "length " << variants[i].size();
            // Either there is an error text or the channel is loaded; both or neither would be a
            // half load.
            EXPECT_EQ(error.empty(), read(8).state != 0) << "variant " << i << ": " << error;
            // The larger record has 2 sounds, so a damaged count must never be reported as more.
            // The -1 for an unreadable library passes too.
            EXPECT_LE(GETTOTALWAVFILESINRECORD(libraryPath().c_str(), record), 2);
            std::string ignored;
            header(libraryPath(), record, ignored);
        }
    }
}

TEST_F(SoundLibraryFiles, LibraryTypeIsOneOnlyForLibraries) {
    struct Case {
        const char* name;
        std::function<std::string()> make; // writes a file and returns its path
        int32_t type;
    };
    const std::string other = folder() + "/other.sel";
    // Several cases write the same file, so each is a function that runs just before its check.
    // Creating the files up front would leave only the last one to test.
    const Case cases[] = {
        {"library", [&] { return libraryPath(); }, 1},
        {"library without records", [&] { tr10se::writeLibrary(other, {}); return other; }, 1},
        {"empty file", [&] { writeBytes(other, ""); return other; }, 0},
        {"mark alone", [&] { writeBytes(other, "TSEL"); return other; }, 0},
        {"text file", [&] { writeBytes(other, "TSEX and more text"); return other; }, 0},
        {"missing file", [&] { return folder() + "/missing.sel"; }, 0},
        {"folder", [&] { return folder(); }, 0},
    };
    // The path returned by make is a temporary that lives until the end of this statement, long
    // enough for the call to use its characters.
    for (const Case& c : cases) EXPECT_EQ(GETLIBRARYTYPE(c.make().c_str()), c.type) << c.name;
    EXPECT_EQ(GETLIBRARYTYPE(nullptr), 0);
}

TEST_F(SoundLibraryFiles, RecordHeadersAreReadOrReportedAndLeftBlank) {
    std::string error;
    // Built from the same texts as record 2 of the test library, so the comparison covers the
    // padding as well as the words. Changing that record in the fixture means changing it here.
    const SoundLibraryRecordHeader expected = tr10se::makeRecordHeader("Hum", "-2", "loop");
    EXPECT_EQ(header(libraryPath(), 2, error), std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
    EXPECT_EQ(error, "");

    const std::string empty = folder() + "/empty.sel";
    ASSERT_EQ(tr10se::writeLibrary(empty, {}), "");
    struct Case {
        std::string path;
        int32_t record;
        std::string error;
    };
    // An empty library gets its own message, since there is no range of records to name.
    const Case cases[] = {
        {libraryPath(), 0, "The library has no record 0; its records are 1 to 2."},
        {libraryPath(), 3, "The library has no record 3; its records are 1 to 2."},
        {empty, 1, "The library is empty."},
        {folder() + "/missing.sel", 1, "File not found"},
    };
    for (const Case& c : cases) {
        // This call also sets error, so it has to come before the check of the text below.
        EXPECT_EQ(header(c.path, c.record, error), blankHeader()) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(SoundLibraryFiles, SoundFilesAreCountedPerRecord) {
    EXPECT_EQ(GETTOTALWAVFILESINRECORD(libraryPath().c_str(), 1), 2);
    EXPECT_EQ(GETTOTALWAVFILESINRECORD(libraryPath().c_str(), 2), 1);
    // -1 means that there is no answer, for a record that does not exist as well as for a file
    // that cannot be read.
    EXPECT_EQ(GETTOTALWAVFILESINRECORD(libraryPath().c_str(), 3), -1);
    EXPECT_EQ(GETTOTALWAVFILESINRECORD((folder() + "/missing.sel").c_str(), 1), -1);
}

TEST_F(SoundLibraryFiles, ExtractedSoundIsTheStoredWavFile) {
    const std::vector<LibraryRecord> records = testRecords();
    // Records and sounds are numbered from 1 in the exported calls, hence the two subtractions.
    const auto stored = [&](int r, int n) {
        const auto& wav = records[r - 1].sounds[n - 1].wavFile;
        return std::string(wav.begin(), wav.end());
    };
    struct Case {
        std::string fileName;
        std::string written; // where the file lands
    };
    // A bare file name lands in the library's folder, while a name with a folder is used and
    // reported as given, including its "..".
    const Case cases[] = {
        {"temp.wav", folder() + "/temp.wav"},
        {folder() + "/sub/../named.wav", folder() + "/sub/../named.wav"},
    };
    // The path through "sub/.." can be opened only if sub exists.
    std::filesystem::create_directory(folder() + "/sub");
    for (const Case& c : cases) {
        int32_t bytes = 0;
        // The caller's blanks set the room for each text. The path keeps its trailing blanks after
        // the name, and the error text must stay blank on success.
        std::string path(300, ' ');
        std::string error(80, ' ');
        ASSERT_EQ(EXTRACTWAVFILEFROMLIBRARY(libraryPath().c_str(), 1, 1, 2, c.fileName.c_str(), &bytes, path.data(),
                                            error.data()),
                  1);
        EXPECT_EQ(readBytes(c.written), stored(1, 2)) << c.fileName;
        EXPECT_EQ(bytes, 8000);
        EXPECT_EQ(path, c.written + std::string(300 - c.written.size(), ' '));
        EXPECT_EQ(error, std::string(80, ' '));
    }
}

TEST_F(SoundLibraryFiles, ExtractionFailuresWriteNothingAndFillOnlyTheCallersRoom) {
    // Ten blanks leave room for only the first ten characters of the message. The byte count
    // starts at -7 so that the 0 afterwards must have been written by the call.
    std::string error(10, ' ');
    int32_t bytes = -7;
    EXPECT_EQ(EXTRACTWAVFILEFROMLIBRARY(libraryPath().c_str(), 1, 1, 3, "out.wav", &bytes, nullptr, error.data()), 0);
    EXPECT_EQ(error, "Record 1 h");
    EXPECT_EQ(bytes, 0);
    // An empty file name is refused, and the result and text pointers may all be null.
    EXPECT_EQ(EXTRACTWAVFILEFROMLIBRARY(libraryPath().c_str(), 1, 1, 1, "", nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(EXTRACTWAVFILEFROMLIBRARY(libraryPath().c_str(), 1, 1, 1, (folder() + "/no/such/out.wav").c_str(),
                                        nullptr, nullptr, nullptr),
              0);
    // With the library as the only entry, none of the failures left a partial or empty file
    // behind.
    EXPECT_EQ(folderEntries(), std::set<std::string>{kLibrary});
}

TEST_F(SoundLibraryFiles, RecordsSuitClassListsByTheirNumbers) {
    struct Case {
        const char* list;
        int32_t record;
        int32_t suits;
    };
    // One matching number is enough, and blanks around it are ignored: "3,19" suits record 1,
    // whose numbers are 2, 7 and 19. Signs count, so record 2 with -2 matches "-2" but not "2". An
    // empty list, a list without numbers and a record that does not exist suit nothing.
    const Case cases[] = {
        {"7", 1, 1},  {"3,19", 1, 1}, {" 19 , 4", 1, 1}, {"-2", 2, 1}, {"2", 2, 0},
        {"-1", 2, 0}, {"", 1, 0},     {"x", 1, 0},       {"7", 3, 0},  {"21", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SOUNDSUPPORTSSYMBOLCLASS(c.list, libraryPath().c_str(), 1, c.record), c.suits)
            << "'" << c.list << "' record " << c.record;
    }
    EXPECT_EQ(SOUNDSUPPORTSSYMBOLCLASS("7", (folder() + "/missing.sel").c_str(), 1, 1), 0);
    EXPECT_STREQ(GETSTRINGOFSYMBOLCLASSESTHATSUPPORTSOUND(), "2,3,4,7,9,14,18,19,20");
}

} // namespace
