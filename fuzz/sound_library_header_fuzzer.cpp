// libFuzzer target: every input is read as a sound-effect library's header
// table, listed whole and for a few class types. The reader must give an
// error and no records, or records numbered upwards within the headers the
// bytes hold, the filtered ones among the whole list; it must never crash or
// read outside the file, which the sanitizers built into the fuzzer catch.
// Its seeds are small libraries written by the sound library's own writer.

#include "app/simulation/sound_library_headers.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr size_t kTableStart = 8;
constexpr size_t kHeaderBytes = 404;

// The reader takes a path: the input goes to a file of this process's own.
std::string libraryPath() {
    return (std::filesystem::temp_directory_path() / ("sound_library_header_fuzzer-" + std::to_string(::getpid()) + ".sel"))
        .string();
}

bool sound(const simulation::SoundLibraryListing& listing, size_t held) {
    if (!listing.error.isEmpty()) return listing.entries.empty();
    int32_t previous = 0;
    for (const simulation::SoundLibraryEntry& entry : listing.entries) {
        if (entry.record <= previous || static_cast<size_t>(entry.record) > held) return false;
        previous = entry.record;
    }
    return true;
}

bool listedIn(const simulation::SoundLibraryListing& some, const simulation::SoundLibraryListing& all) {
    return std::all_of(some.entries.begin(), some.entries.end(), [&all](const simulation::SoundLibraryEntry& entry) {
        return std::any_of(all.entries.begin(), all.entries.end(), [&entry](const simulation::SoundLibraryEntry& one) {
            return one.record == entry.record && one.soundName == entry.soundName;
        });
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = libraryPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    const QString library = QString::fromStdString(path);
    const size_t held = size < kTableStart ? 0 : (size - kTableStart) / kHeaderBytes;
    const simulation::SoundLibraryListing all = simulation::ReadSoundLibraryHeaders(library, QString());
    if (!sound(all, held)) std::abort();
    for (const char* classTypes : {"1", "-1, 2.5", "x,,3"}) {
        const simulation::SoundLibraryListing some = simulation::ReadSoundLibraryHeaders(library, classTypes);
        if (!sound(some, held) || some.error != all.error || !listedIn(some, all)) std::abort();
    }
    std::filesystem::remove(path);
    return 0;
}
