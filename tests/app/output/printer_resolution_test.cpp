// The page size the preview measures pages in, from the current printer's
// printable area: r, W and H, and the whole inches rounded half to even.

#include "app/output/printer_resolution.h"

#include "tests/app/output/printer_fixture.h"
#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

namespace printer_resolution_test {

// The base fixture has to run first, because it resets the program state and the printers; the
// widget application is then made sure of before a test body reads a resolution.
class PrinterResolutionTest : public testing_support::PrinterTest {
protected:
    void SetUp() override {
        PrinterTest::SetUp();
        testing_support::ensureWidgetApplication();
    }
};

// Width and height in pixels come from the unrounded paper, not from the whole inches. Letter is
// 8.5 inches, or 12240 twips, and 12240 / 15 gives 816, whereas the rounded 8 inches would give
// 768.
TEST_F(PrinterResolutionTest, PagePixelsAreScreenPixelsOfThePrintableArea) {
    // Code 11 is the A5 row below. It must be listed here, since a printer keeps its own paper
    // when asked for one it does not have.
    usePrinters({{"Sheets", {testing_support::kLetter, 11}}});
    ASSERT_TRUE(platform::print::choosePrinter("Sheets"));
    const struct {
        const char* name;
        int16_t paper, orientation;
        int32_t inchesWide, inchesHigh, w, h;
    } cases[] = {
        {"Letter: 8.5 inches round to 8", testing_support::kLetter, 1, 8, 11, 816, 1056},
        {"Letter landscape", testing_support::kLetter, 2, 11, 8, 1056, 816},
        {"A5", 11, 1, 6, 8, 560, 793},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        platform::print::setPaperSize(row.paper);
        platform::print::setOrientation(row.orientation);
        const std::optional<output::PrinterResolution> printer = output::ReadPrinterResolution();
        ASSERT_TRUE(printer.has_value());
        EXPECT_TRUE(printer->valid);
        EXPECT_EQ(printer->widthInches, row.inchesWide);
        EXPECT_EQ(printer->heightInches, row.inchesHigh);
        // The ratio is 15 / 2.4 = 6.25, printer dots to one screen pixel.
        const float r = output::PrinterPixelRatio(*printer);
        EXPECT_FLOAT_EQ(r, 6.25f) << "15 screen twips a pixel, 2.4 printer twips a dot";
        const output::PageSize page = output::PageSizeForPrinter(*printer, r);
        EXPECT_EQ(page.width, row.w);
        EXPECT_EQ(page.height, row.h);
    }
    // "Sheets" is still listed after this, so the check below shows that reading a resolution does
    // not pick a printer by itself.
    platform::print::resetCurrentPrinter();
    EXPECT_FALSE(output::ReadPrinterResolution().has_value()) << "no printer, no resolution";
}

} // namespace printer_resolution_test
