// Reading a library symbol's frames for the hover preview, and their order.

#include "app/symbols/library_preview.h"

#include "app/base/data_file_title.h"
#include "app/base/file_kind_headers.h"
#include "app/base/local_path.h"
#include "app/base/record_packers.h"
#include "app/base/symbol_library_index.h"
#include "app/symbols/library_loading.h"

namespace symbols {
namespace {

// The symbol's entry and decoded block; false when any read fails, the
// block is damaged or the library no longer holds the symbol as shown.
bool readSymbol(const QString& path, const shell::LibrarySymbolRef& symbol, shell::LibraryIndexEntry& entry,
                shell::SymbolDataBlock& block) {
    platform::kernel::ScopedFile file;
    if (file.open(shell::localPath(path), platform::kernel::FileMode::Read,
                  platform::kernel::FileLock::Shared) != 0) {
        return false;
    }
    std::optional<shell::StaleSymbol> stale;
    int32_t error = 0;
    // The number comes from the file as it is open now and is then held against the file's own
    // count, so only 1 to count reaches the read below.
    const int32_t n = symbol.numberIn(file.handle(), stale, error);
    const int32_t count = shell::GetLibrarySymbolCount(file.handle(), error);
    if (error != 0 || count < n || n < 1) return false;
    std::string data;
    shell::ReadLibrarySymbolData(file.handle(), n, entry, data, error);
    if (error != 0) return false;
    std::optional<shell::SymbolDataBlock> decoded = shell::DecodeSymbolDataBlock(data);
    if (!decoded) return false;
    block = std::move(*decoded);
    return true;
}

} // namespace

int32_t LoadSymbolFramesInAnimationArray(const QString& path, const shell::LibrarySymbolRef& symbol,
                                         PreviewFrames& frames) {
    // Cleared before the first check, so each return of -1 leaves just the unused element 0 in
    // both lists.
    frames = PreviewFrames{};
    QString title;
    if (!shell::ReadDataFileTitle(path, shell::kSymbolLibraryFile, title)) return -1;
    shell::LibraryIndexEntry entry{};
    shell::SymbolDataBlock block;
    if (!readSymbol(path, symbol, entry, block)) return -1;
    const int32_t frameCount = GETCLASSMAXFRAMES(entry.symbolClass);
    for (int32_t frame = 1; frame <= frameCount; ++frame) {
        PreviewFrames::Range range;
        for (const DrawingObjectShort& object : FrameObjects(block.objects, frame)) {
            frames.PreviewDrawCommands.push_back(shell::UnpackDrawRecord(shell::DrawingObjectToDrawRecord(object)));
            // Element 0 of the commands is unused, so a first command has index 1 or more and 0
            // can mean that none is stored yet. With two objects in frame 1 and three in frame 2,
            // the ranges become (1, 2) and (3, 5).
            if (range.first == 0) range.first = static_cast<int32_t>(frames.PreviewDrawCommands.size()) - 1;
            range.last = static_cast<int32_t>(frames.PreviewDrawCommands.size()) - 1;
        }
        // Added for an empty frame too, as (0, -1), because element k has to be frame k.
        frames.PreviewFrameRanges.push_back(range);
    }
    return 0;
}

// Swings between the ends without giving an end frame twice in a row: with frameCount 3 the calls
// from frame 0 give 1, 2, 3, 2, 1, 2. A step past an end goes to its inner neighbour instead.
int32_t NextPreviewFrame(PreviewAnimation& animation, int32_t frameCount) {
    if (animation.forward) {
        ++animation.frame;
        if (animation.frame > frameCount) {
            animation.forward = false;
            animation.frame = frameCount - 1;
        }
    } else {
        --animation.frame;
        if (animation.frame < 1) {
            animation.forward = true;
            animation.frame = 2;
        }
    }
    return animation.frame;
}

} // namespace symbols
