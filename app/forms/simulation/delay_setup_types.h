// The kinds of timing relay the delay settings window is set up for, one row
// each: the window's caption and height, the timing picture, and the frame
// caption and explanation of each of the relay's two times.
#pragma once

#include <cstdint>

// One time of a relay as the window names and explains it.
struct DelayTimeText {
    const char* frame = nullptr;
    const char* explanation = nullptr;
};

struct DelaySetupType {
    int32_t type = 0;
    const char* caption = nullptr;
    // The window's height and the picture area's height, in twips.
    int32_t heightTwips = 0;
    int32_t pictureAreaTwips = 0;
    int32_t picture = 0;
    const DelayTimeText* first = nullptr;
    // Null: the second time is hidden.
    const DelayTimeText* second = nullptr;
    // The recycling relay's picture while "Begin with ON cycle" is chosen;
    // 0 for a relay without the choice of its starting cycle.
    int32_t onCyclePicture = 0;
    // The latching relay of class 13, which only latches, shows its own
    // picture and first time; none for the other rows.
    int32_t latchOnlyPicture = 0;
    const DelayTimeText* latchOnlyFirst = nullptr;
};

// The row of the setup type; null for a type without one.
const DelaySetupType* FindDelaySetupType(int32_t type);
