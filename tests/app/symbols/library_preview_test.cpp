/*
 * Steps a preview animation tick by tick: the frame number swings between 1 and the last frame,
 * and each end is shown once per turn.
 */
#include "app/symbols/library_preview.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> framesShown(int32_t frameCount, int ticks) {
    symbols::PreviewAnimation animation;
    std::vector<int32_t> shown;
    for (int n = 0; n < ticks; ++n) shown.push_back(symbols::NextPreviewFrame(animation, frameCount));
    return shown;
}

TEST(PreviewAnimation, GoesForwardAndBack) {
    EXPECT_EQ(framesShown(3, 6), (std::vector<int32_t>{1, 2, 3, 2, 1, 2}));
    EXPECT_EQ(framesShown(2, 3), (std::vector<int32_t>{1, 2, 1}));
}

} // namespace
