/*
 * Pins down the text rules of a margin box in inches and in millimetres: which typed text is
 * accepted, how a distance in twips is shown, and where a distance is cut. The functions take the
 * unit as a flag, so each test runs both units through the same call.
 */
#include "app/documents/text_control/header_footer_margins.h"

#include <gtest/gtest.h>

namespace {

using documents::MarginTextFits;

constexpr bool kMm = true;
constexpr bool kInches = false;

// Length and value both count: "14.25" has only two decimals but is a fifth character too long,
// while "100" is short enough and still refused in inches.
TEST(MarginTextFits, TakesOnePointInInchesTwoDecimalsAndTheBoxesLimits) {
    const struct {
        const char* name;
        const char* text;
        bool millimetres;
        bool fits;
    } cases[] = {
        {"an empty box", "", kInches, true},
        {"a first point in inches", "4.", kInches, true},
        {"a point in millimetres", "4.", kMm, false},
        {"a second point", "4.2.", kInches, false},
        {"two decimals", "4.25", kInches, true},
        {"a third decimal", ".251", kInches, false},
        {"a fifth character in inches", "14.25", kInches, false},
        {"a digit before the point", "14.2", kInches, true},
        {"100 inches", "100", kInches, false},
        {"99 inches", "99", kInches, true},
        {"99.9 inches", "99.9", kInches, true},
        {"four digits in inches", "9999", kInches, false},
        {"three digits in millimetres", "150", kMm, true},
        {"a fourth character in millimetres", "1500", kMm, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MarginTextFits(c.text, c.millimetres), c.fits) << c.name;
}

// A twip is 1/1440 inch, so 720 is 12.7 mm, shown rounded as 13, and 1440 is 25.4 mm, shown as 25.
TEST(MarginText, ShowsWholeMillimetresOrDecimalInches) {
    EXPECT_EQ(documents::MarginText(720, kInches), "0.5");
    EXPECT_EQ(documents::MarginText(1440, kInches), "1");
    EXPECT_EQ(documents::MarginText(720, kMm), "13");
    EXPECT_EQ(documents::MarginText(1440, kMm), "25");
    EXPECT_EQ(documents::MarginText(0, kMm), "0");
}

TEST(LimitedMarginText, CutsADistanceAboveFourInches) {
    EXPECT_EQ(documents::LimitedMarginText("4.25", kInches), "4");
    EXPECT_EQ(documents::LimitedMarginText("4", kInches), "4");
    EXPECT_EQ(documents::LimitedMarginText("3.99", kInches), "3.99");
    // Four inches are 101.6 mm, so the cut text has a decimal although a typed point is refused in
    // millimetres.
    EXPECT_EQ(documents::LimitedMarginText("150", kMm), "101.6");
    EXPECT_EQ(documents::LimitedMarginText("101", kMm), "101");
    // An empty box stays empty here, and MarginInches below counts it as 0.
    EXPECT_EQ(documents::LimitedMarginText("", kMm), "");
    EXPECT_FLOAT_EQ(documents::MarginInches("101.6", kMm), 4.0F);
    EXPECT_FLOAT_EQ(documents::MarginInches("", kInches), 0.0F);
}

} // namespace
