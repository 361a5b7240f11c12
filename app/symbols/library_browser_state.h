// What the symbol library browser keeps while the program runs: the loaded
// index, the display list and filter, the cells' geometry, the current and
// marked symbols and the fill-cell request.
#pragma once

#include "app/base/opened_popups.h"
#include "app/base/symbol_library_format.h"

#include <cstdint>
#include <utility>
#include <vector>

class QWidget;

namespace symbols {

// The first and last command of a symbol's frame-1 picture in the engine's
// library picture array; (0, -1) when frame 1 is empty.
struct PictureRange {
    int16_t first = 0;
    int16_t last = -1;
};

inline constexpr int32_t kLibraryCellAtFullZoom = 38;

struct LibraryBrowserState {
    // Elements 1 to LibrarySymbolCount: the index in library order.
    std::vector<shell::LibraryIndexEntry> LibraryIndexEntries{shell::LibraryIndexEntry{}};
    int32_t LibrarySymbolCount = 0;
    // Element i - 1 for entry i.
    std::vector<PictureRange> LibraryPictureRanges;
    // Element i - 1 for entry i: what the library held under its name when
    // read, by which commands find the symbol again (shell::ShownSymbol).
    std::vector<uint64_t> LibrarySymbolFingerprints;
    // Display position i shows entry LibraryDisplayList[i]; element 0 holds 0.
    std::vector<int32_t> LibraryDisplayList{0};
    int32_t LibraryDisplayCount = 0;
    // Element 0 the current symbol (0 none); 1 and up the marked symbols in marking order.
    std::vector<int32_t> LibrarySelection{0};
    bool LibraryCopyMode = false;
    int32_t LibraryDisplayFilter = 1;
    int32_t LibraryMultipleFilters = 0;
    float LibraryZoom = 1.0f;
    int32_t PRV_GridCellBoxSize = kLibraryCellAtFullZoom;
    int32_t LibraryCellsAcross = 1;
    int32_t LibraryRowsShown = 1;
    int32_t LibraryRowsTotal = 0;
    int32_t FirstShownPosition = 0;
    int32_t LastShownPosition = -1;
    int32_t LibraryPercentFull = 0;
    bool LibraryRedrawRequested = true;
    // 0 after activation; -1 while marking or after losing activation with nothing pressed.
    int32_t PressedLibrarySymbol = 0;
    bool LibraryFillCellMode = false;
    int32_t AutoSetRung = 0;
    int32_t AutoSetHorzVert = 0;
    int32_t AutoSetCol = 0;
    bool IgnoreNextLibraryMouseUp = false;
    // The browser's menus opened so far, and the one opened last.
    shell::OpenedPopups LibraryMenuWindows;
    // The upper bound of the engine's library picture array.
    int32_t PictureCommandCount = 0;
};

} // namespace symbols
