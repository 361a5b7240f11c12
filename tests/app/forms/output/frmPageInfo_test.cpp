// The "Page Information" window through its real widgets: the sheet, its
// shadow and its two text lines as they reach the picture's pixels, the
// size rule of the text, the scaling of large pages, and closing with "Ok".

#include "app/forms/output/frmPageInfo.h"

#include "app/base/fonts.h"
#include "app/base/picture_box.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "tests/support/modal_script.h"
#include "tests/support/widget_application.h"
#include "tr10.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace page_info_window_test {

namespace gdi = platform::gdi;
using testing_support::WhileShown;

constexpr gdi::ColorRef kBlack = gdi::rgb(0, 0, 0);
constexpr gdi::ColorRef kWhite = gdi::rgb(255, 255, 255);

// The sheet in picture pixels.
struct Sheet {
    // Width and height include the frame, so the last column of the sheet is left + width - 1.
    int32_t left, top, width, height;
};

// The box around the black pixels of the picture within x0..x1-1, y0..y1-1;
// empty when there are none.
gdi::Rect inkWithin(const PictureBox& picture, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // The box starts inside out, so the first black pixel found sets all four edges. Right and
    // bottom lie one past the last black pixel.
    gdi::Rect ink{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            // Only pure black counts, so grey pixels at the smoothed edges of letters do not widen
            // the box.
            if (picture.Point(x, y) != static_cast<int32_t>(kBlack)) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
        }
    }
    // A box that met no black pixel is turned into zeros, because subtracting its extreme starting
    // values would overflow in a caller that works out the width.
    return ink.isEmpty() ? gdi::Rect{} : ink;
}

// The sheet: framed in black, white inside, its shadow 5 pixels down and right
// reaching one pixel past the sheet; and the two text lines above and below
// its middle line, each centred.
void expectSheet(const PictureBox& picture, const Sheet& sheet, const std::string& name) {
    // These are the last pixels of the frame itself. For the sheet at 72, 31 of 200 by 249 they
    // are 271 and 279.
    const int32_t right = sheet.left + sheet.width - 1;
    const int32_t bottom = sheet.top + sheet.height - 1;
    const auto at = [&picture](int32_t x, int32_t y) { return static_cast<gdi::ColorRef>(picture.Point(x, y)); };
    EXPECT_EQ(at(sheet.left, sheet.top), kBlack) << name << ": frame";
    EXPECT_EQ(at(right, bottom), kBlack) << name << ": frame";
    EXPECT_EQ(at(sheet.left - 1, sheet.top), kWhite) << name << ": nothing left of the frame";
    EXPECT_EQ(at(sheet.left + 1, sheet.top + 1), kWhite) << name << ": sheet";
    EXPECT_EQ(at(right - 1, bottom - 1), kWhite) << name << ": sheet";
    // The shadow is black up to two pixels beyond the frame's last pixel and white from the third:
    // 273 and 274 for a frame that ends at 271.
    EXPECT_EQ(at(right + 2, bottom + 2), kBlack) << name << ": shadow corner";
    EXPECT_EQ(at(right + 3, bottom + 2), kWhite) << name << ": past the shadow";
    EXPECT_EQ(at(right + 1, sheet.top + 5), kBlack) << name << ": shadow top";
    EXPECT_EQ(at(right + 1, sheet.top + 4), kWhite) << name << ": above the shadow";

    const int32_t middle = sheet.top + sheet.height / 2;
    // The search stays inside the frame, whose black pixels would otherwise count as text.
    const gdi::Rect above = inkWithin(picture, sheet.left + 1, sheet.top + 1, right, middle);
    const gdi::Rect below = inkWithin(picture, sheet.left + 1, middle, right, bottom);
    // Without any ink the positions below mean nothing, so the helper stops here. The calling test
    // goes on.
    ASSERT_FALSE(above.isEmpty()) << name << ": first line";
    ASSERT_FALSE(below.isEmpty()) << name << ": second line";
    // Letters need not touch the middle line, and a descender may cross it, so four pixels are
    // allowed on either side.
    EXPECT_GE(above.bottom, middle - 4) << name << ": the first line ends at the middle line";
    EXPECT_LE(below.top, middle + 4) << name << ": the second line starts at the middle line";
    // The centre is kept doubled to avoid halving: 2 * 72 + 200 is 344, compared with left + right
    // of the ink. The tolerance of 3 is thus one and a half pixels.
    const int32_t centre = 2 * sheet.left + sheet.width;
    EXPECT_NEAR(above.left + above.right, centre, 3) << name << ": first line centred";
    EXPECT_NEAR(below.left + below.right, centre, 3) << name << ": second line centred";
}

class PageInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ensureWidgetApplication();
        LIBMAIN(0, 1, 0);
    }

    // The width in pixels of the second line in the window's picture face.
    static int32_t lineWidth(frmPageInfo& window, const QString& text, int32_t points) {
        const platform::Handle dc = gdi::createCompatibleDC(0);
        const platform::Handle font =
            gdi::createFont(shell::TextStyleFont(window.Picture1->font().family(), static_cast<float>(points), 0));
        const platform::Handle previous = gdi::selectObject(dc, font);
        gdi::Size size;
        gdi::getTextExtentPoint32(dc, text.toStdString(), &size);
        // The old font goes back first, because a font must not be deleted while a device context
        // still has it selected.
        gdi::selectObject(dc, previous);
        gdi::deleteObject(font);
        gdi::deleteDC(dc);
        return size.width;
    }
};

