// Sound-effect library files: the checked reader and the writer of the layout
// described in sel_file.h.

#include "outside/sound/sel_file.h"

#include "outside/sound/little_endian.h"
#include "outside/sound/padded_text.h"
#include "outside/sound/wav.h"
#include "platform/kernel/errors.h"

#include <cstring>

namespace tr10se {
namespace {

using platform::kernel::FileMode;

// Reads and writes the library layout, with all positions derived from the record and sound
// counts. LibraryReader.open() checks the mark, the record count and both tables, and keeps the
// tables in memory; the other calls index them without checking the entries again, so they may be
// used only after open() returned an empty text. Headers and WAV data are read from the file on
// demand. writeLibrary() builds the same layout in one buffer and passes it to writeWholeFile().
// Errors travel as texts, with "" for success.
constexpr char kMark[4] = {'T', 'S', 'E', 'L'};
constexpr int64_t kHeaderTableAt = 8;
// The struct is read and written as raw bytes, so a change to its size or field order changes the
// file format.
constexpr int64_t kHeaderBytes = sizeof(SoundLibraryRecordHeader);
constexpr int64_t kRecordEntryBytes = 8;
constexpr int64_t kSoundEntryBytes = 12;
// 67,108,864 bytes; it bounds the buffer that sound() sizes from a length found in the file.
constexpr int64_t kMaxSoundFileBytes = int64_t{64} << 20;
constexpr uint32_t kSoundLoops = 1; // sound flag bit 0

constexpr const char* kDamaged = "The library is damaged: ";

// An error number without a text of its own is still reported, as "File error" and the number.
std::string fileErrorText(int32_t error) {
    const std::string_view text = platform::kernel::runtimeErrorText(error);
    return text.empty() ? "File error " + std::to_string(error) : std::string(text);
}

int64_t recordTableAt(int64_t recordCount) { return kHeaderTableAt + kHeaderBytes * recordCount; }
// The 4 skips the sound count between the two tables. For 2 records the record table is at 8 + 808
// = 816 and the sound table at 816 + 16 + 4 = 836.
int64_t soundTableAt(int64_t recordCount) { return recordTableAt(recordCount) + kRecordEntryBytes * recordCount + 4; }

} // namespace

// Texts longer than their field are cut. The description goes into text1, and text2 and text3 are
// blanked so that no uninitialized bytes reach a file.
SoundLibraryRecordHeader makeRecordHeader(const std::string& soundName, const std::string& classTypes,
                                          const std::string& description) {
    SoundLibraryRecordHeader header;
    setField(header.soundName, soundName);
    setField(header.classTypes, classTypes);
    setField(header.text1, description);
    setField(header.text2, "");
    setField(header.text3, "");
    return header;
}

std::string LibraryReader::open(const std::string& path) {
    const int32_t error = m_file.open(path, FileMode::Read);
    if (error != platform::kernel::kNoError) return fileErrorText(error);
    m_length = platform::kernel::fileLength(m_file.handle());
    uint8_t start[8];
    // The tests run left to right: the length comes first so that 8 bytes are there to read, and
    // the mark is compared only after the read succeeded.
    if (m_length < 8 || !readAt(0, start, 8).empty() || std::memcmp(start, kMark, 4) != 0) {
        return "The file is not a sound effect library.";
    }
    m_recordCount = static_cast<int32_t>(readU32(start + 4));
    if (m_recordCount < 0) return std::string(kDamaged) + "its record count is negative.";
    // Tested before readTables() sizes a buffer from the count, so a wrong count cannot ask for
    // more memory than the file is long. Three records need at least 12 + 3 x 412 = 1248 bytes.
    if (soundTableAt(m_recordCount) > m_length) {
        return std::string(kDamaged) + "it is too short for its " + std::to_string(m_recordCount) + " records.";
    }
    return readTables();
}

std::string LibraryReader::readTables() {
    const int64_t recordTable = recordTableAt(m_recordCount);
    // The extra 4 bytes take in the sound count that follows the record table, so one read fetches
    // both.
    std::vector<uint8_t> bytes(static_cast<size_t>(kRecordEntryBytes * m_recordCount + 4));
    std::string error = readAt(recordTable, bytes.data(), static_cast<int64_t>(bytes.size()));
    if (!error.empty()) return error;
    const int64_t soundCount = readU32(bytes.data() + bytes.size() - 4);
    // The sound data begins where the sound table ends. The sum is made in 64 bits, and the test
    // below comes before the table is allocated.
    const int64_t dataAt = soundTableAt(m_recordCount) + kSoundEntryBytes * soundCount;
    if (dataAt > m_length) {
        return std::string(kDamaged) + "it is too short for its " + std::to_string(soundCount) + " sounds.";
    }
    m_records.resize(static_cast<size_t>(m_recordCount));
    for (size_t i = 0; i < m_records.size(); ++i) {
        RecordEntry& entry = m_records[i];
        entry = {readU32(&bytes[i * kRecordEntryBytes]), readU32(&bytes[i * kRecordEntryBytes + 4])};
        // The 64-bit sum matters: in 32 bits, a first sound of 4294967295 plus 1 would wrap to 0
        // and pass. Once this holds, sound() can index m_sounds without a further check. Records
        // may share sounds, since only the range is tested.
        if (entry.soundCount < 1 || entry.soundCount > kMaxSoundsPerRecord ||
            entry.firstSound + int64_t{entry.soundCount} > soundCount) {
            return std::string(kDamaged) + "record " + std::to_string(i + 1) + " lists sounds it does not hold.";
        }
    }

    bytes.resize(static_cast<size_t>(kSoundEntryBytes * soundCount));
    error = readAt(soundTableAt(m_recordCount), bytes.data(), static_cast<int64_t>(bytes.size()));
    if (!error.empty()) return error;
    m_sounds.resize(static_cast<size_t>(soundCount));
    for (size_t i = 0; i < m_sounds.size(); ++i) {
        const uint8_t* at = &bytes[i * kSoundEntryBytes];
        SoundEntry& entry = m_sounds[i];
        entry = {readU32(at), readU32(at + 4), readU32(at + 8)};
        // A sound may not start inside the tables, and it may end exactly at the end of the file
        // but not beyond it.
        if (entry.offset < dataAt || entry.offset + int64_t{entry.length} > m_length ||
            entry.length > kMaxSoundFileBytes) {
            return std::string(kDamaged) + "sound " + std::to_string(i + 1) + " lies outside the sound data.";
        }
    }
    return "";
}

std::string LibraryReader::checkRecord(int32_t record) const {
    // An empty library gets its own text, since the range below would read "1 to 0".
    if (m_recordCount == 0) return "The library is empty.";
    if (record < 1 || record > m_recordCount) {
        return "The library has no record " + std::to_string(record) + "; its records are 1 to " +
               std::to_string(m_recordCount) + ".";
    }
    return "";
}

// Seeks before every read, so no caller depends on where an earlier one left the file position.
std::string LibraryReader::readAt(int64_t offset, void* buffer, int64_t count) const {
    int32_t error = platform::kernel::seekFile(m_file.handle(), offset);
    if (error == platform::kernel::kNoError) error = platform::kernel::readFile(m_file.handle(), buffer, count);
    return error == platform::kernel::kNoError ? std::string() : fileErrorText(error);
}

std::string LibraryReader::header(int32_t record, SoundLibraryRecordHeader& header) {
    const std::string error = checkRecord(record);
    if (!error.empty()) return error;
    // Record numbers count from 1, so record 3 is read at 8 + 2 x 404 = 816, straight over the
    // caller's struct.
    return readAt(kHeaderTableAt + kHeaderBytes * (record - 1), &header, kHeaderBytes);
}

// Answered from the table in memory without touching the file; count is 0 whenever an error text
// is returned.
std::string LibraryReader::soundCount(int32_t record, int32_t& count) const {
    const std::string error = checkRecord(record);
    count = error.empty() ? static_cast<int32_t>(m_records[record - 1].soundCount) : 0;
    return error;
}

std::string LibraryReader::sound(int32_t record, int32_t n, LibrarySound& sound) {
    int32_t count = 0;
    std::string error = soundCount(record, count);
    if (!error.empty()) return error;
    if (n < 1 || n > count) {
        return "Record " + std::to_string(record) + " has no sound " + std::to_string(n) + "; its sounds are 1 to " +
               std::to_string(count) + ".";
    }
    // With a first sound of 5, sound 2 of the record is table entry 5 + 2 - 1 = 6.
    const SoundEntry& entry = m_sounds[m_records[record - 1].firstSound + n - 1];
    sound.wavFile.resize(entry.length);
    sound.loops = (entry.flags & kSoundLoops) != 0;
    error = readAt(entry.offset, sound.wavFile.data(), entry.length);
    if (!error.empty()) return error;
    WavInfo info;
    // Only the error matters here; info is dropped. By now the caller's sound is already filled,
    // so it must not be used when a text comes back.
    error = readWavInfo(sound.wavFile, info);
    if (!error.empty()) {
        return "Sound " + std::to_string(n) + " of record " + std::to_string(record) + " is damaged: " + error + ".";
    }
    return "";
}

// Looks at the mark and a minimum length only, so 1 does not promise that open() will accept the
// tables. A file that cannot be opened gives 0.
int32_t libraryType(const std::string& path) {
    platform::kernel::ScopedFile file;
    uint8_t mark[4];
    const bool isLibrary = file.open(path, FileMode::Read) == platform::kernel::kNoError &&
                           platform::kernel::fileLength(file.handle()) >= 8 &&
                           platform::kernel::readFile(file.handle(), mark, 4) == platform::kernel::kNoError &&
                           std::memcmp(mark, kMark, 4) == 0;
    return isLibrary ? 1 : 0;
}

// Sizes are added up first because ByteWriter does not check bounds: the buffer must fit exactly
// what the later passes write. Each record needs 1 to 8 sounds for open() to accept the result.
std::string writeLibrary(const std::string& path, const std::vector<LibraryRecord>& records) {
    const auto recordCount = static_cast<int64_t>(records.size());
    int64_t soundCount = 0;
    int64_t soundBytes = 0;
    for (const LibraryRecord& record : records) {
        soundCount += static_cast<int64_t>(record.sounds.size());
        for (const LibrarySound& sound : record.sounds) soundBytes += static_cast<int64_t>(sound.wavFile.size());
    }
    const int64_t dataAt = soundTableAt(recordCount) + kSoundEntryBytes * soundCount;
    // Sound offsets are stored in 32 bits, so the limit is tested before any of the narrowing
    // casts below.
    if (dataAt + soundBytes > UINT32_MAX) return "The library would be larger than 4 GiB.";

    std::vector<uint8_t> bytes(static_cast<size_t>(dataAt + soundBytes));
    ByteWriter out(bytes);
    out.bytes(kMark, 4);
    out.u32(static_cast<uint32_t>(recordCount));
    for (const LibraryRecord& record : records) out.bytes(&record.header, kHeaderBytes);
    uint32_t firstSound = 0;
    for (const LibraryRecord& record : records) {
        // A running total: records with 2, 1 and 3 sounds get first sounds 0, 2 and 3.
        out.u32(firstSound);
        out.u32(static_cast<uint32_t>(record.sounds.size()));
        firstSound += static_cast<uint32_t>(record.sounds.size());
    }
    out.u32(static_cast<uint32_t>(soundCount));
    // Offsets are worked out before the data is written. One record with sounds of 100 and 50
    // bytes has its data at 12 + 412 + 24 = 448, so the offsets are 448 and 548.
    auto offset = static_cast<uint32_t>(dataAt);
    for (const LibraryRecord& record : records) {
        for (const LibrarySound& sound : record.sounds) {
            out.u32(offset);
            out.u32(static_cast<uint32_t>(sound.wavFile.size()));
            out.u32(sound.loops ? kSoundLoops : 0);
            offset += static_cast<uint32_t>(sound.wavFile.size());
        }
    }
    // Must visit the sounds in the same order as the loop above, or the stored offsets would point
    // at the wrong files.
    for (const LibraryRecord& record : records) {
        for (const LibrarySound& sound : record.sounds) out.bytes(sound.wavFile.data(), sound.wavFile.size());
    }
    return writeWholeFile(path, bytes);
}

std::string writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    platform::kernel::ReplacingFile file(path);
    int32_t error = file.open();
    if (error == platform::kernel::kNoError) {
        error = platform::kernel::writeFile(file.handle(), bytes.data(), static_cast<int64_t>(bytes.size()));
    }
    // Committed only when both opening and writing succeeded; otherwise the first error is the one
    // reported.
    if (error == platform::kernel::kNoError) error = file.commit();
    return error == platform::kernel::kNoError ? std::string() : fileErrorText(error);
}

} // namespace tr10se
