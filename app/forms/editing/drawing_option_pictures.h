// The pictures of the Drawing Tool Options window, drawn in code: the size
// buttons' straight and diagonal arrows, the two size pictures, the text
// style buttons with their mixed-state pictures and the TrueType mark.
#pragma once

#include <QPixmap>
#include <cstdint>

namespace drawing_options {

// Where a size button's arrow points.
enum class ArrowDirection { Up, Down, Left, Right, UpLeft, UpRight, DownRight, DownLeft };

// A 13 x 13 arrow, black, or grey when disabled.
QPixmap SizeArrowPicture(ArrowDirection direction, bool enabled);

// The size pictures by their image-list number: 1 a box, 2 the disabled
// picture, 3 and 4 a line's first and second point, 5 a proportional box.
enum SizePicture : int32_t {
    kBoxPicture = 1,
    kDisabledPicture = 2,
    kLineFirstPointPicture = 3,
    kLineSecondPointPicture = 4,
    kProportionalPicture = 5,
};
// A 32 x 32 size picture; grow (the first) shows the shape large, shrink small.
QPixmap SizeMainPicture(int32_t picture, bool grow);

// The text style buttons' pictures.
enum class TextStyle { Bold, Italic, Underline };
// A 16 x 16 letter; the mixed picture shows it grey on a hatched ground.
QPixmap TextStylePicture(TextStyle style, bool mixed);

// The 20 x 20 mark of a TrueType font in the font list.
QPixmap TrueTypeMark();

} // namespace drawing_options
