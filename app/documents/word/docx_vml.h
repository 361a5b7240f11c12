// VML in WordprocessingML (w:pict, and w:object's preview): the pictures its
// shapes show (v:imagedata) and the text boxes they hold (v:textbox), read
// with their size and float as Word's older writers and fallbacks give them.
#pragma once

#include "app/documents/word/docx_pictures.h"

#include <QXmlStreamReader>
#include <vector>

namespace documents::docx {

struct VmlRead {
    std::vector<DrawingPicture> pictures;
    bool textBox = false;
};

// Reads the w:pict or w:object the reader stands on to its end: each shape's
// picture with the shape's size (its style's width and height) and float
// (a w10:wrap round its sides, at the right when its style places it there),
// and each text box through `textBoxes`, placed as its shape.
VmlRead ReadVml(QXmlStreamReader& xml, const TextBoxReader& textBoxes);

} // namespace documents::docx
