// A replay of damaged sound-effect library header tables, made from an intact
// library: cut short at every header's start and one byte into it, and with
// counts from negative to far beyond the file. The reader must answer without
// reading outside the file (the sanitizer build checks): an error with no
// records, or records numbered within the count the file holds.

#include "app/simulation/sound_library_files.h"

#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sound_library_headers_corpus_test {
namespace {

constexpr int32_t kRecords = 4;
constexpr size_t kHeaderBytes = 404;

struct Damaged {
    std::string what;
    std::string bytes;
};

std::string intactLibrary(const std::string& path) {
    const std::vector<uint8_t> samples(64, 0x40);
    const tr10se::LibrarySound sound{tr10se::makeWavFile({1, 8000, 8}, samples), false};
    std::vector<tr10se::LibraryRecord> records;
    for (int32_t n = 1; n <= kRecords; ++n) {
        records.push_back({tr10se::makeRecordHeader("Sound " + std::to_string(n), std::to_string(n), ""), {sound}});
    }
    EXPECT_EQ(tr10se::writeLibrary(path, records), "");
    return testing_support::readBytes(path);
}

std::vector<Damaged> damagedLibraries(const std::string& intact) {
    std::vector<Damaged> corpus;
    std::vector<size_t> cuts = {0, 3, 4, 7};
    for (size_t header = 0; header <= kRecords; ++header) {
        cuts.push_back(8 + kHeaderBytes * header);
        cuts.push_back(9 + kHeaderBytes * header);
    }
    for (const size_t cut : cuts) corpus.push_back({"cut at " + std::to_string(cut), intact.substr(0, cut)});
    for (const int32_t count : {-1, INT32_MIN, 1, kRecords + 1, 1000000, INT32_MAX / 404 + 1, INT32_MAX}) {
        std::string bytes = intact;
        std::memcpy(bytes.data() + 4, &count, sizeof count);
        corpus.push_back({"count " + std::to_string(count), bytes});
    }
    return corpus;
}

TEST(DamagedSoundLibraryHeadersCorpus, EveryDamagedTableReadsSoundly) {
    testing_support::TemporaryFolder folder;
    const std::string path = folder.file("Damaged.sel");
    const QString library = QString::fromStdString(path);
    for (const Damaged& file : damagedLibraries(intactLibrary(path))) {
        SCOPED_TRACE(file.what);
        testing_support::writeNewFile(path, file.bytes);
        for (const QString& classTypes : {QString(), QStringLiteral("2,3")}) {
            const simulation::SoundLibraryListing listing = simulation::ReadSoundLibraryHeaders(library, classTypes);
            const size_t held = file.bytes.size() < 8 ? 0 : (file.bytes.size() - 8) / kHeaderBytes;
            EXPECT_TRUE(listing.error.isEmpty() || listing.entries.empty());
            int32_t previous = 0;
            for (const simulation::SoundLibraryEntry& entry : listing.entries) {
                EXPECT_GT(entry.record, previous);
                EXPECT_LE(static_cast<size_t>(entry.record), held);
                previous = entry.record;
            }
        }
    }
}

} // namespace
} // namespace sound_library_headers_corpus_test
