// The current printer's printable area in printer pixels and whole inches,
// and the page pixels the preview measures pages in.

#include "app/output/printer_resolution.h"

#include "app/base/twips.h"
#include "platform/print/current_printer.h"

namespace output {
namespace printer_resolution {

// Reads the current printer's printable area and converts it to the page size in screen pixels
// that the preview lays out with. The printer's dots per inch give a ratio of printer to screen
// pixels, and the printable area divided by that ratio gives the page. Reading and taking are
// separate steps, so a caller can handle a missing printer before the preview's record changes.
constexpr float kTwipsPerInch = 1440.0f;

int32_t wholeInches(int32_t dots, int32_t dotsPerInch) {
    // Halves go to the even inch: 2550 dots at 300 per inch are 8.5 and give 8.
    return dotsPerInch > 0 ? RoundHalfEven(static_cast<double>(dots) / dotsPerInch) : 0;
}

} // namespace printer_resolution

std::optional<PrinterResolution> ReadPrinterResolution() {
    const std::optional<platform::print::PrintableArea> area = platform::print::printableArea();
    // A resolution of 0 or below counts as no printer, so the inches below are always real
    // quotients.
    if (!area || area->dotsPerInchX <= 0 || area->dotsPerInchY <= 0) return std::nullopt;
    PrinterResolution printer;
    printer.printableWidth = area->width;
    printer.printableHeight = area->height;
    printer.dotsPerInchX = area->dotsPerInchX;
    printer.dotsPerInchY = area->dotsPerInchY;
    printer.widthInches = printer_resolution::wholeInches(area->width, area->dotsPerInchX);
    printer.heightInches = printer_resolution::wholeInches(area->height, area->dotsPerInchY);
    printer.valid = true;
    return printer;
}

float PrinterPixelRatio(const PrinterResolution& printer) {
    if (printer.dotsPerInchX <= 0) return 1.0f;
    // At 600 dots per inch a printer pixel is 2.4 twips; with 15 twips to a screen pixel the ratio
    // would be 6.25, and 4800 printable dots would make a page 768 wide.
    const float printerTwipsPerPixel = printer_resolution::kTwipsPerInch / static_cast<float>(printer.dotsPerInchX);
    return static_cast<float>(shell::TwipsPerPixel) / printerTwipsPerPixel;
}

PageSize PageSizeForPrinter(const PrinterResolution& printer, float pixelRatio) {
    return {RoundHalfEven(static_cast<float>(printer.printableWidth) / pixelRatio),
            RoundHalfEven(static_cast<float>(printer.printableHeight) / pixelRatio)};
}

void TakePrinterResolution(PreviewPages& pages, const PrinterResolution& printer) {
    pages.printer = printer;
    // The ratio is stored before the page size is worked out from it, so the two always belong to
    // the same printer. Pages are not recalculated here.
    pages.pixelRatio = PrinterPixelRatio(printer);
    const PageSize size = PageSizeForPrinter(printer, pages.pixelRatio);
    pages.layout.inputs().pageWidth = size.width;
    pages.layout.inputs().pageHeight = size.height;
}

} // namespace output
