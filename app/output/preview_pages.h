// What an open diagram print preview knows of its pages, shared by the
// window, the drawing and printing of pages and the page overview: the page
// layout, the printer's resolution, the thumbnail zoom and the page selection.
#pragma once

#include "app/output/page_layout.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace output {

// The current printer's printable area as the preview read it.
struct PrinterResolution {
    int32_t printableWidth = 0;   // Wp, printer pixels
    int32_t printableHeight = 0;  // Hp
    int32_t dotsPerInchX = 0;
    int32_t dotsPerInchY = 0;
    int32_t widthInches = 0;  // whole inches, rounded half to even
    int32_t heightInches = 0;
    bool valid = false;
};

// One flag per page of the grid, row by row: -1 selected, 0 not.
struct PageSelection {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<int16_t> flags;

    int16_t& at(int32_t row, int32_t column) { return flags[static_cast<size_t>((row - 1) * columns + column - 1)]; }
    int16_t at(int32_t row, int32_t column) const {
        return flags[static_cast<size_t>((row - 1) * columns + column - 1)];
    }
};

class PreviewPages {
public:
    explicit PreviewPages(const PageGeometry& geometry) : layout(geometry) {}

    // The page arithmetic's names: s, W, H, b, L.
    float scale() const { return layout.inputs().scale; }
    int32_t pageWidth() const { return layout.inputs().pageWidth; }
    int32_t pageHeight() const { return layout.inputs().pageHeight; }
    int32_t borderWidth() const { return layout.inputs().borderWidth; }
    int32_t legendHeight() const { return layout.inputs().legendHeight; }

    PageLayout layout;
    PrinterResolution printer;
    float pixelRatio = 1.0f;  // r: printer pixels per page pixel
    float zoom = 0.5f;        // z: thumbnail zoom, 0.1 .. 1
    PageSelection selection;
    int16_t cancel = 0;  // -1 once "Cancel" was pressed while printing
    // What the legend's page-count objects show in thumbnails.
    QString legendPageText;
    // The options the layout's inputs leave out: clip drawing (1 on) and the
    // chosen border type (0 .. 7).
    int32_t clipDrawing = 0;
    int32_t borderType = 1;
};

} // namespace output
