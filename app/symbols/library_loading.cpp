// The browser's reader of a library: header, index, frame-1 pictures and fill.

#include "app/symbols/library_loading.h"

#include "app/base/local_path.h"
#include "app/base/program_state.h"
#include "app/base/record_packers.h"
#include "app/base/shown_symbols.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/library_list.h"
#include "tr10.h"

#include <cmath>

namespace symbols {
namespace {

using platform::kernel::FileHandle;

// The highest header version this reader takes; equal or lower ones are read.
constexpr float kLibraryVersion = 1.0f;
// Picture ranges store command numbers as int16_t, whose largest value this is. A higher limit
// needs wider fields in PictureRange.
constexpr int32_t kMostPictureCommands = 32767;
// The part of the progress span given to reading pictures; the rest goes to working out how full
// the library is.
constexpr float kPictureShare = 0.75f;
constexpr int32_t kListByDescription = 2;

// The frame-1 objects and the fingerprint of every symbol, in library
// order; false when a block cannot be read.
bool readFrameOnePictures(FileHandle handle, int32_t count, std::vector<std::vector<DrawingObjectShort>>& pictures,
                          std::vector<uint64_t>& fingerprints, float start, float span,
                          const shell::ProgressCallback& progress) {
    // Symbols are numbered from 1 in the library and from 0 in these vectors, hence n - 1 below.
    // Both get their full size first, so a symbol without frame-1 objects still has its place.
    pictures.assign(static_cast<size_t>(count), {});
    fingerprints.assign(static_cast<size_t>(count), 0);
    for (int32_t n = 1; n <= count; ++n) {
        shell::LibraryIndexEntry entry{};
        std::string data;
        int32_t error = 0;
        shell::ReadLibrarySymbolData(handle, n, entry, data, error);
        const std::optional<shell::SymbolDataBlock> block =
            error == 0 ? shell::DecodeSymbolDataBlock(data) : std::nullopt;
        // One symbol that fails to read or decode ends the whole load; the vectors then hold
        // results only up to the symbol before it.
        if (!block) return false;
        pictures[static_cast<size_t>(n - 1)] = FrameObjects(block->objects, 1);
        fingerprints[static_cast<size_t>(n - 1)] = shell::SymbolFingerprint(entry, data);
        // A negative start turns reporting off. From 0 with a span of 75, the second of four
        // symbols reports 37.5.
        if (start >= 0 && progress) progress(start + static_cast<float>(n) / static_cast<float>(count) * span);
    }
    return true;
}

// Stores the pictures one after another from command 1 and records each range.
bool storePictures(const std::vector<std::vector<DrawingObjectShort>>& pictures, LibraryBrowserState& state) {
    // The total is taken before anything is changed, so a library with too many commands is
    // refused while the old picture array and ranges still stand.
    size_t total = 0;
    for (const auto& picture : pictures) total += picture.size();
    if (total > static_cast<size_t>(kMostPictureCommands)) return false;
    // The array must have its new size before SETLIBPICDATASTRUCTURE fills it below.
    SIZELIBPICDATAARRAY(static_cast<int32_t>(total), 0);
    state.PictureCommandCount = static_cast<int32_t>(total);
    state.LibraryPictureRanges.assign(pictures.size(), PictureRange{});
    int32_t position = 0;
    for (size_t n = 0; n < pictures.size(); ++n) {
        if (pictures[n].empty()) continue;
        // Commands count from 1 and ranges include both ends: pictures of 3, 0 and 2 objects get 1
        // to 3, the default range, and 4 to 5.
        state.LibraryPictureRanges[n].first = static_cast<int16_t>(position + 1);
        for (const DrawingObjectShort& object : pictures[n]) {
            const SymbolDraw command = shell::UnpackDrawRecord(shell::DrawingObjectToDrawRecord(object));
            SETLIBPICDATASTRUCTURE(++position, &command);
        }
        state.LibraryPictureRanges[n].last = static_cast<int16_t>(position);
    }
    return true;
}

} // namespace

// The readers in this file report FileMissing, Unreadable or Newer; NotFound is for callers that
// look a library up in another way.
QString LibraryLoadMessage(LibraryLoadFailure failure, const QString& name) {
    switch (failure) {
        case LibraryLoadFailure::None: return {};
        case LibraryLoadFailure::NotFound: return "The library '" + name.toUpper() + "' cannot be found.";
        case LibraryLoadFailure::FileMissing: return "The library " + name.toUpper() + " cannot be found.";
        case LibraryLoadFailure::Unreadable: return "Error reading the library [" + name + "].";
        case LibraryLoadFailure::Newer:
            return QStringLiteral(
                "The library you are trying to load was created with a version of The Trellisande program that is "
                "newer than the one that you are currently running and cannot be loaded. You will need to upgrade to "
                "a newer version of The Trellisande program before you can load this library.");
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // warn when a new failure has no message.
    return {};
}

// Element 0 is skipped, as the objects count from 1. Objects with any option bit set are left out
// even when their group is the wanted frame.
std::vector<DrawingObjectShort> FrameObjects(const std::vector<DrawingObjectShort>& objects, int32_t frame) {
    std::vector<DrawingObjectShort> found;
    for (size_t k = 1; k < objects.size(); ++k) {
        if (objects[k].group == frame && objects[k].optionBits == 0) found.push_back(objects[k]);
    }
    return found;
}

void ListLibraryDescriptions(QComboBox* list, bool warnDuplicates) {
    // The table's own folder string is passed by reference, so an empty one is replaced by the
    // symbol libraries folder for later calls too.
    LoadSymbolLibraryList(list, shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].folder,
                          kListByDescription, warnDuplicates);
}

bool ListLibraryDescriptionsNow(QComboBox* list) {
    return ReloadSymbolLibraryList(list, shell::Program().tables.RecentFileSlot[shell::kSymbolLibraryFiles].folder,
                                   kListByDescription);
}

// Element 0 stays in both the index and the display list, because code that counts positions from
// 1 relies on it. The picture array lies outside state and is emptied with it, so that no range
// outlives its commands. The shown positions and the percentage are not touched.
void ForgetLibraryPictures(LibraryBrowserState& state) {
    state.LibraryIndexEntries.assign(1, shell::LibraryIndexEntry{});
    state.LibrarySymbolCount = 0;
    state.LibraryPictureRanges.clear();
    state.LibrarySymbolFingerprints.clear();
    state.LibraryDisplayList.assign(1, 0);
    state.LibraryDisplayCount = 0;
    state.PictureCommandCount = 0;
    SIZELIBPICDATAARRAY(0, 0);
}

// state is filled step by step: index, fingerprints, pictures, then percentage. A result other
// than None can therefore leave a new index beside older pictures, and such a state must not be
// shown as a loaded library.
LibraryLoadFailure ReadLibraryForBrowser(FileHandle handle, LibraryBrowserState& state, float progressStart,
                                         float progressSpan, const shell::ProgressCallback& progress) {
    FileKindHeader header{};
    if (shell::ReadFileKindHeader(handle, header) != 0) return LibraryLoadFailure::Unreadable;
    // The version is tested before the index is read, so a newer layout is not taken for a damaged
    // file.
    if (header.version > kLibraryVersion) return LibraryLoadFailure::Newer;
    int32_t error = 0;
    shell::ReadLibraryIndex(handle, state.LibraryIndexEntries, state.LibrarySymbolCount, error);
    if (error != 0 || state.LibrarySymbolCount < 0) return LibraryLoadFailure::Unreadable;
    const float pictureSpan = std::lrint(progressSpan * kPictureShare);
    std::vector<std::vector<DrawingObjectShort>> pictures;
    // storePictures runs only once every symbol has been read, so a read failure leaves the shared
    // picture array alone.
    if (!readFrameOnePictures(handle, state.LibrarySymbolCount, pictures, state.LibrarySymbolFingerprints,
                              progressStart, pictureSpan, progress) ||
        !storePictures(pictures, state)) {
        return LibraryLoadFailure::Unreadable;
    }
    // For a start of 0 and a span of 100, pictures take 0 to 75 and this part starts at 76 with a
    // span of 24.
    const float fillStart = std::lrint(progressStart + progressSpan * kPictureShare + 1);
    const float fillSpan = std::lrint(progressSpan - (progressSpan * kPictureShare + 1));
    int32_t percent = 0;
    // A negative start has to be passed on as -1: with start -1 and span 100, fillStart would be
    // 75 and progress would be reported after all.
    shell::GetLibraryObjectTotal(handle, percent, progressStart < 0 ? -1 : fillStart, fillSpan, error, progress);
    if (error != 0) return LibraryLoadFailure::Unreadable;
    state.LibraryPercentFull = percent;
    return LibraryLoadFailure::None;
}

LibraryLoadFailure ReadOpenLibraryForBrowser(const QString& path, FileHandle handle, LibraryBrowserState& state,
                                             float progressStart, float progressSpan,
                                             const shell::ProgressCallback& progress) {
    // An open handle does not prove that the file is still there under its name, so the path is
    // tested as well.
    if (!platform::kernel::fileExists(shell::localPath(path))) return LibraryLoadFailure::FileMissing;
    // Earlier reads may have moved the handle's position, and the header is at the start of the
    // file.
    if (platform::kernel::seekFile(handle, 0) != 0) return LibraryLoadFailure::Unreadable;
    return ReadLibraryForBrowser(handle, state, progressStart, progressSpan, progress);
}

LibraryLoadFailure ReadLibraryFileForBrowser(const QString& path, LibraryBrowserState& state, float progressStart,
                                             float progressSpan, const shell::ProgressCallback& progress) {
    const std::string bytes = shell::localPath(path);
    // Tested before opening, so that a missing file gets its own message and any other failure to
    // open counts as unreadable.
    if (!platform::kernel::fileExists(bytes)) return LibraryLoadFailure::FileMissing;
    platform::kernel::ScopedFile file;
    if (file.open(bytes, platform::kernel::FileMode::Read, platform::kernel::FileLock::Shared) != 0) {
        return LibraryLoadFailure::Unreadable;
    }
    // The handle is only lent for the call; state keeps no reference to it.
    return ReadLibraryForBrowser(file.handle(), state, progressStart, progressSpan, progress);
}

} // namespace symbols