// The sheet is centred in a picture of 344 by 311 pixels: (344 - 200) / 2 gives the left edge 72
// and (311 - 249) / 2 the top edge 31.
TEST_F(PageInfoTest, EightByTenInchesShowsTheSizeUnderPrintableAreaOnACentredSheet) {
    WhileShown<frmPageInfo>([] { ShowPageInformation(nullptr, 768, 960, 8, 10); },
                            [](frmPageInfo& window) {
                                EXPECT_EQ(window.windowTitle(), "Page Information");
                                EXPECT_EQ(window.PRV_FormLoaded, 1);
                                EXPECT_EQ(window.SheetText[0], "Printable Area");
                                EXPECT_EQ(window.SheetText[1], "8.0 X 10.0 Inches");
                                EXPECT_EQ(window.SheetTextPoints, 10);
                                // 768 x 960 to 258 wide (75 % of 344), then to 249 high (80 % of 311).
                                expectSheet(*window.Picture1, {72, 31, 200, 249}, "8 x 10");
                                const QRect button = window.Command1->geometry();
                                EXPECT_NEAR(button.center().x(), window.width() / 2, 1) << "the button is centred";
                                EXPECT_GT(button.top(), window.Picture1->geometry().bottom());
                                EXPECT_EQ(window.Panel1->geometry(), window.rect()) << "the panel fills the window";
                                QTest::mouseClick(window.Command1, Qt::LeftButton);
                            });
}

TEST_F(PageInfoTest, TheCancelKeyClosesTheWindowWhichHasNoCloseBox) {
    WhileShown<frmPageInfo>([] { ShowPageInformation(nullptr, 768, 960, 8, 10); },
                            [](frmPageInfo& window) {
                                EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
                                // The key is itself the check, as nothing else in this action
                                // closes the window.
                                QTest::keyClick(&window, Qt::Key_Escape);
                            });
}

// 1600 by 400 shrinks to the width limit 258 and so to 64 high. 200 by 498 is narrow enough but
// halves to reach the height limit 249. 240 by 180 is under both limits and is only centred, its
// top edge of 65.5 becoming 66.
TEST_F(PageInfoTest, LargePagesAreScaledWithTheirProportionsAndSmallOnesKeepTheirSize) {
    const struct {
        const char* name;
        int32_t width, height, widthInches, heightInches;
        Sheet sheet;
        const char* size;
    } cases[] = {
        {"wider than 75 %", 1600, 400, 16, 4, {43, 124, 258, 64}, "16.0 X 4.0 Inches"},
        {"taller than 80 % only", 200, 498, 2, 5, {122, 31, 100, 249}, "2.0 X 5.0 Inches"},
        {"fits as it is", 240, 180, 0, 0, {52, 66, 240, 180}, ".0 X .0 Inches"},
    };
    for (const auto& c : cases) {
        // The window is never shown here: PrinterSetup alone draws the picture, and a new window
        // for each case keeps the earlier sheet out of it.
        frmPageInfo window;
        window.PrinterSetup(c.width, c.height, c.widthInches, c.heightInches);
        EXPECT_EQ(window.SheetText[1], c.size) << c.name;
        expectSheet(*window.Picture1, c.sheet, c.name);
        window.close();
    }
}

TEST_F(PageInfoTest, TheTextIsTenPointsOnlyWhenTheSizeLineIsAtLeastFifteenPixelsNarrowerThanTheSheet) {
    frmPageInfo probe;
    // The limit is taken from the measured line, since its width in pixels differs with the font
    // in use.
    const int32_t width = lineWidth(probe, "1.0 X 1.0 Inches", 10);
    const struct {
        int32_t sheetWidth;
        // The pair width + 15 and width + 14 sits on both sides of the limit. The case only holds
        // while the sheet is not scaled, so width + 15 must stay within 258 pixels; the height of
        // 120 is well below its own limit.
        int32_t points;
    } cases[] = {{width + 15, 10}, {width + 14, 8}, {width, 8}};
    for (const auto& c : cases) {
        frmPageInfo window;
        window.PrinterSetup(c.sheetWidth, 120, 1, 1);
        EXPECT_EQ(window.SheetTextPoints, c.points) << "sheet " << c.sheetWidth << ", line " << width;
        window.close();
    }
}

// One bad side is enough to leave out the sheet, whether it is zero or negative and whichever of
// the two it is.
TEST_F(PageInfoTest, APageWithoutAUsableSizeDrawsNoSheet) {
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{-20, 300}, std::pair{300, -20}}) {
        frmPageInfo window;
        window.PrinterSetup(width, height, 0, 0);
        const gdi::Rect ink = inkWithin(*window.Picture1, 0, 0, window.Picture1->width(), window.Picture1->height());
        // A sheet 300 wide would be scaled to 258 and exceed this bound, while the text lines stay
        // under it. A picture without any ink gives 0 and passes too.
        EXPECT_LT(ink.right - ink.left, 150) << width << " x " << height << ": only the text, no sheet";
        window.close();
    }
}

// No window is involved, so this runs without the fixture. The missing zero before the point is
// also why a page of 0 by 0 inches reads .0 X .0 Inches.
TEST(PageInfoInches, OneDecimalAndNothingBeforeThePointForZero) {
    EXPECT_EQ(InchesText(8), "8.0");
    EXPECT_EQ(InchesText(10), "10.0");
    EXPECT_EQ(InchesText(0), ".0");
}

} // namespace page_info_window_test
