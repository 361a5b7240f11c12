// The legend: its objects, its four size values, the count of its bitmap
// objects that show a picture, and removing the text of a legend object.
#pragma once

#include <cstdint>

namespace tr10::model {

// Operation 0 returns the value of type 1..4; any other operation stores the
// value and returns 0. Any other type stores nothing and returns 0.
int32_t accessLegendSize(int32_t operation, int32_t type, int32_t value);

// Legend bitmap objects whose slot is one of 1..9.
int32_t legendBitmapObjectsWithPictures();

// Removes legend object n's text from the legend texts, clears its text
// index and moves the higher text indexes of the legend's text boxes down by
// one. Nothing happens when n is not a legend object or its text is not there.
void deleteLegendObjectText(int32_t n);

} // namespace tr10::model
