// Library-file queries: headers, sound counts, extraction, class-type checks.

#include "outside/sound/library_files.h"

#include "outside/sound/padded_text.h"
#include "outside/sound/sel_file.h"
#include "outside/sound/wav.h"

#include <algorithm>
#include <charconv>

namespace tr10se {
namespace {

// Answers single questions about a library file, named by path and record number, and keeps
// nothing between calls. Each query builds its own LibraryReader, so the file's tables are read
// and checked anew, and a later step runs only when the earlier one returned an empty error text.
// The class check fetches the record through recordHeader and parses both lists with
// classTypeItems; extraction passes a checked sound from the reader to writeWholeFile.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    // Cutting "/a.sel" at its slash would leave nothing, which joinPath takes as no folder; "/"
    // keeps the file in the root.
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::vector<int32_t> classTypeItems(std::string_view list) {
    std::vector<int32_t> items;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string item = trimmedText(list.substr(0, comma));
        // from_chars accepts a minus sign but no plus, so a plus is stepped over here.
        const char* first = item.data() + (!item.empty() && item[0] == '+' ? 1 : 0);
        int32_t value = 0;
        // Reading stops at the first character that is not a digit, and an item with no digits or
        // too large for int32_t is dropped: " 2, +14,x,7b" gives 2, 14, 7.
        if (std::from_chars(first, item.data() + item.size(), value).ec == std::errc()) items.push_back(value);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return items;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string recordHeader(const std::string& path, int32_t record, SoundLibraryRecordHeader& header) {
    LibraryReader reader;
    std::string error = reader.open(path);
    if (error.empty()) error = reader.header(record, header);
    // After a failure the caller gets a blank header, not its old contents or a partial read.
    if (!error.empty()) header = makeRecordHeader("", "", "");
    return error;
}

int32_t wavFilesInRecord(const std::string& path, int32_t record) {
    LibraryReader reader;
    int32_t count = 0;
    const bool good = reader.open(path).empty() && reader.soundCount(record, count).empty();
    return good ? count : -1;
}

std::string extractWavFile(const std::string& path, int32_t record, int32_t n, const std::string& fileName,
                           int32_t& bufferBytes, std::string& writtenPath) {
    if (trimmedText(fileName).empty()) return "No file name was given for the sound.";
    LibraryReader reader;
    LibrarySound sound;
    std::string error = reader.open(path);
    if (error.empty()) error = reader.sound(record, n, sound);
    if (!error.empty()) return error;
    const std::string target =
        fileName.find('/') == std::string::npos ? joinPath(folderOf(path), fileName) : fileName;
    error = writeWholeFile(target, sound.wavFile);
    if (!error.empty()) return "The sound could not be written to " + target + ": " + error + ".";
    WavInfo info;
    // The result needs no test, because reader.sound() has already put these same bytes through
    // readWavInfo.
    readWavInfo(sound.wavFile, info);
    bufferBytes = static_cast<int32_t>(info.dataBytes);
    writtenPath = target;
    return "";
}

bool soundSupportsClass(std::string_view classList, const std::string& path, int32_t record) {
    SoundLibraryRecordHeader header;
    if (!recordHeader(path, record, header).empty()) return false;
    const std::vector<int32_t> supported = classTypeItems(trimmedField(header.classTypes));
    const std::vector<int32_t> wanted = classTypeItems(classList);
    // One shared number is enough; an empty wanted list matches nothing.
    return std::any_of(wanted.begin(), wanted.end(), [&supported](int32_t classType) {
        return std::find(supported.begin(), supported.end(), classType) != supported.end();
    });
}

} // namespace tr10se
