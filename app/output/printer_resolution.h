// The current printer's printable area as the preview measures pages by it:
// printer pixels, whole inches, the pixel ratio r and the page size W by H.
#pragma once

#include "app/output/preview_pages.h"

#include <optional>

namespace output {

// The printable area and dots per inch of the current printer with the
// whole inches (half to even), valid; none without a current printer.
std::optional<PrinterResolution> ReadPrinterResolution();

// r: printer pixels per screen pixel, screen twips per pixel / (1440 / dpi).
float PrinterPixelRatio(const PrinterResolution& printer);

// W and H: the printable area in page pixels, CLng(Wp / r) and CLng(Hp / r).
struct PageSize {
    int32_t width = 0;
    int32_t height = 0;
};
PageSize PageSizeForPrinter(const PrinterResolution& printer, float pixelRatio);

// Takes a resolution into the preview's record: the printer, r, W and H.
void TakePrinterResolution(PreviewPages& pages, const PrinterResolution& printer);

} // namespace output
