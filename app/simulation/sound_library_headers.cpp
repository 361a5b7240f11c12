// Reading a sound-effect library's header table, every count checked
// against the file's length before a header is read.
//
// Header table of a library file, little-endian:
//   offset 0   int32        a value the program skips
//   offset 4   int32        record count n
//   offset 8   n x 404      SoundLibraryRecordHeader of records 1..n

#include "app/simulation/sound_library_headers.h"

#include "app/base/error_description.h"
#include "app/base/local_path.h"
#include "platform/kernel/errors.h"
#include "platform/kernel/files.h"
#include "platform/text/blanks.h"
#include "platform/text/cp1252.h"
#include "platform/text/leading_number.h"
#include "tr10se.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simulation {
namespace sound_library_headers {

constexpr int64_t kTableStart = 8;
constexpr int64_t kHeaderBytes = sizeof(SoundLibraryRecordHeader);

// The numbers of a comma-separated class-type list, each read from its
// leading number; items without one match nothing and are left out.
std::vector<double> classTypeNumbers(std::string_view list) {
    std::vector<double> numbers;
    while (true) {
        const size_t comma = list.find(',');
        if (const std::optional<double> number = platform::text::leadingNumber(list.substr(0, comma))) {
            numbers.push_back(*number);
        }
        if (comma == std::string_view::npos) return numbers;
        list.remove_prefix(comma + 1);
    }
}

bool sharesClassType(const std::vector<double>& wanted, const SoundLibraryRecordHeader& header) {
    const std::vector<double> offered =
        classTypeNumbers(std::string_view(header.classTypes, sizeof header.classTypes));
    return std::any_of(wanted.begin(), wanted.end(), [&offered](double classType) {
        return std::find(offered.begin(), offered.end(), classType) != offered.end();
    });
}

SoundLibraryListing failed(int32_t error) { return {{}, shell::ErrorDescription(error)}; }

// Reads the count and the headers it announces, checked against the file's length first.
SoundLibraryListing readTable(platform::kernel::FileHandle file, const QString& classTypes) {
    int32_t skipped = 0;
    int32_t count = 0;
    int32_t error = platform::kernel::readFile(file, &skipped, sizeof skipped);
    if (error == 0) error = platform::kernel::readFile(file, &count, sizeof count);
    if (error != 0) return failed(error);
    if (count <= 0) return {{}, QStringLiteral("The library is empty.")};
    if (kTableStart + int64_t{count} * kHeaderBytes > platform::kernel::fileLength(file)) {
        return failed(platform::kernel::kInputPastEnd);
    }
    const bool filtered = !classTypes.isEmpty();
    const std::vector<double> wanted = classTypeNumbers(platform::text::toCp1252(classTypes));
    SoundLibraryListing listing;
    for (int32_t record = 1; record <= count; ++record) {
        SoundLibraryRecordHeader header;
        error = platform::kernel::readFile(file, &header, kHeaderBytes);
        if (error != 0) return failed(error);
        if (filtered && !sharesClassType(wanted, header)) continue;
        const std::string_view name(header.soundName, sizeof header.soundName);
        listing.entries.push_back({platform::text::fromCp1252(platform::text::trimBlanks(name)), record});
    }
    return listing;
}

} // namespace sound_library_headers

SoundLibraryListing ReadSoundLibraryHeaders(const QString& libraryPath, const QString& classTypes) {
    const std::string path = shell::localPath(libraryPath);
    if (!platform::kernel::fileExists(path)) return {{}, QStringLiteral("File not found")};
    platform::kernel::ScopedFile file;
    const int32_t error = file.open(path, platform::kernel::FileMode::Read, platform::kernel::FileLock::Shared);
    if (error != 0) return sound_library_headers::failed(error);
    return sound_library_headers::readTable(file.handle(), classTypes);
}

bool HeaderSuitsClassType(const SoundLibraryRecordHeader& header, double classType) {
    return sound_library_headers::sharesClassType({classType}, header);
}

} // namespace simulation
