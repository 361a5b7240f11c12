// Sound-effect library files (".sel"): reading with every offset, length and
// count checked against the file, and writing a whole library.
//
// Layout, little-endian; n records, m sounds in all:
//
//   offset          width          field
//   0               4              "TSEL", the mark of a sound-effect library
//   4               int32          record count n (0 or more)
//   8               n x 404        SoundLibraryRecordHeader of records 1..n
//   8 + 404n        n x 8          per record: int32 first sound (0-based index
//                                  into the sound table), int32 sound count (1..8)
//   8 + 412n        int32          sound count m
//   12 + 412n       m x 12         per sound: uint32 offset of its WAV file from
//                                  the start of the library, uint32 length of
//                                  that file, uint32 flags (bit 0: it loops)
//   12 + 412n + 12m ...            the WAV files, each a whole RIFF WAVE file
//
// A record's sounds are its sound numbers 1, 2, ... in table order. Programs
// that only list the records read the first three fields and nothing else.
#pragma once

#include "tr10se.h"

#include "platform/kernel/files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tr10se {

inline constexpr int32_t kMaxSoundsPerRecord = 8;

// One sound of a record as the library file stores it.
struct LibrarySound {
    std::vector<uint8_t> wavFile;
    bool loops = false;
};

// One record to write: its header and its sounds.
struct LibraryRecord {
    SoundLibraryRecordHeader header;
    std::vector<LibrarySound> sounds;
};

// A header with the given texts, blank-padded.
SoundLibraryRecordHeader makeRecordHeader(const std::string& soundName, const std::string& classTypes,
                                          const std::string& description);

// Reads one library file. open() checks the file's mark and its tables; the
// other calls check the record number and what they read. Each returns "" or
// an error text.
class LibraryReader {
public:
    std::string open(const std::string& path);
    std::string header(int32_t record, SoundLibraryRecordHeader& header);
    std::string soundCount(int32_t record, int32_t& count) const;
    // Sound n (from 1) of the record, its WAV file checked.
    std::string sound(int32_t record, int32_t n, LibrarySound& sound);

private:
    struct SoundEntry {
        uint32_t offset = 0;
        uint32_t length = 0;
        uint32_t flags = 0;
    };
    struct RecordEntry {
        uint32_t firstSound = 0;
        uint32_t soundCount = 0;
    };

    std::string readTables();
    std::string checkRecord(int32_t record) const;
    std::string readAt(int64_t offset, void* buffer, int64_t count) const;

    platform::kernel::ScopedFile m_file;
    int64_t m_length = 0;
    int32_t m_recordCount = 0;
    std::vector<RecordEntry> m_records;
    std::vector<SoundEntry> m_sounds;
};

// 1 when the file carries the library's mark, else 0.
int32_t libraryType(const std::string& path);

// Writes a whole library, never leaving a half-written file; "" or an error text.
std::string writeLibrary(const std::string& path, const std::vector<LibraryRecord>& records);

// Writes a file in one go, never leaving it half-written; "" or an error text.
std::string writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace tr10se
