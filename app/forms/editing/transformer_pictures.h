// The program's pictures of a transformer's windings: bitmaps 2 to 5 the
// primaries (278 x 75 pixels, leads pointing up), 6 and 7 the secondaries
// (286 x 71, leads and output arrows pointing down), black on white; which
// of them a transformer shows, and turning and recolouring them pixel by pixel.
#pragma once

#include <QImage>
#include <cstdint>

// Bitmap 2..7 as a 32-bit image; a null image for any other number.
QImage TransformerPicture(int32_t bitmap);

// The primary's bitmap: 2 for three phase (type 6), else 3, 4 or 5 for the
// single, parallel or series winding (0, 1, 2); 0 for none.
int32_t PrimaryPictureOf(int32_t type, int32_t windingType);
// The secondary's bitmap: 6 for types 5 and 6, 7 for type 4; 0 for none.
int32_t SecondaryPictureOf(int32_t type);

// The picture turned counter-clockwise by a multiple of 90 degrees, pixel for pixel.
QImage TurnedPicture(const QImage& picture, int32_t degreesCounterClockwise);
// White pixels take the background, black ones the wire colour (both
// 0x00BBGGRR); every other pixel stays.
void RecolourPicture(QImage& picture, int32_t background, int32_t wire);
