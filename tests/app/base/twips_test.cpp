/*
 * Checks that fifteen twips make a pixel and that part pixels are cut towards zero.
 */
#include "app/base/twips.h"

#include <gtest/gtest.h>

namespace {

using namespace shell;

TEST(Twips, FifteenToThePixel) {
    EXPECT_EQ(PixelsToTwips(550), 8250);
    EXPECT_EQ(PixelsToTwips(-2), -30);
    EXPECT_EQ(TwipsToPixels(8250), 550);
    EXPECT_EQ(TwipsToPixels(29), 1);
    EXPECT_EQ(TwipsToPixels(-29), -1);
}

} // namespace
