// The hover preview's frames: every frame of one library symbol read straight
// from its file, and the order in which the preview animates them.
#pragma once

#include "app/base/shown_symbols.h"
#include "tr10.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace symbols {

struct PreviewFrames {
    // 1-based: the draw commands of all frames, frame after frame.
    std::vector<SymbolDraw> PreviewDrawCommands{SymbolDraw{}};
    // Element k for frame k (element 0 unused): first and last command; (0, -1) for an empty frame.
    struct Range {
        int32_t first = 0;
        int32_t last = -1;
    };
    std::vector<Range> PreviewFrameRanges{Range{}};
};

// Reads the symbol's frames (as many as its class has) from the library at
// the path under a shared lock. 0 when read, -1 when the file is no library,
// any read fails or the library no longer holds a shown symbol as shown; the
// frames are then empty.
int32_t LoadSymbolFramesInAnimationArray(const QString& path, const shell::LibrarySymbolRef& symbol,
                                         PreviewFrames& frames);

// The animation's next frame: forward 1, 2 ... count, then back to 1, and
// forward again. Frame 0 (the start) steps to 1.
struct PreviewAnimation {
    int32_t frame = 0;
    bool forward = true;
};
int32_t NextPreviewFrame(PreviewAnimation& animation, int32_t frameCount);

} // namespace symbols
