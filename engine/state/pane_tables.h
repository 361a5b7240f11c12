// The panes' tables in the engine state: origins, zooms, picture boxes and
// back buffers, display and symbol sizes, text styles, scrolls, visible
// ranges and snap-grid bitmaps of the two panes and the 100 % reference.
#pragma once

#include "tr10/records.h"

#include <array>
#include <cstdint>
#include <cstddef>
#include <vector>

namespace tr10::state {

// Width and height of a pane's snap-grid bitmap.
struct SnapGridSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Everything the last search for a pane's visible range read, and what it
// wrote, so that a search over the same inputs writes the same again.
struct VisibleRangeMemo {
    std::vector<uint8_t> inputs;     // empty until a search
    std::vector<uint8_t> candidate;  // the inputs of the search being asked for
    DisplayStartStop range{};
    bool wroteLastRungSide = false;
};

// Geometry, buffers and styles of the two panes and the 100 % reference.
struct PaneTables {
    std::vector<int32_t> origins;              // 0..2
    std::vector<float> zooms;                  // 0..2; entry 2 is 1.0
    std::vector<PictureBoxInfo> pictureBoxes;  // 0..2
    std::vector<BitmapObject> backBuffers;     // 0..1
    std::vector<DisplayStructure> displays;    // 0..2
    std::vector<SymbolSizeStructure> symbolSizes;  // 0..2
    std::vector<FontOptions> descriptionStyles;    // 0..1
    std::vector<FontOptions> wireIdStyles;         // 0..1
    std::vector<FontOptions> terminalIdStyles;     // 0..1
    std::vector<int16_t> verticalScrolls;          // 0..1
    std::vector<int16_t> horizontalScrolls;        // 0..1
    std::vector<DisplayStartStop> visibleRanges;   // 0..1
    std::vector<SnapGridSize> snapGridSizes;       // 0..1
    std::vector<BitmapObject> snapGridDots;        // 0..1
    std::vector<BitmapObject> snapGridMasks;       // 0..1
    std::vector<int32_t> formatTextWindows;        // 0..1
    FontOptions descriptionStyle100{};
    FontOptions wireIdStyle100{};
    FontOptions terminalIdStyle100{};
    std::array<VisibleRangeMemo, 3> visibleRangeMemos;  // 0..2
};

PaneTables& panes();

// The zoom of pane 0..2; 1 for a pane the table does not have.
inline float paneZoom(int32_t pane) {
    const std::vector<float>& zooms = panes().zooms;
    return pane >= 0 && static_cast<std::size_t>(pane) < zooms.size() ? zooms[static_cast<std::size_t>(pane)] : 1.0f;
}

} // namespace tr10::state
