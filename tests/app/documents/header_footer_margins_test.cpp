#include "app/documents/header_footer_margins.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using documents::FilterMarginKey;
using documents::MarginBox;

constexpr bool kMm = true;
constexpr bool kInches = false;

struct KeyCase {
    const char* name;
    QChar key;
    MarginBox box;
    bool millimetres;
    bool accepted;
};

TEST(FilterMarginKey, TakesDigitsAFirstPointAndBackspaceWithinTheLimits) {
    const std::array<KeyCase, 20> cases{{
        {"a digit into an empty inch box", '4', {"", 0, 0}, kInches, true},
        {"a first point in inches", '.', {"4", 1, 0}, kInches, true},
        {"a point in millimetres", '.', {"4", 1, 0}, kMm, false},
        {"a second point", '.', {"4.2", 3, 0}, kInches, false},
        {"a point replacing the selected one", '.', {"4.25", 1, 1}, kInches, true},
        {"the first decimal", '2', {"4.", 2, 0}, kInches, true},
        {"the second decimal", '5', {"4.2", 3, 0}, kInches, true},
        {"a third decimal", '1', {".25", 3, 0}, kInches, false},
        {"a fifth character in inches", '1', {"4.25", 0, 0}, kInches, false},
        {"a digit before the point of a short text", '1', {"4.2", 0, 0}, kInches, true},
        {"100 inches", '0', {"10", 2, 0}, kInches, false},
        {"99 inches", '9', {"9", 1, 0}, kInches, true},
        {"99.99 inches", '9', {"99.9", 4, 0}, kInches, false},
        {"three digits in millimetres", '5', {"15", 2, 0}, kMm, true},
        {"a fourth character in millimetres", '1', {"150", 3, 0}, kMm, false},
        {"a digit replacing the selected text", '7', {"150", 0, 3}, kMm, true},
        {"a letter", 'a', {"", 0, 0}, kInches, false},
        {"a blank", ' ', {"4", 1, 0}, kInches, false},
        {"a minus sign", '-', {"", 0, 0}, kMm, false},
        {"backspace in a text longer than the box", documents::kBackspaceKey, {"101.6", 5, 0}, kMm, true},
    }};
    for (const KeyCase& c : cases) EXPECT_EQ(FilterMarginKey(c.key, c.box, c.millimetres), c.accepted) << c.name;
}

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
    EXPECT_EQ(documents::LimitedMarginText("150", kMm), "101.6");
    EXPECT_EQ(documents::LimitedMarginText("101", kMm), "101");
    EXPECT_EQ(documents::LimitedMarginText("", kMm), "");
    EXPECT_FLOAT_EQ(documents::MarginInches("101.6", kMm), 4.0F);
    EXPECT_FLOAT_EQ(documents::MarginInches("", kInches), 0.0F);
}

} // namespace
